// Refusing a help file over its bounds against showing the game's own help: the time the
// Help button takes and the peak memory of the program, for a 1 GiB file and one nested
// 200,000 deep. Each round is a fresh process, so each peak is its own.
#include "BenchSupport.h"

#include "windows/Dialogs.h"
#include "windows/HelpViewer.h"

#include <QApplication>
#include <QPointer>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin::bench {
namespace {

constexpr int Rounds = 7;

struct Figures {
    double ms = 0;
    double peakMiB = 0;
    int messages = 0;  // error boxes the help asked for
};

// Answers every box at once, counting them.
class CountingDialogs final : public DialogProvider {
public:
    int messages = 0;
    MessageResult Message(QWidget*, MessageKind, MessageButtons, const QString&, const ToldNews&) override
    {
        ++messages;
        return MessageResult::Ok;
    }
    void ErrorReport(QWidget*, const QString&) override { ++messages; }
    QString NamePrompt(QWidget*, const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    std::optional<QString> OpenFile(QWidget*, const OpenDialogSettings&) override { return std::nullopt; }
    void RunModal(QDialog&) override {}
};

double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
    return 0;
}

// In the child: the application comes up, then the help is asked for the file, as the Help
// button does, until its window is drawn or its box is asked for.
Figures MeasureOnce(const std::string& helpFile)
{
    int argc = 1;
    char name[] = "tarvolin";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // The offscreen platform's notes on raising windows would only interleave with the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    CountingDialogs dialogs;
    QPointer<HelpViewer> viewer;
    const double start = NowMs();
    ShowHelpTopic(nullptr, dialogs, viewer, QString::fromStdString(helpFile), QStringLiteral("Main"));
    QCoreApplication::processEvents();
    const double ms = NowMs() - start;
    delete viewer.data();
    return {ms, PeakMiB(), dialogs.messages};
}

Figures MeasureInChild(const std::string& helpFile)
{
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Figures figures;
        try {
            figures = MeasureOnce(helpFile);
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
    if (!complete || figures.ms <= 0) throw std::runtime_error("a round failed");
    return figures;
}

struct Medians {
    double ms;
    double peakMiB;
};

Medians Measure(const std::string& helpFile, int expectedMessages)
{
    std::vector<double> ms, peak;
    MeasureInChild(helpFile);  // warm-up: the file and the libraries come into the cache
    for (int round = 0; round < Rounds; ++round) {
        ThrowIfInterrupted();
        const Figures figures = MeasureInChild(helpFile);
        if (figures.messages != expectedMessages) throw std::runtime_error("the help of " + helpFile + " was not as expected");
        ms.push_back(figures.ms);
        peak.push_back(figures.peakMiB);
    }
    return {Median(ms), Median(peak)};
}

}  // namespace
}  // namespace tarvolin::bench

int main(int argc, char* argv[])
{
    using namespace tarvolin::bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <the game's help file>\n", argv[0]);
        return 2;
    }
    CatchInterrupts();
    try {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        BenchFolder folder;
        setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);  // else Qt leaves a folder in /tmp
        // A file of 1 GiB with no data blocks: the size alone is what is refused.
        const std::string huge = folder.File("Huge.HLP");
        std::ofstream(huge).close();
        std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
        std::string nested;
        for (int i = 0; i < 200000; ++i) nested += "<div>";
        folder.Write("Nested.HLP", nested);

        const Medians shown = Measure(std::filesystem::absolute(argv[1]).string(), 0);
        const Medians large = Measure(huge, 1);
        const Medians deep = Measure(folder.File("Nested.HLP"), 1);
        PrintRow("Refusing a 1 GiB help file (floor: the game's help)", large.ms, shown.ms, "ms", Rule::AtMostRatio, 1.0);
        PrintRow("  its peak memory (floor: the game's help)", large.peakMiB, shown.peakMiB, "MiB", Rule::AtMostPlus, 2);
        PrintRow("Refusing a help file 200,000 deep (floor: the game's)", deep.ms, shown.ms, "ms", Rule::AtMostRatio, 1.0);
        PrintRow("  its peak memory (floor: the game's help)", deep.peakMiB, shown.peakMiB, "MiB", Rule::AtMostPlus, 3);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "help benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
