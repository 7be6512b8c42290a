// The temporary files of saves: which files the start-up clean-up removes and which it
// must leave, a save racing another game's clean-up, and what a crash leaves behind.
#include "files/Errors.h"
#include "files/LineReader.h"
#include "files/SystemCalls.h"
#include "files/TemporaryFile.h"
#include "files/TextFile.h"
#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "FifoAndSocket.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>

namespace tarvolin {
namespace {

using testing::TempFolder;

// Names as the game makes them: ".tarvolin-", 24 letters and digits, ".partial".
std::string GameTemporaryName(char tail)
{
    return ".tarvolin-" + std::string(24, tail) + ".partial";
}

std::vector<std::string> TemporaryNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".tarvolin-")) names.push_back(name);
    }
    return names;
}

// Describes one file as another user's: an ordinary user cannot give a file away.
class OwnedByAnotherUser : public SystemCalls {
public:
    explicit OwnedByAnotherUser(std::string path) : path_(std::move(path)) {}
    int Fstat(int fd, struct stat* info) override
    {
        const int result = SystemCalls::Fstat(fd, info);
        struct stat named {};
        if (result == 0 && SystemCalls::Stat(path_.c_str(), &named) == 0 && named.st_ino == info->st_ino)
            info->st_uid = geteuid() + 1;
        return result;
    }

private:
    std::string path_;
};

struct CleanUpCase {
    const char* what;
    std::string name;
    std::function<void(const TempFolder&, const std::string& name)> make;
    bool removed;
};

void Plain(const TempFolder& f, const std::string& name)
{
    f.Write(name, "bytes");
    chmod(f.File(name).c_str(), 0600);
}

std::vector<CleanUpCase> CleanUpCases()
{
    return {
        {"a save a crash cut short", GameTemporaryName('a'), Plain, true},
        {"a save a crash cut short, already given the table's mode", GameTemporaryName('b'),
         [](const TempFolder& f, const std::string& n) {
             Plain(f, n);
             chmod(f.File(n).c_str(), 0644);
         },
         true},
        {"a player's backup", ".tarvolin-backup", Plain, false},
        {"a player's notes", ".tarvolin-notes1", Plain, false},
        {"an older game's pattern of six characters", ".tarvolin-a1B2c3", Plain, false},
        {"a tail one character short", ".tarvolin-" + std::string(23, 'c') + ".partial", Plain, false},
        {"another suffix", ".tarvolin-" + std::string(24, 'd') + ".partial~", Plain, false},
        {"another eight characters at the end", ".tarvolin-" + std::string(24, 'n') + ".partia1", Plain, false},
        {"the suffix in capitals", ".tarvolin-" + std::string(24, 'o') + ".PARTIAL", Plain, false},
        {"an underscore for the suffix's dot", ".tarvolin-" + std::string(24, 'p') + "_partial", Plain, false},
        {"a tail with a dash", ".tarvolin-" + std::string(23, 'e') + "-.partial", Plain, false},
        {"a read-only file", GameTemporaryName('f'),
         [](const TempFolder& f, const std::string& n) {
             Plain(f, n);
             chmod(f.File(n).c_str(), 0444);
         },
         false},
        {"a second link to a player's file", GameTemporaryName('g'),
         [](const TempFolder& f, const std::string& n) {
             Plain(f, "mine.hwl");
             ASSERT_EQ(link(f.File("mine.hwl").c_str(), f.File(n).c_str()), 0);
         },
         false},
        {"another user's file", GameTemporaryName('h'),
         [](const TempFolder& f, const std::string& n) {
             Plain(f, n);
             // Root gives it away for real; an ordinary user has it described so (below).
             if (geteuid() == 0) {
                 ASSERT_EQ(chown(f.File(n).c_str(), 65534, 65534), 0);
             }
         },
         false},
        {"a symbolic link to a player's file", GameTemporaryName('i'),
         [](const TempFolder& f, const std::string& n) {
             Plain(f, "notes.txt");
             ASSERT_EQ(symlink("notes.txt", f.File(n).c_str()), 0);
         },
         false},
        {"a folder", GameTemporaryName('j'), [](const TempFolder& f, const std::string& n) { mkdir(f.File(n).c_str(), 0700); },
         false},
        {"a FIFO", GameTemporaryName('k'), [](const TempFolder& f, const std::string& n) { testing::MakeFifo(f, n); }, false},
        {"a socket", GameTemporaryName('l'), [](const TempFolder& f, const std::string& n) { testing::MakeSocket(f, n); },
         false},
    };
}

