// The modal name prompt: a caption, a prompt line and one line of input holding a default.
#include "windows/NamePrompt.h"

#include "windows/Translation.h"
#include "windows/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvolin {

// Builds a small fixed dialog whose two buttons end it through accept or reject. Ask runs it on
// the stack until it closes, then answer picks by the dialog's result code between the typed text
// and the stored default. An empty line confirmed with OK comes back empty, not as the default.
NamePrompt::NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                         const QString& defaultText)
    : QDialog(parent), defaultText_(defaultText)
{
    ApplyDialogLook(*this, caption);

    auto* promptLabel = new QLabel(this);
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setText(prompt);

    edit_ = new QLineEdit(defaultText, this);
    edit_->setMinimumWidth(260);
    // With a buddy set, an & in the prompt marks a shortcut key that moves the focus to the input
    // instead of being shown.
    promptLabel->setBuddy(edit_);

    //: box and name-prompt button
    auto* ok = new QPushButton(TranslationGroup::tr("OK"), this);
    //: name-prompt button
    auto* cancel = new QPushButton(TranslationGroup::tr("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(promptLabel);
    layout->addWidget(edit_);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    // The dialog keeps the layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first character typed replaces the whole default.
    edit_->selectAll();
    edit_->setFocus();
}

QString NamePrompt::Ask(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText)
{
    NamePrompt box(parent, caption, prompt, defaultText);
    box.exec();
    return box.answer();
}

QString NamePrompt::answer() const
{
    return result() == QDialog::Accepted ? edit_->text() : defaultText_;
}

}  // namespace tarvolin
