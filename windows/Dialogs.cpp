// The real dialogs: the game's message box, name prompt and file dialog, and modal windows.
#include "windows/Dialogs.h"

#include "windows/MessageBox.h"
#include "windows/NamePrompt.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace tarvolin {
namespace {

bool IsWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// The dialog's file list, reached from the keyboard, only marks its first row as current: with a
// single file the arrows move nowhere, a screen reader never names it and Enter chooses nothing.
// Once the list has the focus, its current row is made current anew and selected: spoken as the
// focused row, and chosen by Enter. A list with no current row gets its first; a folder still
// being read when the focus arrives gets it as its first rows come.
class SelectCurrentFileOnFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            // After the focus has arrived: a row made current before it is not spoken.
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                QMetaObject::invokeMethod(view, [view] { SelectCurrentRowOrAwaitIt(*view); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool HasRows(const QAbstractItemView& view)
    {
        return view.model() && view.model()->rowCount(view.rootIndex()) > 0;
    }

    static void SelectCurrentRowOrAwaitIt(QAbstractItemView& view)
    {
        if (!view.model()) return;
        if (HasRows(view)) {
            SelectCurrentRow(view);
            return;
        }
        // The dialog reads a folder in the background. The wait ends with the first rows of the
        // folder shown; by then the list may have lost the focus, and is then left as it is.
        auto* wait = new QObject(&view);
        connect(view.model(), &QAbstractItemModel::rowsInserted, wait, [&view, wait](const QModelIndex& parent) {
            if (parent != view.rootIndex()) return;
            wait->deleteLater();
            SelectCurrentRow(view);
        });
    }

    static void SelectCurrentRow(QAbstractItemView& view)
    {
        QItemSelectionModel* selection = view.selectionModel();
        if (!view.hasFocus() || !selection || selection->hasSelection() || !HasRows(view)) return;
        QModelIndex row = view.currentIndex();
        if (!row.isValid()) row = view.model()->index(0, 0, view.rootIndex());
        // The view tells a screen reader of its focused row only when the current row changes.
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

// The name field's completion pop-up is a window of its own that comes and goes while the player
// types; once the dialog has closed over it, a screen reader hears nothing more of the game's
// window. Without it, a typed name is still matched in the file list and Enter still chooses it.
void RemoveNameCompletion(QFileDialog& dialog)
{
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setCompleter(nullptr);
}

void SelectFilesOnFocus(QFileDialog& dialog)
{
    auto* filter = new SelectCurrentFileOnFocus(&dialog);
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name))) view->installEventFilter(filter);
    }
}

}  // namespace

MessageResult SystemDialogs::Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                                     const ToldNews& news)
{
    return MessageBox::Ask(parent, kind, buttons, text, news);
}

void SystemDialogs::ErrorReport(QWidget* parent, const QString& text)
{
    MessageBox::ReportError(parent, text);
}

QString SystemDialogs::NamePrompt(QWidget* parent, const QString& caption, const QString& prompt,
                                  const QString& defaultText)
{
    return NamePrompt::Ask(parent, caption, prompt, defaultText);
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
    RemoveNameCompletion(dialog);
    SelectFilesOnFocus(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The window it was opened from takes the keyboard back, whether the window system hands it
    // back or not.
    if (parent) parent->window()->activateWindow();
    if (!accepted) return std::nullopt;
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
