// What the windows share (fixed client size, title-bar buttons, centring, fonts and icon) and
// what the modal boxes share.
#pragma once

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

// Fixed size, minimize box and system menu only, the program icon, the control
// font, and centred on the screen.
void ApplyWindowLook(QWidget& window, QSize clientSize);

// A modal box with `caption`, fixed in size, with a close box and no other title-bar button.
void ApplyDialogLook(QDialog& dialog, const QString& caption);

}  // namespace tarvolin
