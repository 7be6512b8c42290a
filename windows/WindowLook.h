// What the windows share (fixed client size, title-bar buttons, centring, fonts and icon) and
// what the modal boxes share.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSize>

class QDialog;
class QString;
class QWidget;

namespace tarvolin {

// The nearest sans font 11 pixels high, used by every control unless stated.
QFont ControlFont();
// The word panel's fixed-width font, 12 pixels high.
QFont WordPanelFont();

// The program icon at every size it is painted at, 16 to 256 pixels, so the window
// manager and the task bar need not scale one picture.
QIcon ProgramIcon();

// The contrast ratio of two colours as readability guidelines measure it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Black text on the widget's button face, for the word panel. Under a colour scheme whose face is
// too dark for black text, the face becomes the light one of the style's own scheme; a light
// face is kept as it is.
void UseBlackTextOnLightFace(QWidget& widget);

// Fixed size, minimize box and system menu only, the program icon, the control
// font, and centred on the screen.
void ApplyWindowLook(QWidget& window, QSize clientSize);

// A modal box with `caption`, fixed in size, with a close box and no other title-bar button.
void ApplyDialogLook(QDialog& dialog, const QString& caption);

}  // namespace tarvolin
