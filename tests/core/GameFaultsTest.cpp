// The faults a careful tester found, played through the game's own actions: start-up,
// Go!, choosing a list and the high-score window. Each row gives what the player sees
// and checks that no file changed that should not.
#include "files/HighScores.h"
#include "files/LineReader.h"
#include "files/SystemCalls.h"
#include "game/Events.h"
#include "game/Series.h"
#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "RecordingWindow.h"
#include "TempFolder.h"
#include "FormattedLines.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

namespace tarvolin {
namespace {

using testing::ChildSettings;
using testing::FakeGame;
using testing::TempFolder;

const std::string AnimalsList = "Animals\r\nHWL\r\n3\r\nCAT\r\nDOG\r\nEMU\r\n";

HighScoreTable DefaultTable()
{
    HighScoreTable table;
    table.fill(DefaultHighScoreRow);
    return table;
}

std::map<std::string, std::string> Snapshot(const TempFolder& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_regular_file() ? folder.Read(name) : "<not a regular file>";
    }
    return files;
}

// The start folder, a folder elsewhere holding the lists, and a game started in the first.
struct Scene {
    TempFolder start;
    TempFolder lists;
    FakeGame game;

    Scene() { SetProgramStartValues(game.state, 12345); }

    void Settings(const std::string& listPath, const std::string& count = "3") const
    {
        start.Write("Tarvolin.ini", listPath + "\r\n" + count + "\r\n*** DO NOT EDIT ***\r\n");
    }
    void Fifo(const std::string& path) const { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }

