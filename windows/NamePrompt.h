// The modal name prompt: a caption, a prompt line and one line of input holding a default.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace tarvolin {

class NamePrompt : public QDialog {
    Q_OBJECT
public:
    NamePrompt(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);

    // Shows the prompt modally: OK returns the typed text, Cancel, Esc or closing the default.
    static QString Ask(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);

    // The answer after the prompt has closed (the default unless OK was pressed).
    QString answer() const;
    QLineEdit* edit() const { return edit_; }

private:
    QString defaultText_;
    QLineEdit* edit_ = nullptr;
};

}  // namespace tarvolin
