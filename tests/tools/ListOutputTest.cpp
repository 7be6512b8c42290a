// The maker's output: a killed maker leaves nothing the next run does not clear, and it
// holds the game's folder lock only around its clean-up and its final rename.
#include "tools/wordlist/ListOutput.h"

#include "files/LineReader.h"
#include "files/SystemCalls.h"
#include "tests/core/FaultySystemCalls.h"
#include "tests/core/TempFolder.h"
#include "tests/core/FormattedLines.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace tarvolin {
namespace {

using testing::TempFolder;

// The third line is the number of words after it, so "CAT" and 3 give six lines.
std::vector<std::string> ListLines(const std::string& word, int count)
{
    std::vector<std::string> lines = {"Animals", "HWL", std::to_string(count)};
    for (int i = 0; i < count; ++i) lines.push_back(word);
    return lines;
}

// Sorted because a directory iterator gives names in no set order, and the tests compare whole
// lists.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteListFile, AMakerKilledMidWriteLeavesNothingAfterTheNextRun)
{
    const auto oldList = ListLines("CAT", 3);
    const auto newList = ListLines("DOG", 20000);
    for (const bool noUnnamedFiles : {false, true}) {
        // The number of system calls is not known beforehand, so failAt grows until it lies past
        // the last call and the child returns "written". Each round gets a new folder, so nothing
        // left by one kill reaches the next.
        for (int failAt = 1;; ++failAt) {
            TempFolder folder;
            folder.Write("animals.hwl", FormatLines(oldList));
            const std::string outcome = testing::RunInChild([&] {
                testing::FaultySystemCalls calls(failAt, testing::Fault::Crash);
                calls.noUnnamedFiles = noUnnamedFiles;
                const ScopedSystemCalls scoped(calls);
                WriteListFile(folder.File("animals.hwl"), LinesOf(newList));
                return std::string("written");
            });
            const std::string context = (noUnnamedFiles ? "named, " : "unnamed, ") + std::string("killed at call ") + std::to_string(failAt);
            const std::string bytes = folder.Read("animals.hwl");
            // A kill before the rename leaves the old list and one after it the new list; a
            // mixture or a part of either fails.
            EXPECT_TRUE(bytes == FormatLines(oldList) || bytes == FormatLines(newList)) << context;

            // The next run, for another list in the same folder.
            WriteListFile(folder.File("jobs.hwl"), LinesOf(ListLines("COOK", 1)));
            // Exact names, so a temporary file left by the killed child fails here even though the
            // second run wrote a different list.
            EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"animals.hwl", "jobs.hwl"})) << context;
            if (outcome == "written") break;
        }
    }
}

// Tells whether the folder lock is held at each write and at the rename.
class LockWatchingCalls : public SystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::Open(path, flags, mode);
        // O_TMPFILE contains the O_DIRECTORY bit, so its whole mask is compared; otherwise the
        // open of an unnamed file would be taken for the folder's.
        if ((flags & O_DIRECTORY) && (flags & O_TMPFILE) != O_TMPFILE) folderFd = fd;
        return fd;
    }
    int Flock(int fd, int operation) override
    {
        // Counts any operation on the folder's descriptor as taking the lock; held then lasts
        // until that descriptor is closed.
        if (fd == folderFd) ++locks, held = true;
        return SystemCalls::Flock(fd, operation);
    }
    int Close(int fd) override
    {
        // The number is forgotten because the system may give it to the next file opened, whose
        // calls would then pass for the folder's.
        if (fd == folderFd) held = false, folderFd = -1;
        return SystemCalls::Close(fd);
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        writesUnderLock += held;
        ++writes;
        return SystemCalls::Pwrite(fd, buffer, size, offset);
    }
    int Rename(const char* from, const char* to) override
    {
        renamedUnderLock = held;
        return SystemCalls::Rename(from, to);
    }

    int folderFd = -1;
    bool held = false;
    int locks = 0;
    int writes = 0;
    int writesUnderLock = 0;
    bool renamedUnderLock = false;
};

TEST(WriteListFile, HoldsTheFolderLockForTheCleanUpAndTheRenameButNeverWhileItWrites)
{
    TempFolder folder;
    LockWatchingCalls calls;
    {
        const ScopedSystemCalls scoped(calls);
        WriteListFile(folder.File("animals.hwl"), LinesOf(ListLines("DOG", 5000)));
    }
    // A single lock kept from clean-up to rename would count 1 here.
    EXPECT_EQ(calls.locks, 2) << "the clean-up and the rename";
    // Without a write seen, the zero expected next would prove nothing.
    EXPECT_GT(calls.writes, 0);
    EXPECT_EQ(calls.writesUnderLock, 0);
    // Set only in Rename, so this also shows that a rename took place.
    EXPECT_TRUE(calls.renamedUnderLock);
    EXPECT_EQ(folder.Read("animals.hwl"), FormatLines(ListLines("DOG", 5000)));
}

}  // namespace
}  // namespace tarvolin
