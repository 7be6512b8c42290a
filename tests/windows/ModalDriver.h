// Drives widgets in tests: key and mouse input sent as events, and answering a modal dialog
// from inside its exec().
#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tarvolin::testing {

// The widget that keyboard input reaches inside `window`.
inline QWidget* KeyTarget(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

// Presses and releases `key` on the focused widget of `window`, as typing it would.
inline void KeyClick(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString())
{
    QString typed = text;
    if (typed.isEmpty() && key >= Qt::Key_A && key <= Qt::Key_Z && !(modifiers & ~Qt::ShiftModifier))
        typed = QChar(modifiers & Qt::ShiftModifier ? key : key - Qt::Key_A + 'a');
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(KeyTarget(window), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(KeyTarget(window), &release);
}

// Types plain lower-case letters.
inline void TypeLetters(QWidget* window, const QString& letters)
{
    for (QChar letter : letters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter.toLower().unicode() - 'a'), Qt::NoModifier, letter);
        QApplication::sendEvent(KeyTarget(window), &press);
    }
}

// A left click in the middle of `widget`.
inline void MouseClick(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Schedules `step` to run on the modal widget once the event loop next turns. If no modal
// widget appears the test fails and any open dialog is closed, so a broken test cannot hang.
inline void WhenModalOpens(std::function<void(QWidget*)> step, int triesLeft = 50)
{
    QTimer::singleShot(triesLeft == 50 ? 0 : 10, [step = std::move(step), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            step(modal);
            return;
        }
        if (triesLeft > 0) {
            WhenModalOpens(std::move(step), triesLeft - 1);
            return;
        }
        ADD_FAILURE() << "no modal dialog opened";
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialog->done(0);
        }
    });
}

}  // namespace tarvolin::testing
