// The launcher's player folder: where it is, how it is made, and which sample lists go in.
#include "tools/launcher/PlayerFolder.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"
#include "files/TemporaryFile.h"
#include "tests/core/FaultySystemCalls.h"
#include "tests/core/FifoAndSocket.h"
#include "tests/core/TempFolder.h"
#include "tests/tools/CaseName.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin {
namespace {

using testing::TempFolder;
using Names = std::vector<std::string>;

struct FolderCase {
    const char* what;
    const char* xdgDataHome;
    const char* home;
    std::string folder;
};
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.what; }

class PlayerFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PlayerFolderChoice, FollowsTheBaseDirectoryRules)
{
    const FolderCase& c = GetParam();
    EXPECT_EQ(PlayerFolder(c.xdgDataHome, c.home), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFolderChoice,
    // The data home is XDG_DATA_HOME, the home HOME.
    ::testing::Values(FolderCase{"the data home is the base", "/data", "/home/ann", "/data/tarvolin"},
                      FolderCase{"a slash ending the data home is not doubled", "/data/", "/home/ann", "/data/tarvolin"},
                      FolderCase{"without a data home the base is under the home", nullptr, "/home/ann",
                                 "/home/ann/.local/share/tarvolin"},
                      FolderCase{"an empty data home counts as none", "", "/home/ann",
                                 "/home/ann/.local/share/tarvolin"},
                      FolderCase{"a relative data home is ignored", "data", "/home/ann",
                                 "/home/ann/.local/share/tarvolin"},
                      FolderCase{"an empty home gives no folder", nullptr, "", ""},
                      FolderCase{"no home gives no folder", nullptr, nullptr, ""}),
    testing::NamedByWhat());

TEST(MakeFolders, MakesEveryMissingFolderForThePlayerOnlyAndAcceptsOneThatExists)
{
    TempFolder temp;
    const std::string folder = temp.File("a/b/tarvolin");
    MakeFolders(folder);
    MakeFolders(folder);
    for (const std::string& made : {temp.File("a"), temp.File("a/b"), folder}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST(MakeFolders, AFileInTheWayIsAnError)
{
    TempFolder temp;
    temp.Write("a", "not a folder");
    EXPECT_THROW(MakeFolders(temp.File("a/tarvolin")), IoError);
    EXPECT_THROW(MakeFolders(temp.File("a")), IoError);
}

// A samples folder with two lists and a file that is no list.
void WriteSamples(const TempFolder& temp)
{
    temp.Write("samples/animals.hwl", "Animals\r\nHWL\r\n1\r\nCAT\r\n");
    temp.Write("samples/jobs.hwl", "Jobs\r\nHWL\r\n1\r\nCOOK\r\n");
    temp.Write("samples/README", "not a list");
    std::filesystem::create_directories(temp.File("player"));
}

TEST(CopyMissingSampleLists, CopiesOnlyTheListsThatAreMissing)
{
    TempFolder temp;
    WriteSamples(temp);
    temp.Write("player/animals.hwl", "My own animals");
    // A link to nowhere is the player's too: nothing is written through it or over it.
    std::filesystem::create_symlink(temp.File("gone.hwl"), temp.File("player/jobs.hwl"));
    SampleListCopy copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    EXPECT_EQ(copy.copied, Names{});
    EXPECT_EQ(temp.Read("player/animals.hwl"), "My own animals");
    EXPECT_FALSE(temp.Exists("gone.hwl"));

    std::filesystem::remove(temp.File("player/jobs.hwl"));
    copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    EXPECT_EQ(copy.copied, Names{"jobs.hwl"});
    EXPECT_EQ(copy.problems, Names{});
    EXPECT_EQ(temp.Read("player/jobs.hwl"), temp.Read("samples/jobs.hwl"));
    EXPECT_FALSE(temp.Exists("player/README"));
}

TEST(CopyMissingSampleLists, GivesThePlayerTheEnglishListsAndThoseOfTheirLanguageOnly)
{
    TempFolder temp;
    WriteSamples(temp);
    for (const char* name : {"animals.de.hwl", "animals.fr.hwl", "animals.nl.hwl", "my.list.hwl"})
        temp.Write(std::string("samples/") + name, "Tiere\r\nHWL\r\n1\r\nKATZE\r\n");
    EXPECT_EQ(CopyMissingSampleLists(temp.File("samples"), temp.File("player"), "de").copied,
              (Names{"animals.de.hwl", "animals.hwl", "jobs.hwl", "my.list.hwl"}));
    std::filesystem::remove_all(temp.File("player"));
    std::filesystem::create_directories(temp.File("player"));
    EXPECT_EQ(CopyMissingSampleLists(temp.File("samples"), temp.File("player"), "").copied,
              (Names{"animals.hwl", "jobs.hwl", "my.list.hwl"}));
}

TEST(CopyMissingSampleLists, AMissingSamplesFolderCopiesNothing)
{
    TempFolder temp;
    EXPECT_EQ(CopyMissingSampleLists(temp.File("none"), temp.path()).copied, Names{});
}

TEST(CopyMissingSampleLists, AListThatCannotBeCopiedIsReportedAndTheRestAreCopied)
{
    TempFolder temp;
    WriteSamples(temp);
    // Unreadable to anyone but root, which the copy does not run as.
    std::filesystem::permissions(temp.File("samples/animals.hwl"), std::filesystem::perms::none);
    std::filesystem::permissions(temp.File("player"), std::filesystem::perms::all);
    std::filesystem::permissions(temp.path(), std::filesystem::perms::all);
    const std::string outcome = testing::RunUnprivileged([&] {
        const SampleListCopy copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
        std::string text;
        for (const std::string& name : copy.copied) text += "copied " + name + ";";
        for (const std::string& problem : copy.problems) text += problem + ";";
        return text;
    });
    EXPECT_EQ(outcome, "copied jobs.hwl;animals.hwl: File access denied;");
    EXPECT_FALSE(temp.Exists("player/animals.hwl"));
}

// A disk that fills up in the middle of the first list copied: the first write moves
// some bytes, every later one fails.
class DiskFillingUp : public SystemCalls {
public:
    ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        if (full_) {
            errno = ENOSPC;
            return -1;
        }
        full_ = true;
        return SystemCalls::Pwrite(fd, buffer, size / 2, offset);
    }

private:
    bool full_ = false;
};

TEST(CopyMissingSampleLists, AListCutShortByAFullDiskIsNotKept)
{
    TempFolder temp;
    WriteSamples(temp);
    SampleListCopy copy;
    {
        DiskFillingUp calls;
        const ScopedSystemCalls full(calls);
        copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    }
    EXPECT_EQ(copy.copied, Names{});
    EXPECT_EQ(copy.problems, (Names{"animals.hwl: I/O error 28", "jobs.hwl: I/O error 28"}));
    // A half list kept would never be copied again, since the launcher copies only what is missing.
    EXPECT_TRUE(std::filesystem::is_empty(temp.File("player")));

    copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    EXPECT_EQ(copy.copied, (Names{"animals.hwl", "jobs.hwl"}));
    EXPECT_EQ(temp.Read("player/animals.hwl"), temp.Read("samples/animals.hwl"));
}

// A launcher killed at each of its system calls in turn, with and without unnamed files,
// then started again: no half list under a list's name at any point, and after the next
// start every list is whole and no temporary file is left.
TEST(CopyMissingSampleLists, ALauncherKilledMidCopyLeavesNoHalfListAndTheNextStartCopiesItWhole)
{
    for (const bool noUnnamedFiles : {false, true}) {
        for (int failAt = 1;; ++failAt) {
            TempFolder temp;
            WriteSamples(temp);
            // Bigger than one read, so the copy takes several writes.
            temp.Write("samples/animals.hwl", "Animals\r\nHWL\r\n1\r\n" + std::string(200000, 'A') + "\r\n");
            const std::string outcome = testing::RunInChild([&] {
                testing::FaultySystemCalls calls(failAt, testing::Fault::Crash);
                calls.noUnnamedFiles = noUnnamedFiles;
                const ScopedSystemCalls scoped(calls);
                CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
                return std::string("copied");
            });
            const std::string context = (noUnnamedFiles ? "named, " : "unnamed, ") + std::string("killed at call ") + std::to_string(failAt);
            for (const char* list : {"animals.hwl", "jobs.hwl"}) {
                const std::string name = std::string("player/") + list;
                if (temp.Exists(name)) {
                    EXPECT_EQ(temp.Read(name), temp.Read(std::string("samples/") + list)) << context;
                }
            }
            CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
            Names left;
            for (const auto& entry : std::filesystem::directory_iterator(temp.File("player")))
                left.push_back(entry.path().filename().string());
            std::sort(left.begin(), left.end());
            EXPECT_EQ(left, (Names{"animals.hwl", "jobs.hwl"})) << context;
            EXPECT_EQ(temp.Read("player/animals.hwl"), temp.Read("samples/animals.hwl")) << context;
            if (outcome == "copied") break;
        }
    }
}

// The names left in a folder, in order.
Names Listing(const std::string& folder)
{
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file system that refuses links with `linkError` and renames that never replace with
// `renameError` (0: allowed). `beforePlacing` runs with a list's name just before the copy
// is placed there by any way, for a player's file that appears between the look and the placing.
class RefusingFileSystem : public SystemCalls {
public:
    int linkError = 0;
    int renameError = 0;
    std::function<void(const std::string& list)> beforePlacing;

    int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags) override
    {
        if (Places(to) && linkError != 0) return Refuse(linkError);
        return SystemCalls::LinkAt(fromFolder, from, toFolder, to, flags);
    }
    int RenameNoReplace(const char* from, const char* to) override
    {
        if (Places(to) && renameError != 0) return Refuse(renameError);
        return SystemCalls::RenameNoReplace(from, to);
    }
    int Open(const char* path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) Places(path);
        return SystemCalls::Open(path, flags, mode);
    }

private:
    static int Refuse(int err)
    {
        errno = err;
        return -1;
    }
    // Whether `to` is a list's name; the player's file comes first, once.
    bool Places(const std::string& to)
    {
        if (!to.ends_with(".hwl")) return false;
        if (beforePlacing) std::exchange(beforePlacing, nullptr)(to);
        return true;
    }
};

struct PlacingCase {
    const char* what;
    int linkError;
    int renameError;
};
void PrintTo(const PlacingCase& c, std::ostream* out) { *out << c.what; }

// Every way a copy can get its name: the link, the rename where links are refused, and the new
// file made with O_EXCL where both are.
const PlacingCase PlacingCases[] = {
    {"by a link", 0, 0},
    {"where links are refused as vfat refuses them", EPERM, 0},
    {"where links are refused as a FUSE file system refuses them", EOPNOTSUPP, 0},
    {"where links are refused as by a file system without them", ENOSYS, 0},
    {"where a file may have one name only", EMLINK, 0},
    {"where links and renames without replacing are refused as SMB refuses them", EPERM, EINVAL},
    {"where links are refused and the kernel has no rename without replacing", EOPNOTSUPP, ENOSYS},
    {"where links are refused and renames without replacing are unsupported", EMLINK, EOPNOTSUPP},
};

class SampleListPlacing : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(SampleListPlacing, CopiesTheListsAndNeverReplacesAPlayersFile)
{
    const PlacingCase& c = GetParam();
    TempFolder temp;
    WriteSamples(temp);
    RefusingFileSystem calls;
    calls.linkError = c.linkError;
    calls.renameError = c.renameError;
    const ScopedSystemCalls scoped(calls);
    SampleListCopy copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    EXPECT_EQ(copy.copied, (Names{"animals.hwl", "jobs.hwl"}));
    EXPECT_EQ(copy.problems, Names{});
    EXPECT_EQ(temp.Read("player/animals.hwl"), temp.Read("samples/animals.hwl"));
    EXPECT_EQ(temp.Read("player/jobs.hwl"), temp.Read("samples/jobs.hwl"));
    EXPECT_EQ(Listing(temp.File("player")), (Names{"animals.hwl", "jobs.hwl"}));

