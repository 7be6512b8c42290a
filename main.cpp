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

    // The high-score window, hidden, loads the table of the list WelkeList named.
    TForm3 Form3(state, table, &Rizero);
    Rizero.setHighScoreWindow(&Form3);

    Rizero.show();
    return application.exec();
}
