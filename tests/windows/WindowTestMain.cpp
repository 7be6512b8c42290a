// Runs the window tests inside the game's own application object, on the offscreen platform.
#include "tests/windows/ScriptedDialogs.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/Translation.h"

#include <QTemporaryDir>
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
    // The file dialog keeps its state in the user's configuration; a test writes only in a
    // folder of its own.
    const QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    tarvolin::testing::ApplicationDialogs dialogs;
    tarvolin::ErrorReportingApplication app(argc, argv, dialogs);
    // As the game starts for an English player: with English's plural forms.
    tarvolin::LoadTranslations("");
    return RUN_ALL_TESTS();
}
