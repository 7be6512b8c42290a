// Runs the window tests inside the game's own application object, on the offscreen platform.
#include "tests/windows/ScriptedDialogs.h"
#include "windows/ErrorReportingApplication.h"

#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The offscreen platform warns whenever a window sizes or raises itself, and a root session has no
// runtime folder; the noise hides the test output.
QtMessageHandler defaultHandler = nullptr;
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    // The tests need no screen; this also lets the test discovery at build time start the program.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietOffscreenWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    tarvolin::testing::ApplicationDialogs dialogs;
    tarvolin::TApplication app(argc, argv, dialogs);
    return RUN_ALL_TESTS();
}
