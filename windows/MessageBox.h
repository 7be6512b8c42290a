// The game's modal message box and the general error report box.
#pragma once

#include "game/MainWindowOps.h"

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
    // when not empty, is the first button's description, which a screen reader speaks as the box
    // opens: told just before the box, it would be dropped with the window the box covers.
    static MessageResult Ask(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                             const QString& news = {});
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