    // The player's own list appears after the launcher looked and before it places its copy.
    std::filesystem::remove(temp.File("player/jobs.hwl"));
    const std::string mine = "My jobs\r\nHWL\r\n1\r\nSPY\r\n";
    calls.beforePlacing = [&](const std::string& list) { std::ofstream(list, std::ios::binary) << mine; };
    copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    EXPECT_EQ(copy.copied, Names{});
    EXPECT_EQ(copy.problems, Names{});
    EXPECT_EQ(temp.Read("player/jobs.hwl"), mine);
    EXPECT_EQ(Listing(temp.File("player")), (Names{"animals.hwl", "jobs.hwl"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SampleListPlacing, ::testing::ValuesIn(PlacingCases), testing::NamedByWhat());

// Where the list is copied into a new file under its name, a disk that fills up meanwhile:
// the name is not left holding half a list, unless the player's own file took it meanwhile.
class NewFileCutShort : public RefusingFileSystem {
public:
    std::function<void(const std::string& list)> whenFull;

    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = RefusingFileSystem::Open(path, flags, mode);
        if ((flags & O_EXCL) && std::string_view(path).ends_with(".hwl")) {
            list_ = fd;
            path_ = path;
        }
        return fd;
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        if (fd != list_ || offset == 0) return SystemCalls::Pwrite(fd, buffer, size / 2 + 1, offset);
        if (whenFull) whenFull(path_);
        errno = ENOSPC;
        return -1;
    }
    int Close(int fd) override
    {
        if (fd == list_) list_ = -1;
        return RefusingFileSystem::Close(fd);
    }

private:
    int list_ = -1;
    std::string path_;
};

TEST(CopyMissingSampleLists, AListCutShortInItsNewFileLosesTheNameUnlessThePlayersFileTookIt)
{
    TempFolder temp;
    WriteSamples(temp);
    NewFileCutShort calls;
    calls.linkError = EPERM;
    calls.renameError = EINVAL;
    SampleListCopy copy;
    {
        const ScopedSystemCalls scoped(calls);
        copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    }
    EXPECT_EQ(copy.copied, Names{});
    EXPECT_EQ(copy.problems, (Names{"animals.hwl: I/O error 28", "jobs.hwl: I/O error 28"}));
    EXPECT_EQ(Listing(temp.File("player")), Names{});

    const std::string mine = "My jobs\r\nHWL\r\n1\r\nSPY\r\n";
    calls.whenFull = [&](const std::string& list) {
        std::ofstream(temp.File("mine"), std::ios::binary) << mine;
        std::filesystem::rename(temp.File("mine"), list);
    };
    {
        const ScopedSystemCalls scoped(calls);
        copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
    }
    EXPECT_EQ(copy.problems, (Names{"animals.hwl: I/O error 28", "jobs.hwl: I/O error 28"}));
    EXPECT_EQ(temp.Read("player/animals.hwl"), mine);
    EXPECT_EQ(temp.Read("player/jobs.hwl"), mine);
}

struct ModeCase {
    const char* what;
    mode_t umask;
    mode_t mode;
};
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.what; }

class SampleListCopies : public ::testing::TestWithParam<ModeCase> {};

// In every way a copy can get its name: the lists of another language's name form go to that
// language's players only, and each copy gets the mode the umask leaves of a new file's.
TEST_P(SampleListCopies, GoToTheirLanguagesPlayersWithTheUmasksMode)
{
    const ModeCase& c = GetParam();
    TempFolder temp;
    WriteSamples(temp);
    for (const char* name : {"animals.en.de.hwl", "birds.en.fr.hwl", "fish.de.en.hwl"})
        temp.Write(std::string("samples/") + name, "Tiere\r\nHWL\r\n1\r\nKATZE\r\n");
    for (const PlacingCase& way : PlacingCases) {
        std::filesystem::remove_all(temp.File("player"));
        std::filesystem::create_directories(temp.File("player"));
        const std::string outcome = testing::RunInChild([&] {
            RefusingFileSystem calls;
            calls.linkError = way.linkError;
            calls.renameError = way.renameError;
            const ScopedSystemCalls scoped(calls);
            umask(c.umask);
            std::string text;
            for (const std::string& name : CopyMissingSampleLists(temp.File("samples"), temp.File("player"), "de").copied)
                text += name + ";";
            return text;
        });
        EXPECT_EQ(outcome, "animals.en.de.hwl;animals.hwl;fish.de.en.hwl;jobs.hwl;") << way.what;
        for (const std::string& name : Listing(temp.File("player"))) {
            struct stat info {};
            ASSERT_EQ(stat(temp.File("player/" + name).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.mode) << name << ", " << way.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Umasks, SampleListCopies,
                         ::testing::Values(ModeCase{"under a private umask", 077, 0600},
                                           ModeCase{"under the usual umask", 022, 0644}),
                         testing::NamedByWhat());

// Calls that say every path names a regular file, as when a FIFO or a link to a device takes a
// list's name after the launcher looked at it.
class LookSaysRegular : public SystemCalls {
public:
    int Stat(const char* path, struct stat* info) override
    {
        const int result = SystemCalls::Stat(path, info);
        if (result == 0) info->st_mode = S_IFREG | (info->st_mode & 07777);
        return result;
    }
};

// Copies in a child with a time limit, and a file-size limit that stops a copy of an endless
// source long before the disk is full; returns what was copied and the problems.
std::string CopiedInChild(const TempFolder& temp, SystemCalls* calls = nullptr,
                          const std::function<std::string()>& more = {})
{
    testing::ChildSettings settings;
    settings.timeoutSeconds = 5;
    settings.fileSizeLimit = 1 << 20;
    return testing::RunInChild([&] {
        std::optional<ScopedSystemCalls> scoped;
        if (calls) scoped.emplace(*calls);
        const SampleListCopy copy = CopyMissingSampleLists(temp.File("samples"), temp.File("player"));
        std::string text;
        for (const std::string& name : copy.copied) text += "copied " + name + ";";
        for (const std::string& problem : copy.problems) text += problem + ";";
        return more ? text + more() : text;
    }, settings);
}

TEST(CopyMissingSampleLists, AFifoOrALinkToADeviceAmongTheSamplesIsReportedWithoutWaitingOrFillingTheDisk)
{
    TempFolder temp;
    WriteSamples(temp);
    testing::MakeFifo(temp, "samples/pipe.hwl");
    std::filesystem::create_symlink("/dev/zero", temp.File("samples/zero.hwl"));
    LookSaysRegular changedAfterTheLook;
    for (SystemCalls* calls : {static_cast<SystemCalls*>(nullptr), static_cast<SystemCalls*>(&changedAfterTheLook)}) {
        std::filesystem::remove_all(temp.File("player"));
        std::filesystem::create_directories(temp.File("player"));
        EXPECT_EQ(CopiedInChild(temp, calls),
                  "copied animals.hwl;copied jobs.hwl;pipe.hwl: not a regular file;zero.hwl: not a regular file;")
            << (calls ? "changed after the look" : "as it stands");
        EXPECT_EQ(Listing(temp.File("player")), (Names{"animals.hwl", "jobs.hwl"}));
    }
}

TEST(CopyMissingSampleLists, AListLargerThanAnyListCanBeIsNotCopied)
{
    TempFolder temp;
    WriteSamples(temp);
    // Sparse: it takes no room on the disk.
    const std::string huge = temp.File("samples/huge.hwl");
    const int fd = open(huge.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(LargestSampleList + 1)), 0);
    close(fd);
    EXPECT_EQ(CopiedInChild(temp), "copied animals.hwl;copied jobs.hwl;huge.hwl: larger than any word list;");
    EXPECT_EQ(Listing(temp.File("player")), (Names{"animals.hwl", "jobs.hwl"}));
}

// The sample list animals.hwl with its size told as `told` and `holds` bytes to read; what is
// written of it is dropped, so that no test fills a disk.
class ListOfToldSize : public SystemCalls {
public:
    ListOfToldSize(std::uint64_t told, std::uint64_t holds) : told_(told), left_(holds) {}

    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = SystemCalls::Open(path, flags, mode);
        if (std::string_view(path).ends_with("samples/animals.hwl")) list_ = fd;
        else if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) copy_ = fd;
        return fd;
    }
    int Fstat(int fd, struct stat* info) override
    {
        const int result = SystemCalls::Fstat(fd, info);
        if (fd == list_) info->st_size = static_cast<off_t>(told_);
        return result;
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override
    {
        if (fd != list_) return SystemCalls::Read(fd, buffer, size);
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
        left_ -= count;
        return static_cast<ssize_t>(count);
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        if (fd != copy_) return SystemCalls::Pwrite(fd, buffer, size, offset);
        written_ = std::max(written_, static_cast<std::uint64_t>(offset) + size);
        return static_cast<ssize_t>(size);
    }
    int Close(int fd) override
    {
        if (fd == list_) list_ = -1;
        if (fd == copy_) copy_ = -1;
        return SystemCalls::Close(fd);
    }
    std::uint64_t written() const { return written_; }

private:
    std::uint64_t told_;
    std::uint64_t left_;
    int list_ = -1;
    int copy_ = -1;
    std::uint64_t written_ = 0;
};

struct SizeCase {
    const char* what;
    std::uint64_t told;
    std::uint64_t holds;
    std::string outcome;
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.what; }

class SampleListSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SampleListSize, IsHeldToTheLargestAListCanBe)
{
    const SizeCase& c = GetParam();
    TempFolder temp;
    WriteSamples(temp);
    ListOfToldSize calls(c.told, c.holds);
    EXPECT_EQ(CopiedInChild(temp, &calls, [&] { return "wrote " + std::to_string(calls.written()); }), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleListSize,
    ::testing::Values(SizeCase{"a list as large as a list can be is copied", LargestSampleList, LargestSampleList,
                               "copied animals.hwl;copied jobs.hwl;wrote " + std::to_string(LargestSampleList)},
                      SizeCase{"a list that holds more than its size told is stopped one byte past the largest", 0,
                               std::numeric_limits<std::uint64_t>::max(),
                               "copied jobs.hwl;animals.hwl: larger than any word list;wrote " +
                                   std::to_string(LargestSampleList + 1)}),
    testing::NamedByWhat());

}  // namespace
}  // namespace tarvolin
