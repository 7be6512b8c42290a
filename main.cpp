// Tarvolin: the program block. Sets the game's start values, creates the windows and runs the
// message loop until the main window is closed; nothing is saved at exit.
#include "files/HighScores.h"
#include "files/SystemCalls.h"
#include "game/GameState.h"
#include "game/Language.h"
#include "game/Random.h"
#include "game/Series.h"
#include "windows/CommandLine.h"
#include "windows/Dialogs.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/MainWindow.h"
#include "windows/Translation.h"
#include "windows/WindowLook.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace tarvolin;
    // Before anything can write: under a file-size limit, a warning written to standard error
    // redirected to a file would raise the signal, whose default ends the game on the spot.
    // Once, for every write of the game's life, its saves included.
    IgnoreFileSizeSignal();
    const std::string language = ChooseLanguage([](const char* name) { return std::getenv(name); });
    if (const auto status = AnswerCommandLine(argc, argv, language)) return *status;

    GameState state;
    HighScoreTable table;
    SetProgramStartValues(state, MillisecondsSinceMidnightUtc());

    SystemDialogs dialogs;
    ExpectDisplay(language);
    ErrorReportingApplication application(argc, argv, dialogs);
    DisplayFound();
    // Before any window exists, so that every text is made in the player's language.
    LoadTranslations(language);
    // Only the name is set: the display name follows it, and setting that too would make
    // some desktops append " - Tarvolin" to every window caption.
    ErrorReportingApplication::setApplicationName(QStringLiteral("Tarvolin"));
    ErrorReportingApplication::setWindowIcon(ProgramIcon());

    // The main window creates the high-score window, hidden, and runs the start-up; the
    // high-score window then loads the table of the list the start-up named.
    MainWindow mainWindow(state, table, dialogs);

    mainWindow.show();
    return application.exec();
}
