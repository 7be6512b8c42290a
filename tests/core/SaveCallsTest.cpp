// The system calls of the game's writes in their order: the folder lock around every change to
// the start folder, the sync before the rename; and what happens when the file system refuses
// the lock or another game holds it.
#include "files/FolderLock.h"
#include "files/HighScores.h"
#include "files/Settings.h"
#include "files/SystemCalls.h"
#include "files/TextFile.h"
#include "game/Events.h"
#include "LockHolder.h"
#include "RecordingWindow.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin {
namespace {

using testing::LockHolder;
using testing::TempFolder;

const std::string DefaultFile = [] {
    std::string bytes;
    for (int i = 0; i < 10; ++i) bytes += "Nobody\r\n1000\r\n0\r\n";
    return bytes;
}();

// The real calls, logged as "what fd" lines, with a way to answer every lock with an error.
class LoggingCalls : public SystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::Open(path, flags, mode);
        // An unnamed temporary file is opened on its folder; a named one is made new.
        if ((flags & O_TMPFILE) == O_TMPFILE || (flags & O_EXCL)) temporaries.push_back(fd);
        else if (flags & O_DIRECTORY) folders.push_back(fd);
        return fd;
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        Log("write", fd);
        return SystemCalls::Pwrite(fd, buffer, size, offset);
    }
    int Fsync(int fd) override
    {
        Log("sync", fd);
        return SystemCalls::Fsync(fd);
    }
    int Close(int fd) override
    {
        Log(fd == lockFd ? "close lock" : "close", fd);
        if (fd == lockFd) lockFd = -1;
        return SystemCalls::Close(fd);
    }
    int Rename(const char* from, const char* to) override
    {
        Log("rename", -1);
        return SystemCalls::Rename(from, to);
    }
    int Unlink(const char* path) override
    {
        Log("unlink", -1);
        return SystemCalls::Unlink(path);
    }
    int Flock(int fd, int operation) override
    {
        // The folder's own lock; the temporary files' locks are another matter.
        if (IsFolder(fd)) {
            Log("lock", fd);
            lockFd = fd;
        }
        if (refuseWith != 0 && (IsFolder(fd) ? refused != Refused::Files : refused != Refused::Folders)) {
            errno = refuseWith;
            return -1;
        }
        return SystemCalls::Flock(fd, operation);
    }

    bool IsFolder(int fd) const { return std::find(folders.begin(), folders.end(), fd) != folders.end(); }

    // The log with descriptors named: "folder" for a folder, "temporary" for a temporary file.
    std::vector<std::string> Steps() const
    {
        std::vector<std::string> steps;
        for (const auto& [what, fd] : log_) {
            const bool temporary = std::find(temporaries.begin(), temporaries.end(), fd) != temporaries.end();
            if (what == "close lock") steps.push_back(what);
            else steps.push_back(what + (fd < 0 ? "" : IsFolder(fd) ? " folder" : temporary ? " temporary" : " file"));
        }
        return steps;
    }

    // The locks answered with refuseWith, when it is set.
    enum class Refused { Folders, Files, Both };
    int refuseWith = 0;
    Refused refused = Refused::Folders;
    int lockFd = -1;
    std::vector<int> folders;
    std::vector<int> temporaries;

private:
    void Log(const std::string& what, int fd) { log_.emplace_back(what, fd); }
    std::vector<std::pair<std::string, int>> log_;
};

std::ptrdiff_t First(const std::vector<std::string>& steps, const std::string& step)
{
    return std::find(steps.begin(), steps.end(), step) - steps.begin();
}
std::ptrdiff_t Last(const std::vector<std::string>& steps, const std::string& step)
{
    const auto at = std::find(steps.rbegin(), steps.rend(), step);
    return at == steps.rend() ? -1 : steps.rend() - at - 1;
}

const std::string Leftover = ".tarvolin-a1B2c3d4E5f6g7H8i9J0k1L2.partial";

// A game whose start folder holds a table, a list named by the settings and a leftover of a
// save that a crash cut short.
struct Scene {
    TempFolder folder;
    testing::CurrentDirectoryGuard cwd;
    testing::FakeGame game;

    Scene()
    {
        folder.Write("Animals.hsc", DefaultFile);
        folder.Write(Leftover, "half a table");
        game.state.StartDir = folder.path();
        game.state.WordListName = "Animals";
        game.state.HighScoreFileName = "Animals.hsc";
        game.table.fill(DefaultHighScoreRow);
        game.state.TableAsLoaded = {.fromFile = true, .lines = game.table};
        game.table[0] = {"Ann", "4500", "50"};
    }
};

struct Writer {
    const char* name;
    std::function<void(Scene&)> run;
    // What it leaves: the file and its bytes.
    std::string file;
    std::function<std::string(const Scene&)> bytes;
};

