// What both windows share: fixed client size, title-bar buttons, centring, fonts and icon.
#pragma once

#include <QFont>
#include <QSize>

class QWidget;

namespace tarvolin {

// The nearest sans font 11 pixels high, used by every control unless stated.
QFont ControlFont();
// The word panel's fixed-width font, 12 pixels high.
QFont WordPanelFont();

// Fixed size, minimize box and system menu only, the program icon, the control
// font, and centred on the screen.
void ApplyWindowLook(QWidget& window, QSize clientSize);

}  // namespace tarvolin
