// The first Go! after start-up against drawing the word alone: the rest is the window's own
// work (pictures and repaint). Each round is a fresh process, since only the first Go! of a
// program pays for its pictures.
#include "BenchSupport.h"
#include "NullWindow.h"

#include "files/HighScores.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/WordList.h"
#include "game/ActionSteps.h"
#include "game/Events.h"
#include "game/Series.h"
#include "windows/Dialogs.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/MainWindow.h"

#include <QPushButton>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin::bench {
namespace {

constexpr int Rounds = 21;

struct Figures {
    double goMs = 0;
    double drawMs = 0;
    double laterGoMs = 0;
};

// In the child: the window comes up as at start-up; then one draw alone, then the first Go!
// with the repaint it causes, and for comparison a later Go! after a word played to its end.
Figures MeasureOnce(const std::string& folder)
{
    int argc = 1;
    char name[] = "tarvolin";
    char* argv[] = {name, nullptr};
    SystemDialogs dialogs;
    ErrorReportingApplication application(argc, argv, dialogs);
    std::filesystem::current_path(folder);
    GameState state;
    HighScoreTable table;
    SetProgramStartValues(state, 7);
    MainWindow window(state, table, dialogs);
    window.show();
    QCoreApplication::processEvents();

    GameState alone = state;
    NullWindow nothing;
    const double drawStart = NowMs();
    DrawWord(alone, nothing);
    const double drawMs = NowMs() - drawStart;

    QPushButton* go = window.commandButton(CommandButton::Go);
    const double goStart = NowMs();
    go->click();
    QCoreApplication::processEvents();
    const double goMs = NowMs() - goStart;

    for (char letter = 'A'; letter <= 'Z'; ++letter)
        window.findChild<QPushButton*>(QStringLiteral("letterButton%1").arg(QChar(letter)))->click();
    QCoreApplication::processEvents();
    const double laterStart = NowMs();
    go->click();
    QCoreApplication::processEvents();
    return {goMs, drawMs, NowMs() - laterStart};
}

Figures MeasureInChild(const std::string& folder)
{
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Figures figures;
        try {
            figures = MeasureOnce(folder);
        } catch (...) {
        }
        (void)!write(fds[1], &figures, sizeof figures);
        _exit(0);
    }
    close(fds[1]);
    Figures figures;
    const bool complete = read(fds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    if (!complete || figures.goMs <= 0) throw std::runtime_error("a round failed");
    return figures;
}

}  // namespace
}  // namespace tarvolin::bench

int main(int argc, char* argv[])
{
    using namespace tarvolin;
    using namespace tarvolin::bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <word list>\n", argv[0]);
        return 2;
    }
    CatchInterrupts();
    try {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        BenchFolder folder;
        setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);  // else Qt leaves a folder in /tmp
        const std::string list = std::filesystem::absolute(argv[1]).string();
        std::string count;
        {
            TextFileReader reader(list);
            reader.Lines().SkipLine();
            reader.Lines().SkipLine();
            count = reader.ReadLine();
        }
        WriteTextFile(folder.File(SettingsFileName), {list, count, "*** DO NOT EDIT ***"});
        std::vector<double> go, draw, later;
        MeasureInChild(folder.path());  // warm-up: the files and libraries come into the cache
        for (int round = 0; round < Rounds; ++round) {
            ThrowIfInterrupted();
            const Figures figures = MeasureInChild(folder.path());
            go.push_back(figures.goMs);
            draw.push_back(figures.drawMs);
            later.push_back(figures.laterGoMs);
        }
        PrintRow("First Go! (floor: drawing the word alone)", Median(go), Median(draw), "ms", Rule::AtMostPlus, 1.5);
        PrintRow("  a later Go!, for comparison", Median(later), Median(draw), "ms", Rule::Informational, 0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "first Go! benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