std::vector<Writer> Writers()
{
    return {
        {"the high-score window's button", [](Scene& s) { SaveAndCloseClick(s.game.game); }, "Animals.hsc",
         [](const Scene&) { return "Ann\r\n4500\r\n50\r\n" + DefaultFile.substr(17); }},
        {"the settings write", [](Scene& s) { WriteSettings(SettingsPath(s.folder.path()), {"a.hwl", "3"}); },
         "Tarvolin.ini", [](const Scene&) { return std::string("a.hwl\r\n3\r\n*** DO NOT EDIT ***\r\n"); }},
        {"the first table of a list", [](Scene& s) {
             std::filesystem::remove(s.folder.File("Animals.hsc"));
             LoadHighScoreFile(s.folder.File("Animals.hsc"), s.game.table);
         },
         "Animals.hsc", [](const Scene&) { return DefaultFile; }},
        {"the start-up clean-up", [](Scene& s) { RemoveLeftoverTemporaryFiles(s.folder.path()); }, Leftover,
         [](const Scene&) { return std::string("<removed>"); }},
    };
}

std::string BytesOf(const Scene& scene, const std::string& file)
{
    return scene.folder.Exists(file) ? scene.folder.Read(file) : "<removed>";
}

TEST(SaveCallsTest, EveryChangeToTheStartFolderHappensUnderTheFolderLock)
{
    for (const auto& writer : Writers()) {
        Scene scene;
        LoggingCalls calls;
        {
            ScopedSystemCalls scoped(calls);
            writer.run(scene);
        }
        const auto steps = calls.Steps();
        const auto lock = First(steps, "lock folder");
        const auto firstChange = std::min(First(steps, "rename"), First(steps, "unlink"));
        const auto lastChange = std::max(Last(steps, "rename"), Last(steps, "unlink"));
        ASSERT_LT(lock, static_cast<std::ptrdiff_t>(steps.size())) << writer.name << ": no lock taken";
        EXPECT_LT(lock, firstChange) << writer.name;
        EXPECT_GT(First(steps, "close lock"), lastChange) << writer.name << ": the lock is let go only after the change";
        EXPECT_EQ(BytesOf(scene, writer.file), writer.bytes(scene)) << writer.name;
    }
}

TEST(SaveCallsTest, TheTemporaryFileIsSyncedAfterItsLastWriteAndBeforeItsRename)
{
    Scene scene;
    LoggingCalls calls;
    {
        ScopedSystemCalls scoped(calls);
        WriteTextFile(scene.folder.File("Animals.hsc"), {"Ann", "4500", "50"});
    }
    const auto steps = calls.Steps();
    const auto sync = Last(steps, "sync temporary");
    ASSERT_GE(sync, 0) << "the temporary file is never synced";
    EXPECT_GT(sync, Last(steps, "write temporary"));
    EXPECT_LT(sync, First(steps, "rename"));
}

TEST(SaveCallsTest, WhereTheFileSystemRefusesTheLockEachWriteGoesOnAsWithoutOne)
{
    for (const int refusal : {EBADF, ENOLCK, EOPNOTSUPP, EINVAL}) {
        for (const auto& writer : Writers()) {
            const std::string context = std::string(writer.name) + ", errno " + std::to_string(refusal);
            Scene scene;
            LoggingCalls calls;
            calls.refuseWith = refusal;
            {
                ScopedSystemCalls scoped(calls);
                EXPECT_NO_THROW(writer.run(scene)) << context;
            }
            EXPECT_LT(First(calls.Steps(), "lock folder"), static_cast<std::ptrdiff_t>(calls.Steps().size())) << context;
            EXPECT_EQ(BytesOf(scene, writer.file), writer.bytes(scene)) << context;
            EXPECT_TRUE(scene.game.scores.errorReports.empty()) << context;
        }
    }
}

