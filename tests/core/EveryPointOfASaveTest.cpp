// Saves and loads with each system call in turn failing: an error, a short read or
// write, a full disk from that call on, or the process ending right there. After
// each, a file holds exactly its old bytes or exactly its new ones, a save that did
// not land was reported, and no temporary file is left once the next start ran.
#include "files/Errors.h"
#include "files/HighScores.h"
#include "files/LineReader.h"
#include "files/TextFile.h"
#include "game/Events.h"
#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "RecordingWindow.h"
#include "TempFolder.h"
#include "FormattedLines.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <filesystem>
#include <sys/wait.h>

namespace tarvolin {
namespace {

using testing::Fault;
using testing::FaultySystemCalls;

std::vector<std::string> TableLines(const std::string& best)
{
    std::vector<std::string> lines;
    for (int row = 0; row < 10; ++row) {
        lines.push_back(row == 0 ? best : "Nobody");
        lines.push_back(row == 0 ? "1500" : "1000");
        lines.push_back(row == 0 ? "12" : "0");
    }
    return lines;
}

std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = opendir(folder.c_str());
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    return names;
}

struct SaveCase {
    const char* name;
    const char* file;
    std::optional<std::string> oldBytes;  // nothing: the file does not exist yet
    std::vector<std::string> newLines;
    bool noTemporaryFiles;  // as in a read-only folder: the file is rewritten in place
};

// A word list too large for one write: its bytes go out in several.
std::vector<std::string> LongList()
{
    std::vector<std::string> lines = {"Long", "HWL", "110000"};
    for (int i = 0; i < 110000; ++i) lines.push_back("WORD" + std::to_string(i));
    return lines;
}

std::vector<SaveCase> SaveCases()
{
    const std::string oldTable = FormatLines(TableLines("Ann"));
    return {
        {"a list larger than one write", "Long.hwl", oldTable, LongList(), false},
        {"a list larger than one write, in place", "Long.hwl", oldTable, LongList(), true},
        {"table replaced by a longer one", "Animals.hsc", oldTable, TableLines("Bartholomew"), false},
        {"table replaced by a shorter one", "Animals.hsc", oldTable, TableLines("B"), false},
        {"first table written", "Animals.hsc", std::nullopt, TableLines("Nobody"), false},
        {"settings rewritten", "Tarvolin.ini", FormatLines({"/lists/a.hwl", "3", "*** DO NOT EDIT ***"}),
         {"/lists/animals.hwl", "120", "*** DO NOT EDIT ***"}, false},
        {"table rewritten in place, longer", "Animals.hsc", oldTable, TableLines("Bartholomew"), true},
        {"table rewritten in place, shorter", "Animals.hsc", oldTable, TableLines("B"), true},
        {"settings rewritten in place", "Tarvolin.ini", FormatLines({"/lists/a.hwl", "3", "*** DO NOT EDIT ***"}),
         {"/l.hwl", "7", "*** DO NOT EDIT ***"}, true},
    };
}

// Runs one save with call `failAt` failing; returns whether the fault was reached.
bool SaveWithFault(const SaveCase& c, const testing::TempFolder& folder, int failAt, Fault fault)
{
    const std::string context = std::string(c.name) + ", " + testing::FaultName(fault) + " at call " + std::to_string(failAt);
    const std::string newBytes = FormatLines(c.newLines);
    if (c.oldBytes) folder.Write(c.file, *c.oldBytes);

    bool fired = false;
    bool reported = false;
    if (fault == Fault::Crash) {
        const pid_t child = fork();
        if (child == 0) {
            FaultySystemCalls calls(failAt, fault);
            calls.noTemporaryFiles = c.noTemporaryFiles;
            ScopedSystemCalls scoped(calls);
            try {
                WriteTextFile(folder.File(c.file), c.newLines);
            } catch (const IoError&) {
            }
            _exit(3);  // the save ran to its end before the chosen call
        }
        int status = 0;
        waitpid(child, &status, 0);
        fired = !(WIFEXITED(status) && WEXITSTATUS(status) == 3);
        EXPECT_TRUE(WIFEXITED(status)) << context;
        reported = true;  // a game that ended reported nothing, and its player saw it end
    } else {
        FaultySystemCalls calls(failAt, fault);
        calls.noTemporaryFiles = c.noTemporaryFiles;
        {
            ScopedSystemCalls scoped(calls);
            try {
                WriteTextFile(folder.File(c.file), c.newLines);
            } catch (const IoError& error) {
                reported = true;
                EXPECT_NE(std::string(error.what()), "") << context;
            }
        }
        fired = calls.fired();
        // Without a crash nothing is left beside the file, even before the next start.
        const auto names = FolderNames(folder.path());
        EXPECT_TRUE(names.empty() || names == std::vector<std::string>{c.file}) << context << ": left " << names.back();
    }

    // The next start clears what a crash left.
    RemoveLeftoverTemporaryFiles(folder.path());
    const bool exists = folder.Exists(c.file);
    const std::string bytes = exists ? folder.Read(c.file) : "";
    if (exists && bytes == newBytes) {
        EXPECT_TRUE(fault == Fault::Crash || fired || !reported) << context << ": saved, yet reported as failed without a fault";
    } else {
        EXPECT_TRUE(c.oldBytes ? exists && bytes == *c.oldBytes : !exists) << context << ": neither old nor new bytes";
        EXPECT_TRUE(reported) << context << ": the save did not land and nothing said so";
    }
    if (fault == Fault::Short || !fired) {
        EXPECT_EQ(bytes, newBytes) << context << ": a short write is not a failure";
    }
    const auto names = FolderNames(folder.path());
    EXPECT_EQ(names, exists ? std::vector<std::string>{c.file} : std::vector<std::string>{}) << context;

    unlink(folder.File(c.file).c_str());
    return fired;
}

TEST(EveryPointOfASaveTest, EachCallFailingLeavesOldOrNewBytesAndReportsAFailedSave)
{
    for (const auto& c : SaveCases()) {
        for (Fault fault : {Fault::Error, Fault::Short, Fault::NoSpace, Fault::Crash}) {
            // A crash in the middle of an in-place rewrite cannot be survived; errors can.
            if (fault == Fault::Crash && c.noTemporaryFiles) continue;
            testing::TempFolder folder;
            int failAt = 1;
            while (SaveWithFault(c, folder, failAt, fault)) ++failAt;
            EXPECT_GT(failAt, 5) << c.name << ": the save makes more calls than that";
        }
    }
}

// Reads the 30 lines of a table with one call failing; a load either gives every
// line as written or reports an I/O error, and never changes the file.
TEST(EveryPointOfASaveTest, EachCallFailingInALoadReportsOrReadsEveryLine)
{
    testing::TempFolder folder;
    const auto lines = TableLines("Ann");
    folder.Write("Animals.hsc", FormatLines(lines));
    for (Fault fault : {Fault::Error, Fault::Short, Fault::NoSpace}) {
        for (int failAt = 1;; ++failAt) {
            FaultySystemCalls calls(failAt, fault);
            std::vector<std::string> read;
            bool reported = false;
            {
                ScopedSystemCalls scoped(calls);
                try {
                    TextFileReader reader(folder.File("Animals.hsc"));
                    for (std::size_t i = 0; i < lines.size(); ++i) read.push_back(reader.ReadLine());
                    reader.Close();
                } catch (const IoError&) {
                    reported = true;
                }
            }
            const std::string context = std::string(testing::FaultName(fault)) + " at call " + std::to_string(failAt);
            if (!reported) {
                EXPECT_EQ(read, lines) << context << ": a load that reports nothing reads every line";
            }
            EXPECT_EQ(folder.Read("Animals.hsc"), FormatLines(lines)) << context;
            if (!calls.fired()) break;
        }
    }
}

// The same through the game's own actions: the high-score window's button, choosing a list
// (which writes the settings) and a start-up with its first load of the table.
struct ActionCase {
    const char* name;
    const char* file;  // the file the action may write
    std::string oldBytes;
    std::string newBytes;
    // Runs the action in a game started in `folder`; true when the player was told of a failure.
    std::function<bool(const testing::TempFolder&, testing::FakeGame&)> run;
};

std::vector<ActionCase> ActionCases(const testing::TempFolder& folder)
{
    const std::string oldTable = FormatLines(TableLines("Ann"));
    const std::string oldSettings = FormatLines({folder.File("old.hwl"), "3", "*** DO NOT EDIT ***"});
    HighScoreTable defaults;
    defaults.fill(DefaultHighScoreRow);
    return {
        {"the high-score window's button", "Animals.hsc", oldTable, FormatLines(TableLines("Bartholomew")),
         [](const testing::TempFolder& f, testing::FakeGame& g) {
             g.state.StartDir = f.path();
             g.state.WordListName = "Animals";
             g.state.HighScoreFileName = "Animals.hsc";
             const auto lines = TableLines("Bartholomew");
             for (int row = 0; row < HighScoreRows; ++row) g.table[row] = {lines[row * 3], lines[row * 3 + 1], lines[row * 3 + 2]};
             SaveAndCloseClick(g.game);
             return !g.scores.errorReports.empty();
         }},
        {"choosing a list", "Tarvolin.ini", oldSettings, FormatLines({folder.File("new.hwl"), "3", "*** DO NOT EDIT ***"}),
         [](const testing::TempFolder& f, testing::FakeGame& g) {
             g.state.StartDir = f.path();
             g.state.NoWordList = true;
             g.window.chosenFiles.push_back(f.File("new.hwl"));
             WordlistClick(g.game);
             return !g.window.messages.empty() || !g.window.errorReports.empty();
         }},
        {"a start-up that writes the first table", "Animals.hsc", "", FormatLines(HighScoreLines(defaults)),
         [](const testing::TempFolder& f, testing::FakeGame& g) {
             std::filesystem::current_path(f.path());
             StartUp(g.game);
             HighScoreWindowShown(g.game);
             // A start-up that could not read its files waits for a list: that, too, the player sees.
             return !g.scores.errorReports.empty() || !g.window.errorReports.empty() || g.state.NoWordList;
         }},
    };
}

TEST(EveryPointOfASaveTest, EachCallFailingInAnActionLeavesOldOrNewBytesAndTellsThePlayer)
{
    testing::CurrentDirectoryGuard cwd;
    for (Fault fault : {Fault::Error, Fault::Short, Fault::NoSpace, Fault::Crash}) {
        for (std::size_t index = 0;; ++index) {
            testing::TempFolder folder;
            const auto cases = ActionCases(folder);
            if (index == cases.size()) break;
            const ActionCase& c = cases[index];
            for (int failAt = 1;; ++failAt) {
                const std::string context = std::string(c.name) + ", " + testing::FaultName(fault) + " at call " + std::to_string(failAt);
                // The start folder as the player left it: a list named by the settings, and the file.
                folder.Write("old.hwl", "Animals\r\nHWL\r\n3\r\nCAT\r\n");
                folder.Write("new.hwl", "Animals\r\nHWL\r\n3\r\nDOG\r\n");
                folder.Write("Tarvolin.ini", FormatLines({folder.File("old.hwl"), "3", "*** DO NOT EDIT ***"}));
                unlink(folder.File("Animals.hsc").c_str());
                if (!c.oldBytes.empty()) folder.Write(c.file, c.oldBytes);

                bool fired = false;
                bool told = false;
                if (fault == Fault::Crash) {
                    const std::string outcome = testing::RunInChild([&] {
                        testing::FakeGame game;
                        FaultySystemCalls calls(failAt, fault);
                        ScopedSystemCalls scoped(calls);
                        c.run(folder, game);
                        return std::string("finished");
                    });
                    fired = outcome != "finished";
                    told = true;  // the game ended in front of the player
                } else {
                    testing::FakeGame game;
                    FaultySystemCalls calls(failAt, fault);
                    {
                        ScopedSystemCalls scoped(calls);
                        told = c.run(folder, game);
                    }
                    fired = calls.fired();
                }
                // The next start clears what an interrupted save left behind.
                RemoveLeftoverTemporaryFiles(folder.path());

                const std::string bytes = folder.Exists(c.file) ? folder.Read(c.file) : "";
                EXPECT_TRUE(bytes == c.oldBytes || bytes == c.newBytes) << context << ": neither old nor new bytes";
                if (bytes != c.newBytes) {
                    EXPECT_TRUE(told) << context << ": not saved, and the player was not told";
                }
                if (!fired || fault == Fault::Short) {
                    EXPECT_EQ(bytes, c.newBytes) << context;
                }
                for (const auto& name : FolderNames(folder.path())) {
                    EXPECT_NE(name.rfind(".tarvolin-", 0), 0u) << context << ": " << name << " left";
                }
                if (!fired) break;
            }
        }
    }
}

}  // namespace
}  // namespace tarvolin
