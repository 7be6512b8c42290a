// Enter in the game's windows: a plain Enter presses the push button that has the focus.
#pragma once

class QKeyEvent;
class QPushButton;
class QWidget;

namespace tarvolin {

// Enter or the keypad's Enter, pressed with or without modifiers.
bool IsEnter(const QKeyEvent& event);
// Enter with no Shift, Ctrl, Alt or Meta held; with one held, Enter does nothing.
bool IsPlainEnter(const QKeyEvent& event);
// The enabled push button that has the focus in `window`, which Enter presses; null if none.
QPushButton* FocusedButton(const QWidget& window);

}  // namespace tarvolin
