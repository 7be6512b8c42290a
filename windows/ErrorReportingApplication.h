// The application object, and the general error report every window shows its errors in.
#pragma once

#include <QApplication>
#include <QString>

namespace tarvolin {

class DialogProvider;

class ErrorReportingApplication : public QApplication {
    Q_OBJECT
public:
    // `dialogs` shows the reports of errors that reach the event loop.
    ErrorReportingApplication(int& argc, char** argv, DialogProvider& dialogs);
    ~ErrorReportingApplication() override;

    // Dispatches the event. Every handler catches and reports its own errors; this is the
    // last net, for an error that escaped one anyway.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    DialogProvider& dialogs_;
};

// Shows `text` (the full-stop rule already applied) in the general error report over `parent`.
// Reports raised while earlier ones are still open nest only a few deep: past that, something
// fails over and over (in painting, say) and the further reports are dropped.
void ShowErrorReport(DialogProvider& dialogs, QWidget* parent, const QString& text);

}  // namespace tarvolin
