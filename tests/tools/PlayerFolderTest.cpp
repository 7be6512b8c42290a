// The launcher's player folder: where it is, how it is made, and which sample lists go in.
#include "tools/launcher/PlayerFolder.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"
#include "tests/core/FaultySystemCalls.h"
#include "tests/core/TempFolder.h"
#include "tests/tools/CaseName.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    ssize_t WriteAt(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        if (full_) {
            errno = ENOSPC;
            return -1;
        }
        full_ = true;
        return SystemCalls::WriteAt(fd, buffer, size / 2, offset);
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

}  // namespace
}  // namespace tarvolin
