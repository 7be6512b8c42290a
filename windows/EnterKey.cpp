// Enter in the game's windows: a plain Enter presses the push button that has the focus.
#include "windows/EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tarvolin {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsPlainEnter(const QKeyEvent& event)
{
    // The keypad flag is not a modifier the player holds.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return IsEnter(event) && held == Qt::NoModifier;
}

QPushButton* FocusedButton(const QWidget& window)
{
    auto* focused = qobject_cast<QPushButton*>(window.focusWidget());
    return focused && focused->isEnabled() ? focused : nullptr;
}

}  // namespace tarvolin