// A file system that refuses flock on files, on folders or on both (a network home without
// a lock service): every save is still a temporary file renamed over its target.
TEST(SaveCallsTest, WhereTheFileSystemRefusesLocksOnFilesFoldersOrBothASaveIsStillATemporaryFileAndARename)
{
    const std::string settings = "a.hwl\r\n3\r\n*** DO NOT EDIT ***\r\n";
    const std::vector<Writer> saves = {
        Writers()[0],
        Writers()[2],
        {"a first settings file", [](Scene& s) { WriteSettings(SettingsPath(s.folder.path()), {"a.hwl", "3"}); },
         "Tarvolin.ini", [=](const Scene&) { return settings; }},
        {"the settings replaced", [](Scene& s) {
             s.folder.Write("Tarvolin.ini", "old\r\n");
             WriteSettings(SettingsPath(s.folder.path()), {"a.hwl", "3"});
         },
         "Tarvolin.ini", [=](const Scene&) { return settings; }},
        {"a new list of the maker", [](Scene& s) { WriteTextFile(s.folder.File("New.hwl"), {"New", "HWL", "1", "CAT"}); },
         "New.hwl", [](const Scene&) { return std::string("New\r\nHWL\r\n1\r\nCAT\r\n"); }},
    };
    using Refused = LoggingCalls::Refused;
    for (const int refusal : {ENOLCK, EOPNOTSUPP, EINVAL}) {
        for (const auto& [refused, where] : {std::pair{Refused::Files, "files"}, {Refused::Folders, "folders"}, {Refused::Both, "both"}}) {
            for (const auto& save : saves) {
                const std::string context = std::string(save.name) + ", errno " + std::to_string(refusal) + " on " + where;
                Scene scene;
                LoggingCalls calls;
                calls.refuseWith = refusal;
                calls.refused = refused;
                {
                    ScopedSystemCalls scoped(calls);
                    EXPECT_NO_THROW(save.run(scene)) << context;
                }
                const auto steps = calls.Steps();
                EXPECT_LT(First(steps, "write temporary"), First(steps, "rename")) << context;
                EXPECT_LT(First(steps, "rename"), static_cast<std::ptrdiff_t>(steps.size())) << context << ": not renamed";
                EXPECT_EQ(First(steps, "write file"), static_cast<std::ptrdiff_t>(steps.size())) << context << ": rewritten in place";
                EXPECT_EQ(BytesOf(scene, save.file), save.bytes(scene)) << context;
                EXPECT_TRUE(scene.game.scores.errorReports.empty()) << context;
            }
        }
    }
}

// Counts the attempts on the folder's lock, and can have the holder let go after the first.
class CountingLockCalls : public LoggingCalls {
public:
    int Flock(int fd, int operation) override
    {
        const int result = LoggingCalls::Flock(fd, operation);
        if (IsFolder(fd)) {
            ++attempts;
            if (result != 0 && releaseAfterFirst) {
                releaseAfterFirst->Release();
                releaseAfterFirst = nullptr;
            }
        }
        return result;
    }
    int attempts = 0;
    LockHolder* releaseAfterFirst = nullptr;
};

TEST(SaveCallsTest, ASaveWaitsForAnotherGamesLockThenReportsTheFolderBusy)
{
    Scene scene;
    LockHolder other(scene.folder.path());
    ASSERT_TRUE(other.held());
    CountingLockCalls calls;
    scene.game.scores.open = true;
    {
        ScopedSystemCalls scoped(calls);
        SaveAndCloseClick(scene.game.game);
    }
    EXPECT_TRUE(scene.game.scores.open) << "the window stays open for another try";
    EXPECT_EQ(scene.game.scores.errorReports, std::vector<std::string>{std::string(FileErrorWordings::FolderBusy.english) + "."});
    EXPECT_EQ(calls.attempts, 150) << "three seconds of attempts, twenty milliseconds apart";
    EXPECT_EQ(scene.folder.Read("Animals.hsc"), DefaultFile);
}

TEST(SaveCallsTest, ASaveWaitingForAnotherGamesLockGoesOnOnceItIsLetGo)
{
    Scene scene;
    LockHolder other(scene.folder.path());
    ASSERT_TRUE(other.held());
    CountingLockCalls calls;
    calls.releaseAfterFirst = &other;
    {
        ScopedSystemCalls scoped(calls);
        SaveAndCloseClick(scene.game.game);
    }
    EXPECT_TRUE(scene.game.scores.errorReports.empty());
    EXPECT_EQ(calls.attempts, 2);
    EXPECT_EQ(scene.folder.Read("Animals.hsc"), "Ann\r\n4500\r\n50\r\n" + DefaultFile.substr(17));
}

// Whether `folder` is locked now: another open of it, as another game would make, is refused
// the lock.
bool FolderLocked(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (fd >= 0) close(fd);
    return locked;
}

// A lock this game already holds, taken again under another name of the same folder (a
// link "./Animals.hsc"), is shared at once: waiting for it would be waiting for ourselves.
TEST(SaveCallsTest, ASecondLockOnAFolderThisGameHoldsIsSharedNotWaitedFor)
{
    Scene scene;
    ASSERT_EQ(symlink("./Animals.hsc", scene.folder.File("Linked.hsc").c_str()), 0);
    CountingLockCalls calls;
    {
        ScopedSystemCalls scoped(calls);
        const FolderLock lock(scene.folder.path());
        EXPECT_TRUE(FolderLocked(scene.folder.path()));
        EXPECT_NO_THROW(WriteTextFile(scene.folder.File("Animals.hsc"), {"Ann"}));
        EXPECT_NO_THROW(WriteTextFile(scene.folder.File("Linked.hsc"), {"Bob"}));
    }
    EXPECT_EQ(calls.attempts, 2) << "the lock, and one try under the other name";
    EXPECT_EQ(scene.folder.Read("Animals.hsc"), "Bob\r\n");
}

}  // namespace
}  // namespace tarvolin
