// The application object: shows every error escaping an event handler in the general error report.
#include "windows/ErrorReportingApplication.h"

#include "files/Errors.h"
#include "windows/Dialogs.h"
#include "windows/TextCodec.h"

#include <QWidget>

namespace tarvolin {
namespace {

// How many error reports are open at once. A report is a modal box with its own event loop, so
// an error raised while one is up is reported from inside it; past a small depth something is
// failing over and over (for instance in painting) and further errors are dropped rather than
// stacking boxes without end.
int openReports = 0;
constexpr int kMaxNestedReports = 3;

QWidget* ReportParent()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    return window;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        ReportError(std::runtime_error("Unknown error"));
    }
    return true;
}

void TApplication::ReportError(const std::exception& error)
{
    if (openReports >= kMaxNestedReports) return;
    const QString text = ToDisplay(ErrorReportText(error.what()));
    ++openReports;
    try {
        Dialogs().ErrorReport(ReportParent(), text);
    } catch (...) {
        // The report itself must never let an error out of the event loop.
    }
    --openReports;
}

}  // namespace tarvolin
