// The game's modal message box and the general error report box.
#pragma once

#include "game/MainWindowOps.h"
#include "windows/Accessibility.h"

#include <QDialog>
#include <QString>
#include <QStyle>

class QKeyEvent;
class QPushButton;

namespace tarvolin {

class MessageBox : public QDialog {
    Q_OBJECT
public:
    // A message box: caption and icon by kind, "OK" alone or "&Yes" and "&No".
    MessageBox(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text);

    // Shows the box modally; Enter gives Ok or Yes, Esc Ok or No, the close box Cancel. `news`,
    // told just before the box, would be dropped with the window the box covers: its spoken form
    // is the first button's description, which a screen reader speaks as the box opens, and its
    // braille line is flashed once the screen reader has shown the box.
    static MessageResult Ask(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                             const ToldNews& news = {});
    // The general error report: caption "Tarvolin", stop icon, one "OK".
    static void ReportError(QWidget* parent, const QString& text);

    // The button the player pressed; Cancel until one is pressed or when closed by the close box.
    MessageResult answer() const { return result_; }
    // Runs the box modally and returns the button pressed.
    MessageResult run();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MessageBox(QWidget* parent, const QString& caption, QStyle::StandardPixmap icon, MessageButtons buttons,
                const QString& text);
    void build(const QString& caption, QStyle::StandardPixmap icon, MessageButtons buttons, const QString& text);
    static QString DisplayLines(QString text);
    void press(MessageResult result);

    MessageButtons buttons_ = MessageButtons::Ok;
    MessageResult result_ = MessageResult::Cancel;
    QPushButton* first_ = nullptr;
    QPushButton* second_ = nullptr;
};

}  // namespace tarvolin
