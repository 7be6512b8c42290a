// The application object, and the general error report every window shows its errors in.
#include "windows/ErrorReportingApplication.h"

#include "files/Errors.h"
#include "files/FolderLock.h"
#include "game/Wordings.h"
#include "windows/Accessibility.h"
#include "windows/Dialogs.h"
#include "windows/FocusStyle.h"
#include "windows/Translation.h"

#include <QWidget>

namespace tarvolin {
namespace {

// How many error reports are open at once. A report is a modal box with its own event loop, so
// an error raised while one is up is reported from inside it.
int openReports = 0;
constexpr int MaxNestedReports = 3;

// While a save waits for another game to let go of the folder, the windows go on repainting.
// The player's input waits in the queue, so that no click starts a second save meanwhile.
void RepaintWhileWaiting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* ActiveWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    return window;
}

}  // namespace

ErrorReportingApplication::ErrorReportingApplication(int& argc, char** argv, DialogProvider& dialogs)
    : QApplication(argc, argv), dialogs_(dialogs)
{
    InstallAccessibleInterfaces();
    InstallFocusStyle();
    SetFolderLockWait(RepaintWhileWaiting);
}

ErrorReportingApplication::~ErrorReportingApplication()
{
    SetFolderLockWait(nullptr);
}

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const GameError& error) {
        ShowErrorReport(dialogs_, ActiveWindow(), TranslatedErrorReport(error.message()));
    } catch (const std::exception& error) {
        ShowErrorReport(dialogs_, ActiveWindow(), TranslatedErrorReport(std::string(error.what())));
    } catch (...) {
        ShowErrorReport(dialogs_, ActiveWindow(), TranslatedErrorReport(PlayerText(GameWordings::UnknownError)));
    }
    return true;
}

void ShowErrorReport(DialogProvider& dialogs, QWidget* parent, const QString& text)
{
    if (openReports >= MaxNestedReports) return;
    ++openReports;
    try {
        dialogs.ErrorReport(parent, text);
    } catch (...) {
        // The report itself must never let an error out of the event loop.
    }
    --openReports;
}

}  // namespace tarvolin