TEST(TemporaryFilesTest, TheCleanUpRemovesOnlyFilesTheGameLeftAndNothingAPlayerMade)
{
    TempFolder folder;
    const auto cases = CleanUpCases();
    for (const auto& c : cases) c.make(folder, c.name);
    // Another game saving right now holds the lock on its temporary file.
    Plain(folder, GameTemporaryName('m'));
    const int held = open(folder.File(GameTemporaryName('m')).c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    TempFolder elsewhere;
    Plain(elsewhere, GameTemporaryName('a'));

    const std::string outcome = testing::RunInChild([&] {
        OwnedByAnotherUser calls(folder.File(GameTemporaryName('h')));
        const ScopedSystemCalls described(calls);
        RemoveLeftoverTemporaryFiles(folder.path());
        return std::string("ran");
    });
    close(held);

    EXPECT_EQ(outcome, "ran");
    for (const auto& c : cases) {
        struct stat info {};
        EXPECT_EQ(lstat(folder.File(c.name).c_str(), &info) != 0, c.removed) << c.what << " (" << c.name << ")";
    }
    EXPECT_TRUE(folder.Exists(GameTemporaryName('m'))) << "a save in another game keeps its file";
    EXPECT_TRUE(folder.Exists("mine.hwl"));
    EXPECT_TRUE(folder.Exists("notes.txt"));
    EXPECT_TRUE(elsewhere.Exists(GameTemporaryName('a'))) << "only the folder it was given";
}

// Another game's start-up clean-up removes the temporary file of this save in the instant
// between its creation and its lock, as it may: the lock then comes to a removed file.
class CleanedUpBeforeTheLock : public SystemCalls {
public:
    int Flock(int fd, int operation) override
    {
        if (!cleanedUp && operation == LOCK_EX) {
            cleanedUp = true;
            char path[PATH_MAX] = {};
            const std::string link = "/proc/self/fd/" + std::to_string(fd);
            if (readlink(link.c_str(), path, sizeof path - 1) > 0) unlink(path);
        }
        return SystemCalls::Flock(fd, operation);
    }
    bool cleanedUp = false;
};

TEST(TemporaryFilesTest, ASaveWhoseTemporaryFileAnotherGameRemovedTriesAgain)
{
    TempFolder folder;
    folder.Write("Animals.hsc", "Ann\r\n");
    CleanedUpBeforeTheLock calls;
    {
        const ScopedSystemCalls scoped(calls);
        EXPECT_NO_THROW(WriteTextFile(folder.File("Animals.hsc"), {"Bob"})) << "not \"File not found\" from the removed file";
    }
    ASSERT_TRUE(calls.cleanedUp);
    EXPECT_EQ(folder.Read("Animals.hsc"), "Bob\r\n");
    EXPECT_EQ(TemporaryNamesIn(folder.path()), std::vector<std::string>{});
}

// The first temporary names the save draws are taken, as by another game's files of the same
// name: each is answered EEXIST, as an exclusive creation of a taken name is.
class TemporaryNamesTaken : public SystemCalls {
public:
    explicit TemporaryNamesTaken(int taken) : taken_(taken) {}
    int Open(const char* path, int flags, mode_t mode) override
    {
        if ((flags & O_EXCL) && refused < taken_) {
            ++refused;
            errno = EEXIST;
            return -1;
        }
        return SystemCalls::Open(path, flags, mode);
    }
    int refused = 0;

private:
    int taken_;
};

TEST(TemporaryFilesTest, ASaveWhoseTemporaryNameIsTakenDrawsAnotherName)
{
    for (const bool tableExists : {false, true}) {
        TempFolder folder;
        if (tableExists) folder.Write("Animals.hsc", "Ann\r\n");
        struct stat before {};
        stat(folder.File("Animals.hsc").c_str(), &before);
        TemporaryNamesTaken calls(3);
        {
            const ScopedSystemCalls scoped(calls);
            EXPECT_NO_THROW(WriteTextFile(folder.File("Animals.hsc"), {"Bob"})) << tableExists;
        }
        EXPECT_EQ(calls.refused, 3) << tableExists;
        EXPECT_EQ(folder.Read("Animals.hsc"), "Bob\r\n") << tableExists;
        // Replaced by a rename, not rewritten in place as where no temporary file can be made.
        struct stat after {};
        stat(folder.File("Animals.hsc").c_str(), &after);
        if (tableExists) {
            EXPECT_NE(after.st_ino, before.st_ino);
        }
        EXPECT_EQ(TemporaryNamesIn(folder.path()), std::vector<std::string>{}) << tableExists;
    }
}

// The temporary file's own lock, or its status check, fails with an error (not a file system
// that cannot lock): the save cannot use the file, and removes it at once.
class TemporaryFileChecksFail : public SystemCalls {
public:
    TemporaryFileChecksFail(bool lockFails, int err) : lockFails_(lockFails), err_(err) {}
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::Open(path, flags, mode);
        if (flags & O_EXCL) temporary_ = fd;
        return fd;
    }
    int Close(int fd) override
    {
        if (fd == temporary_) temporary_ = -1;
        return SystemCalls::Close(fd);
    }
    int Flock(int fd, int operation) override { return fd == temporary_ && lockFails_ ? Fail() : SystemCalls::Flock(fd, operation); }
    int Fstat(int fd, struct stat* info) override
    {
        return fd == temporary_ && !lockFails_ ? Fail() : SystemCalls::Fstat(fd, info);
    }

private:
    int Fail() const
    {
        errno = err_;
        return -1;
    }
    bool lockFails_;
    int err_;
    int temporary_ = -1;
};

