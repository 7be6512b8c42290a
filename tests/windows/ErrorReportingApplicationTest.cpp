// Errors escaping an event handler reach the general error report and the program goes on.
#include "windows/ErrorReportingApplication.h"

#include "files/Errors.h"
#include "game/ErrorReporter.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/ScriptedDialogs.h"
#include "windows/Dialogs.h"
#include "windows/TextCodec.h"
#include "windows/Translation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tarvolin {
namespace {

const QEvent::Type kFailingEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type kPlainEvent = QEvent::Type(QEvent::registerEventType());

// Throws its error on the failing event and counts the plain ones it handles.
class FailingHandler : public QObject {
public:
    explicit FailingHandler(std::function<void()> fail) : fail_(std::move(fail)) {}
    int handled = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == kFailingEvent) fail_();
        if (event->type() == kPlainEvent) {
            ++handled;
            return true;
        }
        return QObject::event(event);
    }

private:
    std::function<void()> fail_;
};

TEST(ErrorReportingApplication, AnErrorFromAHandlerIsReportedAndTheProgramGoesOn)
{
    testing::ScriptedDialogs dialogs;
    FailingHandler handler([] { throw IoError("File not found"); });

    QEvent failing(kFailingEvent);
    EXPECT_TRUE(QCoreApplication::sendEvent(&handler, &failing));
    ASSERT_EQ(dialogs.errorReports.size(), 1u);
    EXPECT_EQ(dialogs.errorReports[0], QStringLiteral("File not found."));

    QEvent plain(kPlainEvent);
    QCoreApplication::sendEvent(&handler, &plain);
    EXPECT_EQ(handler.handled, 1);
}

TEST(ErrorReportingApplication, PostedEventsAreCaughtInTheEventLoopWithTheFullStopRule)
{
    testing::ScriptedDialogs dialogs;
    const char* texts[] = {"'abc' is not a valid integer value", "Done!", "I/O error 5"};
    for (const char* text : texts) {
        auto* handler = new FailingHandler([text] { throw std::runtime_error(text); });
        QCoreApplication::postEvent(handler, new QEvent(kFailingEvent));
        QCoreApplication::postEvent(handler, new QEvent(kPlainEvent));
        QCoreApplication::processEvents();
        EXPECT_EQ(handler->handled, 1) << "the event after the failure is still handled";
        delete handler;
    }
    EXPECT_EQ(dialogs.errorReports,
              (std::vector<QString>{"'abc' is not a valid integer value.", "Done!", "I/O error 5."}));
}

TEST(ErrorReportingApplication, AnErrorWhileAReportIsUpIsReportedWithoutEndlessNesting)
{
    testing::ScriptedDialogs dialogs;
    FailingHandler handler([] { throw std::runtime_error("Too many open files"); });
    // Every report runs an event that fails again, as a failing paint under an open box would.
    dialogs.onErrorReport = [&handler] {
        QEvent again(kFailingEvent);
        QCoreApplication::sendEvent(&handler, &again);
    };

    QEvent failing(kFailingEvent);
    QCoreApplication::sendEvent(&handler, &failing);
    // Three reports stack up, the third one's error is dropped.
    EXPECT_EQ(dialogs.errorReports, std::vector<QString>(3, QStringLiteral("Too many open files.")));

    // Once the boxes are closed, errors are reported again as usual.
    dialogs.onErrorReport = nullptr;
    dialogs.errorReports.clear();
    QCoreApplication::sendEvent(&handler, &failing);
    EXPECT_EQ(dialogs.errorReports, std::vector<QString>{"Too many open files."});
}

TEST(ErrorReportingApplication, AButtonWhoseClickFailsReportsItAndStaysUsable)
{
    // The click's handler catches and reports its own error, as every handler of the game
    // does: thrown on through Qt's frames, which have no unwinding tables here, the error
    // would skip their clean-up and leak the event's copy.
    struct WindowReporter : ErrorReporter {
        explicit WindowReporter(DialogProvider& dialogs) : dialogs(dialogs) {}
        void ReportError(const PlayerText& error) override { ShowErrorReport(dialogs, nullptr, TranslatedErrorReport(error)); }
        DialogProvider& dialogs;
    };
    testing::ScriptedDialogs dialogs;
    WindowReporter reporter(dialogs);
    QPushButton button(QStringLiteral("&Go!"));
    button.resize(50, 21);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        RunReportingErrors(reporter, [] { throw IoError("File not found"); });
    });
    testing::MouseClick(&button);
    testing::MouseClick(&button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialogs.errorReports, (std::vector<QString>{"File not found.", "File not found."}));
    EXPECT_FALSE(button.isDown());
}

TEST(ErrorReportingApplication, AReportOutsideEventDispatchGoesToTheDialogsItIsGiven)
{
    testing::ScriptedDialogs dialogs;
    ShowErrorReport(dialogs, nullptr, QStringLiteral("Invalid filename."));
    EXPECT_EQ(dialogs.errorReports, std::vector<QString>{"Invalid filename."});
}

TEST(ErrorReportingApplication, TheRealReportIsTheTarvolinBox)
{
    // The real dialogs show the report in the game's own box; answer it and check what it showed.
    QString caption;
    QString shownText;
    testing::WhenModalOpens([&](QWidget* box) {
        caption = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) shownText = label->text();
        }
        static_cast<QDialog*>(box)->accept();
    });
    SystemDialogs real;
    ShowErrorReport(real, nullptr, QStringLiteral("File access denied."));
    EXPECT_EQ(caption, QStringLiteral("Tarvolin"));
    EXPECT_EQ(shownText, QStringLiteral("File access denied."));
}

}  // namespace
}  // namespace tarvolin
