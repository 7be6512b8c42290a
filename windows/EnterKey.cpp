// Keys in the game's windows: the modifiers held, and a plain Enter.
#include "windows/EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tarvolin {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool IsPlainEnter(const QKeyEvent& event)
{
    return IsEnter(event) && HeldModifiers(event) == Qt::NoModifier;
}

QPushButton* FocusedButton(const QWidget& window)
{
    auto* focused = qobject_cast<QPushButton*>(window.focusWidget());
    return focused && focused->isEnabled() ? focused : nullptr;
}

}  // namespace tarvolin
