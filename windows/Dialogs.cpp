// The real dialogs behind Dialogs(), and the switch that lets tests answer them instead.
#include "windows/Dialogs.h"

#include "windows/MessageBox.h"
#include "windows/NamePrompt.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tarvolin {
namespace {

bool IsWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

class SystemDialogs final : public DialogProvider {
public:
    MessageResult Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text) override
    {
        return TMessageBox::Ask(parent, kind, buttons, text);
    }

    void ErrorReport(QWidget* parent, const QString& text) override { TMessageBox::ReportError(parent, text); }

    QString NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                       const QString& defaultText) override
    {
        return TNamePrompt::Ask(parent, caption, prompt, defaultText);
    }

    std::optional<QString> OpenFile(QWidget* parent, const OpenDialogSettings& settings) override
    {
        // Qt's own dialog, so it looks and behaves the same on every desktop.
        QFileDialog dialog(parent, QString(), QDir::currentPath());
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(settings.filter);
        dialog.setDefaultSuffix(settings.defaultSuffix);
        // A pattern such as "*.hwl" is already the filter; the name box starts empty.
        if (!settings.initialName.isEmpty() && !IsWildcard(settings.initialName))
            dialog.selectFile(settings.initialName);
        dialog.setModal(true);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        const QString path = QDir::toNativeSeparators(chosen.first());
        // Choosing a file makes its folder the current directory; the game moves back to its
        // start directory itself when it needs to.
        QDir::setCurrent(QFileInfo(path).absolutePath());
        return path;
    }

    void RunModal(QDialog& dialog) override { dialog.exec(); }
};

DialogProvider* installed = nullptr;

}  // namespace

DialogProvider& Dialogs()
{
    static SystemDialogs system;
    return installed ? *installed : system;
}

void SetDialogs(DialogProvider* provider)
{
    installed = provider;
}

}  // namespace tarvolin
