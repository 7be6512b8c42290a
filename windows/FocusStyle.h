// Where the focus is, as a sighted player sees it: a frame two pixels wide on the one control
// that has the focus, in a colour that stands out from the control's face, shown while the player
// works with the keyboard and from the moment a window opens by a key.
#pragma once

#include <QColor>

class QPainter;
class QPalette;
class QRect;
class QWidget;

namespace tarvolin {

inline constexpr int FocusFrameWidth = 2;

// Puts the game's look of the focus over the platform's style for every window, and starts
// telling keyboard use from mouse use.
void InstallFocusStyle();

// The frame's colour: the palette's button text, which is readable on the button face and so
// stands out from it in a light scheme and a dark one alike.
QColor FocusFrameColour(const QPalette& palette);

// The frame, FocusFrameWidth pixels wide, along the inside of `rect`.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

// Whether `widget` shows the focus frame now: it has the focus, and the player last used the
// keyboard in its window.
bool ShowsFocus(const QWidget& widget);

}  // namespace tarvolin
