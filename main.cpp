// Tarvolin: the program block. Sets the game's start values, creates the two windows and runs
// the message loop until the main window is closed; nothing is saved at exit.
#include "files/HighScores.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Rules.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/Unit3.h"
#include "windows/spel.h"

#include <QIcon>
#include <memory>

int main(int argc, char* argv[])
{
    using namespace tarvolin;

    TGameState state;
    THighScoreTable table;
    SetProgramStartValues(state, MillisecondsSinceMidnightUtc());

    TApplication application(argc, argv);
    // Only the name is set: the display name follows it, and setting that too would make
    // some desktops append " - Tarvolin" to every window caption.
    TApplication::setApplicationName(QStringLiteral("Tarvolin"));
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));

    ROdivuv Rizero(state, table);

    // The high-score window loads the table of the list WelkeList named. Built outside any
    // event handler, so a failure is reported here; the game then runs without it.
    std::unique_ptr<TForm3> Form3;
    try {
        Form3 = std::make_unique<TForm3>(state, table, &Rizero);
    } catch (const std::exception& error) {
        TApplication::ReportError(error);
    }
    Rizero.setHighScoreWindow(Form3.get());

    Rizero.show();
    return application.exec();
}
