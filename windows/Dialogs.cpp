// The real dialogs: the game's message box, name prompt and file dialog, and modal windows.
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

}  // namespace

MessageResult SystemDialogs::Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text)
{
    return TMessageBox::Ask(parent, kind, buttons, text);
}

void SystemDialogs::ErrorReport(QWidget* parent, const QString& text)
{
    TMessageBox::ReportError(parent, text);
}

QString SystemDialogs::NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                                  const QString& defaultText)
{
    return TNamePrompt::Ask(parent, caption, prompt, defaultText);
}

std::optional<QString> SystemDialogs::OpenFile(QWidget* parent, const OpenDialogSettings& settings)
{
    // Qt's own dialog, so it looks and behaves the same on every desktop.
    QFileDialog dialog(parent, QString(), QDir::currentPath());
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(settings.filter);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    // A pattern such as "*.hwl" is already the filter; the name box starts empty.
    if (!settings.initialName.isEmpty() && !IsWildcard(settings.initialName)) dialog.selectFile(settings.initialName);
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

void SystemDialogs::RunModal(QDialog& dialog)
{
    dialog.exec();
}

}  // namespace tarvolin