TEST(TemporaryFilesTest, ATemporaryFileWhoseLockOrStatusCheckFailsIsRemovedAtOnce)
{
    struct Case {
        const char* what;
        bool lockFails;
        int err;
    };
    for (const Case& c : {Case{"the lock fails with EIO", true, EIO}, Case{"the lock is interrupted", true, EINTR},
                          Case{"the lock finds no memory", true, ENOMEM}, Case{"the status check fails", false, EIO}}) {
        for (const bool tableExists : {false, true}) {
            const std::string context = std::string(c.what) + (tableExists ? ", over a table" : ", a first table");
            TempFolder folder;
            if (tableExists) folder.Write("Animals.hsc", "Ann\r\n");
            TemporaryFileChecksFail calls(c.lockFails, c.err);
            bool reported = false;
            {
                const ScopedSystemCalls scoped(calls);
                try {
                    WriteTextFile(folder.File("Animals.hsc"), {"Bob"});
                } catch (const IoError&) {
                    reported = true;
                }
            }
            EXPECT_EQ(TemporaryNamesIn(folder.path()), std::vector<std::string>{}) << context;
            // An existing table is rewritten in place, as where no temporary file can be made.
            EXPECT_EQ(reported, !tableExists) << context;
            EXPECT_EQ(folder.Exists("Animals.hsc") ? folder.Read("Animals.hsc") : "", tableExists ? "Bob\r\n" : "") << context;
        }
    }
}

// Crashes a save at each of its system calls in turn; returns, for each crash point, how many
// temporary files it left (before any clean-up).
std::vector<std::size_t> TemporaryFilesLeftByEachCrash()
{
    std::vector<std::size_t> left;
    for (int failAt = 1;; ++failAt) {
        TempFolder folder;
        folder.Write("Animals.hsc", "Ann\r\n");
        const std::string outcome = testing::RunInChild([&] {
            testing::FaultySystemCalls calls(failAt, testing::Fault::Crash);
            const ScopedSystemCalls scoped(calls);
            WriteTextFile(folder.File("Animals.hsc"), {"Bob"});
            return std::string("saved");
        });
        left.push_back(TemporaryNamesIn(folder.path()).size());
        // The next start removes whatever the crash left.
        RemoveLeftoverTemporaryFiles(folder.path());
        EXPECT_EQ(TemporaryNamesIn(folder.path()), std::vector<std::string>{}) << "crash at call " << failAt;
        const std::string bytes = folder.Read("Animals.hsc");
        EXPECT_TRUE(bytes == "Ann\r\n" || bytes == "Bob\r\n") << "crash at call " << failAt;
        if (outcome == "saved") break;
    }
    return left;
}

TEST(TemporaryFilesTest, ACrashLeavesAtMostOneTemporaryFileWhichTheNextStartRemoves)
{
    const std::vector<std::size_t> left = TemporaryFilesLeftByEachCrash();
    EXPECT_LE(*std::max_element(left.begin(), left.end()), 1u) << ::testing::PrintToString(left);
    EXPECT_NE(std::find(left.begin(), left.end(), 1u), left.end()) << "a crash after the file's creation leaves it";
}

}  // namespace
}  // namespace tarvolin
