// Whose a saved file is and who may read it: a new file gets the mode the player's umask
// gives, and a replaced one keeps its mode, owner and group.
#include "files/HighScores.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin {
namespace {

using testing::TempFolder;

struct stat StatusOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

std::string ModeText(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

TEST(SaveOwnershipTest, NewSettingsAndHighScoreFilesGetTheModeTheUmaskGivesNeverMore)
{
    for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{077, 0600}, {022, 0644}, {027, 0640}}) {
        TempFolder folder;
        const std::string modes = testing::RunInChild([&] {
            umask(mask);
            WriteSettings(SettingsPath(folder.path()), {"a.hwl", "3"});
            HighScoreTable table;
            LoadHighScoreFile(folder.File("Animals.hsc"), table);
            return ModeText(StatusOf(SettingsPath(folder.path())).st_mode) + " " +
                   ModeText(StatusOf(folder.File("Animals.hsc")).st_mode);
        });
        EXPECT_EQ(modes, ModeText(mode) + " " + ModeText(mode)) << "umask " << ModeText(mask);
    }
}

// A player and a group they share a folder with, as root gives them to a child.
constexpr uid_t PlayerUid = 1000;
constexpr gid_t PlayerGid = 1000;
constexpr gid_t SharedGid = 4242;

// As root, both ways a file may belong to someone else than the one who saves it: a table in
// a folder a group shares, saved by a player of that group, stays the group's; the player's
// own file, saved by root, stays the player's. An ordinary user can give a file to no one
// else, so that run checks the mode and the owner of the player's own file.
TEST(SaveOwnershipTest, ASaveKeepsTheFilesOwnerAndGroupAsRootAndItsModeAndOwnerAsAnOrdinaryUser)
{
    TempFolder folder;
    folder.Write("Animals.hsc", "Ann\r\n");
    chmod(folder.File("Animals.hsc").c_str(), 0664);
    folder.Write("Tarvolin.ini", "a.hwl\r\n");
    chmod(folder.File("Tarvolin.ini").c_str(), 0640);
    const bool root = geteuid() == 0;
    const uid_t player = root ? PlayerUid : geteuid();
    const gid_t group = root ? SharedGid : getegid();
    if (root) {
        ASSERT_EQ(chown(folder.path().c_str(), 0, SharedGid), 0);
        ASSERT_EQ(chmod(folder.path().c_str(), 0775), 0);
        ASSERT_EQ(chown(folder.File("Animals.hsc").c_str(), PlayerUid, SharedGid), 0);
        ASSERT_EQ(chown(folder.File("Tarvolin.ini").c_str(), PlayerUid, PlayerGid), 0);
        const std::string outcome = testing::RunInChild([&] {
            const gid_t groups[] = {SharedGid};
            if (setgroups(1, groups) != 0 || setresgid(PlayerGid, PlayerGid, PlayerGid) != 0 ||
                setresuid(PlayerUid, PlayerUid, PlayerUid) != 0)
                return std::string("could not become the player");
            WriteTextFile(folder.File("Animals.hsc"), {"Bob"});
            return std::string("saved");
        });
        ASSERT_EQ(outcome, "saved");
    } else {
        WriteTextFile(folder.File("Animals.hsc"), {"Bob"});
    }
    WriteTextFile(folder.File("Tarvolin.ini"), {"b.hwl"});

    const struct stat table = StatusOf(folder.File("Animals.hsc"));
    EXPECT_EQ(folder.Read("Animals.hsc"), "Bob\r\n");
    EXPECT_EQ(ModeText(table.st_mode), "0664");
    EXPECT_EQ(table.st_uid, player);
    EXPECT_EQ(table.st_gid, group) << "the table stays the group's";
    const struct stat settings = StatusOf(folder.File("Tarvolin.ini"));
    EXPECT_EQ(folder.Read("Tarvolin.ini"), "b.hwl\r\n");
    EXPECT_EQ(ModeText(settings.st_mode), "0640");
    EXPECT_EQ(settings.st_uid, player) << "the player's file stays the player's";
    if (root) {
        EXPECT_EQ(settings.st_gid, PlayerGid);
    }
}

}  // namespace
}  // namespace tarvolin
