// The application object: shows every error escaping an event handler in the general error report.
#pragma once

#include <QApplication>
#include <exception>

namespace tarvolin {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Dispatches the event; an exception from its handler is reported and the event counts as handled.
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error's text in the general error report (the full-stop rule applied), over the
    // active window. For errors raised outside event dispatch, such as in a window's constructor.
    static void ReportError(const std::exception& error);
};

}  // namespace tarvolin