    // What the player saw: the state the game is in, then every box and report.
    std::string Seen()
    {
        std::string seen = game.state.NoWordList ? "no list" : "list '" + game.state.WordListName + "'";
        for (const auto& message : game.window.messages) seen += " | message: " + message.text;
        for (const auto& report : game.window.errorReports) seen += " | report: " + report;
        for (const auto& report : game.scores.errorReports) seen += " | scores report: " + report;
        return seen;
    }
    // Program start: the main window's start-up, then the high-score window's creation.
    std::string StartGame()
    {
        std::filesystem::current_path(start.path());
        StartUp(game.game);
        HighScoreWindowShown(game.game);
        return Seen();
    }
    std::string Go()
    {
        GoClick(game.game);
        return Seen();
    }
    std::string Choose(const std::string& path)
    {
        game.window.chosenFiles.push_back(path);
        WordlistClick(game.game);
        return Seen();
    }
};

struct GameFaultCase {
    const char* name;
    std::function<void(Scene&)> setUp;
    std::function<std::string(Scene&)> action;
    std::string expected;
    ChildSettings child = {};
};

std::vector<GameFaultCase> GameFaultCases()
{
    const auto animals = [](Scene& s) {
        s.lists.Write("Animals.hwl", AnimalsList);
        s.Settings(s.lists.File("Animals.hwl"));
    };
    const auto start = [](Scene& s) { return s.StartGame(); };
    // Go! in a game whose start-up named the list of the settings file.
    const auto go = [](Scene& s) {
        s.game.state.StartDir = s.start.path();
        return s.Go();
    };
    const auto startThenGo = [](Scene& s) {
        s.StartGame();
        return s.Go();
    };
    return {
        {"a FIFO as the settings file: start-up waits for a list",
         [](Scene& s) { s.Fifo(s.start.File("Tarvolin.ini")); }, start, "no list"},
        {"a FIFO as the list: start-up waits for a list",
         [](Scene& s) {
             s.Fifo(s.lists.File("fifo.hwl"));
             s.Settings(s.lists.File("fifo.hwl"));
         },
         start, "no list"},
        {"a device as the list: start-up waits for a list", [](Scene& s) { s.Settings("/dev/zero"); }, start, "no list"},
        {"a folder as the list: start-up waits for a list", [](Scene& s) { s.Settings(s.lists.path()); }, start, "no list"},
        {"a FIFO as the table: reported at start-up",
         [animals](Scene& s) {
             animals(s);
             s.Fifo(s.start.File("Animals.hsc"));
         },
         start, "list 'Animals' | scores report: File access denied."},
        {"a device as the list: Go! reports it", [](Scene& s) { s.Settings("/dev/zero"); }, go,
         "list '' | report: File access denied."},
        {"a list deleted before Go!", [](Scene& s) { s.Settings(s.lists.File("deleted.hwl")); }, go,
         "list '' | report: File not found."},
        {"a list made unreadable before Go!",
         [animals](Scene& s) {
             animals(s);
             chmod(s.lists.File("Animals.hwl").c_str(), 0);
         },
         go, "list '' | report: File access denied.", {.asOrdinaryUser = true}},
        {"a folder as the list at Go!", [](Scene& s) { s.Settings(s.lists.path()); }, startThenGo,
         "no list | report: File access denied."},
        {"too many open files at Go!", animals,
         [](Scene& s) {
             s.StartGame();
             return testing::RunInChild([&] { return s.Go(); }, {.noFreeDescriptors = true});
         },
         "list 'Animals' | report: Too many open files."},
        {"a FIFO chosen in the dialog", [](Scene& s) { s.Fifo(s.lists.File("fifo.hwl")); },
         [](Scene& s) {
             s.StartGame();
             return s.Choose(s.lists.File("fifo.hwl"));
         },
         "no list | message: Unable to open FIFO\n\rError was File access denied"},
        {"a FIFO as the settings file when a list is chosen",
         [](Scene& s) {
             s.lists.Write("Animals.hwl", AnimalsList);
             s.Fifo(s.start.File("Tarvolin.ini"));
         },
         [](Scene& s) {
             s.StartGame();
             return s.Choose(s.lists.File("Animals.hwl"));
         },
         "list '' | message: Unable to open LIST\n\rError was File access denied"},
        {"a size limit when the first table is written at start-up", animals, start,
         "list 'Animals' | scores report: I/O error 27.", {.fileSizeLimit = 100}},
        {"a size limit when the table is saved",
         [animals](Scene& s) {
             animals(s);
             s.start.Write("Animals.hsc", "Ann\r\n1500\r\n12\r\n");
         },
         [](Scene& s) {
             s.StartGame();
             for (auto& row : s.game.table) row.Name = "Bartholomew";
             SaveAndCloseClick(s.game.game);
             return s.Seen();
         },
         "list 'Animals' | scores report: I/O error 27.", {.fileSizeLimit = 100}},
    };
}

std::string Placeholders(std::string text, const Scene& scene)
{
    // The temporary folders' names differ from run to run.
    for (const auto& [word, path] : {std::pair<std::string, std::string>{"FIFO", scene.lists.File("fifo.hwl")},
                                     {"LIST", scene.lists.File("Animals.hwl")}}) {
        const auto at = text.find(word);
        if (at != std::string::npos) text.replace(at, word.size(), path);
    }
    return text;
}

TEST(GameFaultsTest, EachFaultShowsItsTextAndChangesNoFile)
{
    for (const auto& c : GameFaultCases()) {
        Scene scene;
        testing::CurrentDirectoryGuard cwd;
        chmod(scene.start.path().c_str(), 0777);
        chmod(scene.lists.path().c_str(), 0777);
        c.setUp(scene);
        const auto startBefore = Snapshot(scene.start);
        const auto listsBefore = Snapshot(scene.lists);
        // Every row runs in a child, with a time limit, so that a hang fails the row.
        const std::string seen = testing::RunInChild([&] { return c.action(scene); }, c.child);
        EXPECT_EQ(seen, Placeholders(c.expected, scene)) << c.name;
        auto startAfter = Snapshot(scene.start);
        // Startup writes a new list's first table, whole or not at all.
        const auto table = startAfter.find("Animals.hsc");
        if (!startBefore.count("Animals.hsc") && table != startAfter.end() &&
            table->second == FormatLines(HighScoreLines(DefaultTable())))
            startAfter.erase(table);
        EXPECT_EQ(startAfter, startBefore) << c.name;
        EXPECT_EQ(Snapshot(scene.lists), listsBefore) << c.name;
    }
}

TEST(GameFaultsTest, AListChosenWhenTheSettingsCannotBeWrittenIsReportedAndTheSeriesPlaysOn)
{
    const struct {
        const char* name;
        std::function<void(Scene&)> fault;
        ChildSettings child;
        bool fullDisk;
        const char* error;
    } cases[] = {
        {"a read-only start folder with no settings file yet",
         [](Scene& s) {
             std::filesystem::remove(s.start.File("Tarvolin.ini"));
             chmod(s.start.path().c_str(), 0555);
         },
         {.asOrdinaryUser = true}, false, "File access denied"},
        {"a read-only settings file", [](Scene& s) { chmod(s.start.File("Tarvolin.ini").c_str(), 0444); },
         {.asOrdinaryUser = true}, false, "File access denied"},
        {"a full disk", [](Scene&) {}, {.asOrdinaryUser = true}, true, "I/O error 28"},
        {"a file-size limit smaller than the settings", [](Scene&) {},
         {.asOrdinaryUser = true, .fileSizeLimit = 10}, false, "I/O error 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        testing::CurrentDirectoryGuard cwd;
        chmod(scene.start.path().c_str(), 0777);
        chmod(scene.lists.path().c_str(), 0777);
        scene.lists.Write("Cat.hwl", "Cat\r\nHWL\r\n1\r\nCAT\r\n");
        scene.lists.Write("Fruit.hwl", "Fruit\r\nHWL\r\n1\r\nFIG\r\n");
        scene.Settings(scene.lists.File("Cat.hwl"), "1");
        // Writable by the child, whichever user it runs as, unless the fault says otherwise.
        chmod(scene.start.File("Tarvolin.ini").c_str(), 0666);
        scene.StartGame();
        FakeGame& game = scene.game;
        // One word won, and the next one open with a letter found: 1000 + 110, then + 20.
        scene.Go();
        for (char letter : {'C', 'A', 'T', 'X'}) LetterClick(game.game, letter);
        scene.Go();
        LetterClick(game.game, 'C');
        ASSERT_EQ(game.state.Score, 1130);
        c.fault(scene);
        const auto startBefore = Snapshot(scene.start);

        const std::string seen = testing::RunInChild([&] {
            testing::FaultySystemCalls fullDisk(1, testing::Fault::NoSpace);
            std::optional<ScopedSystemCalls> seam;
            if (c.fullDisk) seam.emplace(fullDisk);
            scene.Choose(scene.lists.File("Fruit.hwl"));
            seam.reset();
            std::string shown = scene.Seen() + " | " + game.window.caption(Caption::Score) + ", " +
                                game.window.caption(Caption::Statistics) + ", " + game.window.caption(Caption::Word);
            if (game.window.lettersEnabled) shown += ", letters enabled";
            // The open word is still there to be won.
            LetterClick(game.game, 'A');
            LetterClick(game.game, 'T');
            return shown + " | then " + game.window.caption(Caption::Score) + ", " +
                   game.window.caption(Caption::Statistics);
        }, c.child);
        EXPECT_EQ(seen, "list 'Cat' | message: Are you sure you want load a new wordlist and restart game? | message: "
                        "Unable to open " + scene.lists.File("Fruit.hwl") + "\n\rError was " + c.error +
                        " | Score: 1130, 1/1 guessed, C**, letters enabled | then Score: 1220, 2/2 guessed");
        EXPECT_EQ(Snapshot(scene.start), startBefore) << "the settings file is as it was";
    }
}

// Counts what the file layer hands out, to see how far a draw reads.
class CountingCalls : public SystemCalls {
public:
    ssize_t Read(int fd, void* buffer, std::size_t size) override
    {
        const ssize_t count = SystemCalls::Read(fd, buffer, size);
        ++reads;
        if (count > 0) bytes += static_cast<std::size_t>(count);
        return count;
    }
    int reads = 0;
    std::size_t bytes = 0;
};

TEST(GameFaultsTest, GoStopsReadingAtTheEndOfTheListWhateverTheCount)
{
    for (const std::string count : {"2000000000", "2147483647"}) {
        Scene scene;
        testing::CurrentDirectoryGuard cwd;
        scene.lists.Write("Animals.hwl", "Animals\r\nHWL\r\n" + count + "\r\nCAT\r\nDOG\r\nEMU\r\n");
        scene.Settings(scene.lists.File("Animals.hwl"), count);
        scene.StartGame();

        CountingCalls calls;
        {
            ScopedSystemCalls counted(calls);
            scene.Go();
        }
        const auto fileBytes = scene.start.Read("Tarvolin.ini").size() + scene.lists.Read("Animals.hwl").size();
        EXPECT_EQ(calls.bytes, fileBytes) << count << ": each file is read once, to its end and no further";
        EXPECT_EQ(calls.reads, 3) << count << ": the settings in one read, the list in one and one that finds its end";
        EXPECT_TRUE(scene.game.state.WordInPlay) << count;
        EXPECT_EQ(scene.game.state.LastWord.str(), "") << count << ": the drawn line lies past the end";
        EXPECT_TRUE(scene.game.window.errorReports.empty()) << count;
    }
}

TEST(GameFaultsTest, AHugeListNameIsKeptUpToTheLineLimit)
{
    Scene scene;
    testing::CurrentDirectoryGuard cwd;
    const std::string name(17 * 1024 * 1024, 'N');
    scene.lists.Write("Huge.hwl", name + "\r\nHWL\r\n3\r\nCAT\r\n");
    scene.Settings(scene.lists.File("Huge.hwl"));
    scene.StartGame();
    EXPECT_EQ(scene.game.state.WordListName.size(), DefaultLineLimit);
    EXPECT_TRUE(scene.game.window.errorReports.empty());
    EXPECT_TRUE(scene.game.scores.errorReports.empty()) << "its table is made under a name cut to fit";
    EXPECT_TRUE(scene.start.Exists(std::string(251, 'N') + ".hsc"));
}

TEST(GameFaultsTest, StartUpRemovesWhatAnInterruptedSaveLeftInTheStartFolderOnly)
{
    Scene scene;
    testing::CurrentDirectoryGuard cwd;
    const std::string leftover = ".tarvolin-a1B2c3d4E5f6g7H8i9J0k1L2.partial";
    scene.start.Write(leftover, "half a table");
    scene.lists.Write(leftover, "not ours to clear");
    scene.StartGame();
    EXPECT_FALSE(scene.start.Exists(leftover));
    EXPECT_TRUE(scene.lists.Exists(leftover));
}

// Fails every close of the settings file, after the real close, as a network file system can
// when it reports a delayed read error.
class FailingSettingsClose : public SystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::Open(path, flags, mode);
        const std::string name = path;
        if (name.size() >= 12 && name.compare(name.size() - 12, 12, "Tarvolin.ini") == 0) settings_.insert(fd);
        return fd;
    }
    int Close(int fd) override
    {
        const int result = SystemCalls::Close(fd);
        if (!settings_.erase(fd)) return result;
        errno = EIO;
        return -1;
    }

private:
    std::set<int> settings_;
};

TEST(GameFaultsTest, AFailingCloseAfterReadingTheSettingsIsReported)
{
    struct Action {
        const char* name;
        std::function<std::string(Scene&)> run;
        std::string seen;
    };
    const std::vector<Action> actions = {
        {"start-up", [](Scene& s) { return s.StartGame(); }, "list '' | report: I/O error 5."},
        {"Go!",
         [](Scene& s) {
             s.game.state.StartDir = s.start.path();
             s.game.state.WordListName = "Animals";
             return s.Go();
         },
         "list 'Animals' | report: I/O error 5."},
    };
    for (const auto& [name, action, expected] : actions) {
        Scene scene;
        testing::CurrentDirectoryGuard cwd;
        scene.lists.Write("Animals.hwl", AnimalsList);
        scene.Settings(scene.lists.File("Animals.hwl"));
        FailingSettingsClose calls;
        std::string seen;
        {
            ScopedSystemCalls scoped(calls);
            seen = action(scene);
        }
        EXPECT_EQ(seen, expected) << name;
        EXPECT_FALSE(scene.game.state.WordInPlay) << name;
        EXPECT_EQ(scene.game.window.caption(Caption::Window), "") << name << ": the list's captions are not set";
    }
}

}  // namespace
}  // namespace tarvolin
