// Keys in the game's windows: the modifiers a key is pressed with, and Enter, which pressed
// plainly presses the push button that has the focus.
#pragma once

#include <QtCore/qnamespace.h>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace tarvolin {

// The Shift, Ctrl, Alt and Meta keys held with the key; the keypad flag is not one of them.
Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event);
// Enter or the keypad's Enter, pressed with or without modifiers.
bool IsEnter(const QKeyEvent& event);
// Enter with no Shift, Ctrl, Alt or Meta held; with one held, Enter does nothing.
bool IsPlainEnter(const QKeyEvent& event);
// The enabled push button that has the focus in `window`, which Enter presses; null if none.
QPushButton* FocusedButton(const QWidget& window);

}  // namespace tarvolin
