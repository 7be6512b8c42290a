// The faults a careful tester found in the game's files, each as a row: what is set
// up, what the game does, the text it reports, and that no file changed that should
// not. Rows needing a limit, a lost privilege or a possible hang run in a child.
#include "files/Errors.h"
#include "files/LineReader.h"
#include "files/SystemCalls.h"
#include "files/TextFile.h"
#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "FifoAndSocket.h"
#include "TempFolder.h"
#include "FormattedLines.h"

#include <gtest/gtest.h>

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace tarvolin {
namespace {

using testing::ChildSettings;
using testing::MakeFifo;
using testing::MakeSocket;
using testing::TempFolder;

// Two rows of three lines each, 20 characters without their line ends. The rows that expect an
// untouched table compare against these bytes.
const std::string OldTable = FormatLines({"Ann", "1500", "12", "Nobody", "1000", "0"});  // 34 bytes

// Each row has 11 + 4 + 1 = 16 characters, so ten rows hold 160 before any line ends. That is past
// the 100-byte file-size limit used below, so a save of this table must run into it.
std::vector<std::string> BigTable()
{
    std::vector<std::string> lines;
    for (int row = 0; row < 10; ++row) lines.insert(lines.end(), {"Bartholomew", "1200", "3"});
    return lines;  // 200 bytes on disk
}

// What the folder holds: name -> bytes, or a mark for what is not a regular file.
std::map<std::string, std::string> Snapshot(const TempFolder& folder)
{
    // Keyed by name, so the order in which readdir returns the entries does not matter when two
    // snapshots are compared.
    std::map<std::string, std::string> files;
    DIR* directory = opendir(folder.path().c_str());
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        lstat(folder.File(name).c_str(), &info);
        // The type comes from lstat, so a symbolic link is marked rather than followed. FIFOs must
        // be marked too: opening one to read could block the test until a writer came.
        files[name] = S_ISREG(info.st_mode) ? folder.Read(name) : "<not a regular file>";
    }
    closedir(directory);
    return files;
}

// Turns an action into text: the IoError's message, or "ok" when nothing was thrown. A plain
// string can be handed back from a child process, which an exception cannot. Exceptions of other
// types pass through.
std::string Outcome(const std::function<void()>& action)
{
    try {
        action();
    } catch (const IoError& error) {
        return error.what();
    }
    return "ok";
}

std::string Save(const TempFolder& folder, const std::string& name, const std::vector<std::string>& lines)
{
    return Outcome([&] { WriteTextFile(folder.File(name), lines); });
}

// Gives the first line in quotes on success, or the error text. Where a row expects a refusal, a
// wrongly successful read therefore shows what was read.
std::string FirstLineOf(const std::string& path)
{
    std::string line;
    const std::string outcome = Outcome([&] {
        TextFileReader reader(path);
        line = reader.ReadLine();
        // Closing belongs to the action, so an error reported only by Close also becomes the
        // outcome.
        reader.Close();
    });
    return outcome == "ok" ? "read '" + line + "'" : outcome;
}

// A device inside the test's own folder, so that a slip in the checks can only ever
// replace that. Root makes a real node like /dev/null; an ordinary user, who may not,
// gets a regular file that the calls below describe as that device.
void MakeDevice(const TempFolder& folder, const std::string& name)
{
    struct statvfs mount {};
    // A file system mounted with ST_NODEV refuses to open device nodes, so a real node there would
    // give an access error whatever the game's own checks did.
    const bool devicesWork = statvfs(folder.path().c_str(), &mount) == 0 && !(mount.f_flag & ST_NODEV);
    // If mknod fails even for root, control falls through to the regular file below.
    if (geteuid() == 0 && devicesWork && mknod(folder.File(name).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return;
    folder.Write(name, "the bytes of a device");
}

// Makes one regular file look like a character device to the three stat calls. The other calls
// still reach the real file, so a write that slipped past the checks would change its bytes.
// Snapshot calls lstat directly, sees a regular file and would show that change.
class DeviceLookingCalls : public SystemCalls {
public:
    explicit DeviceLookingCalls(std::string path) : path_(std::move(path)) {}
    int Stat(const char* path, struct stat* info) override { return Described(SystemCalls::Stat(path, info), info); }
    int Lstat(const char* path, struct stat* info) override
    {
        return Described(SystemCalls::Lstat(path, info), info);
    }
    int Fstat(int fd, struct stat* info) override { return Described(SystemCalls::Fstat(fd, info), info); }

private:
    // Recognises the file by what it is, not by the path asked for, so it is also found through a
    // descriptor. The calls name SystemCalls:: explicitly because a plain Stat would enter the
    // override and recurse without end.
    int Described(int result, struct stat* info)
    {
        struct stat device {};
        // An inode number is unique only within one file system, so the device number must match
        // too. After a failed call, info holds nothing to compare, hence the check of result
        // first.
        if (result == 0 && SystemCalls::Stat(path_.c_str(), &device) == 0 && info->st_ino == device.st_ino &&
            info->st_dev == device.st_dev) {
            info->st_mode = S_IFCHR | 0666;
            info->st_rdev = makedev(1, 3);
        }
        return result;
    }
    std::string path_;
};

// Saves over the device MakeDevice left, as whichever kind it is.
std::string SaveOverDevice(const TempFolder& folder, const std::string& name)
{
    const std::string path = folder.File(name);
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode)) return Outcome([&] { WriteTextFile(path, BigTable()); });
    // Declared before the scope object that uses it, so it is destroyed after it.
    DeviceLookingCalls calls(path);
    const ScopedSystemCalls described(calls);
    return Outcome([&] { WriteTextFile(path, BigTable()); });
}

// One row: setUp prepares a fresh folder in the test process, then action runs there or in a child
// and returns the text compared with expected.
struct FaultCase {
    const char* name;
    std::function<void(const TempFolder&)> setUp;
    std::function<std::string(const TempFolder&)> action;
    std::string expected;
    ChildSettings child;
    // Files the action is meant to change, with their bytes afterwards.
    std::map<std::string, std::string> changed = {};
};

// The zero is a marker, not a limit: the test below runs such a row without a child. Use it only
// for actions that cannot hang and need no changed limits or privileges.
const ChildSettings InProcess{.timeoutSeconds = 0};

std::vector<FaultCase> FaultCases()
{
    const auto tableOnly = [](const TempFolder& f) { f.Write("Animals.hsc", OldTable); };
    const auto readOnlyFolder = [](const TempFolder& f) {
        f.Write("Animals.hsc", OldTable);
        // chmod is not subject to the umask, and 0666 lets accounts other than the owner write, so
        // the table stays writable for the child's user.
        chmod(f.File("Animals.hsc").c_str(), 0666);
        // Without write permission on the folder no new file can be made in it, which leaves
        // rewriting the table in place as the only way to save.
        chmod(f.path().c_str(), 0555);
    };
    const auto saveBigTable = [](const TempFolder& f) { return Save(f, "Animals.hsc", BigTable()); };
    const ChildSettings sizeLimit{.fileSizeLimit = 100};
    const ChildSettings ordinaryUser{.asOrdinaryUser = true};
    // Rows may leave out the last field, and then no file may change. Rows with {} run in a child
    // with its default settings, because opening a FIFO or reading an endless device could
    // otherwise hang the whole test.
    return {
        {"a file-size limit fails the save and leaves the table whole", tableOnly, saveBigTable, "I/O error 27", sizeLimit},
        {"a file-size limit fails the first table and leaves no file", [](const TempFolder&) {}, saveBigTable,
         "I/O error 27", sizeLimit},
        {"a file-size limit in a read-only folder fails the in-place save and keeps the old bytes", readOnlyFolder,
         saveBigTable, "I/O error 27", {.asOrdinaryUser = true, .fileSizeLimit = 100}},
        {"a read-only folder with a writable table saves in place", readOnlyFolder, saveBigTable, "ok", ordinaryUser,
         {{"Animals.hsc", FormatLines(BigTable())}}},
        {"a read-only folder without a table cannot make one",
         [](const TempFolder& f) { chmod(f.path().c_str(), 0555); }, saveBigTable, "File access denied", ordinaryUser},
        {"a full folder without a table cannot make one", [](const TempFolder&) {},
         [](const TempFolder& f) {
             // Starting at call 1, each call that needs space fails with ENOSPC, which is 28 on
             // Linux, while calls such as stat still work.
             testing::FaultySystemCalls full(1, testing::Fault::NoSpace);
             const ScopedSystemCalls scoped(full);
             return Save(f, "Animals.hsc", BigTable());
         },
         "I/O error 28", InProcess},
        {"a read-only table stays untouched",
         [](const TempFolder& f) {
             f.Write("Animals.hsc", OldTable);
             chmod(f.File("Animals.hsc").c_str(), 0444);
             // Replacing a file by rename needs write permission only on the folder. With the
             // folder open to everyone, the refusal has to come from the table's own read-only
             // mode.
             chmod(f.path().c_str(), 0777);
         },
         saveBigTable, "File access denied", ordinaryUser},
        {"a missing folder on the path, saving", tableOnly,
         [](const TempFolder& f) { return Save(f, "missing/Animals.hsc", BigTable()); }, "Invalid filename", InProcess},
        {"a missing folder on the path, reading", tableOnly,
         [](const TempFolder& f) { return FirstLineOf(f.File("missing/list.hwl")); }, "Invalid filename", InProcess},
        {"too many open files, reading", tableOnly,
         [](const TempFolder& f) { return FirstLineOf(f.File("Animals.hsc")); }, "Too many open files",
         {.noFreeDescriptors = true}},
        {"too many open files, saving", tableOnly, saveBigTable, "Too many open files", {.noFreeDescriptors = true}},
        {"a FIFO as the settings file is refused at once",
         [](const TempFolder& f) { MakeFifo(f, "Tarvolin.ini"); },
         [](const TempFolder& f) { return FirstLineOf(f.File("Tarvolin.ini")); }, "File access denied", {}},
        {"a FIFO as the table is not written to",
         [](const TempFolder& f) { MakeFifo(f, "Animals.hsc"); }, saveBigTable, "File access denied", {}},
        {"a socket as the list is refused",
         [](const TempFolder& f) { MakeSocket(f, "s.hwl"); },
         [](const TempFolder& f) { return FirstLineOf(f.File("s.hwl")); }, "File access denied", {}},
        {"a device as the list is refused", [](const TempFolder&) {},
         [](const TempFolder&) { return FirstLineOf("/dev/zero"); }, "File access denied", {}},
        {"a device is never written", [](const TempFolder& f) { MakeDevice(f, "null"); },
         [](const TempFolder& f) { return SaveOverDevice(f, "null"); }, "File access denied", {}},
        {"a folder as the list", [](const TempFolder& f) { mkdir(f.File("dir.hwl").c_str(), 0777); },
         [](const TempFolder& f) { return FirstLineOf(f.File("dir.hwl")); }, "File access denied", InProcess},
        {"a list deleted before it is read", [](const TempFolder&) {},
         [](const TempFolder& f) { return FirstLineOf(f.File("gone.hwl")); }, "File not found", InProcess},
        {"a list made unreadable before it is read",
         [](const TempFolder& f) {
             f.Write("list.hwl", "Animals\r\nHWL\r\n1\r\nCAT\r\n");
             chmod(f.File("list.hwl").c_str(), 0);
             // The child's user must be able to enter the folder, so that the error is due to the
             // list's mode 0 and not to the folder.
             chmod(f.path().c_str(), 0777);
         },
         [](const TempFolder& f) { return FirstLineOf(f.File("list.hwl")); }, "File access denied", ordinaryUser},
        {"a path line longer than the system's path limit names no file", [](const TempFolder&) {},
         [](const TempFolder& f) { return FirstLineOf(f.path() + "/" + std::string(PATH_MAX + 10, 'a')); },
         "Invalid filename", InProcess},
        {"a path with a NUL byte is not cut to another path", tableOnly,
         [](const TempFolder& f) { return FirstLineOf(f.File("Animals.hsc") + std::string(1, '\0') + "x"); },
         "Invalid filename", InProcess},
    };
}

TEST(FileFaultsTest, EachFaultIsReportedWithItsTextAndChangesNoFile)
{
    for (const auto& c : FaultCases()) {
        TempFolder folder;
        c.setUp(folder);
        // Taken after setUp and before the action, so only the action's own changes can make a
        // difference.
        auto expectedFiles = Snapshot(folder);
        for (const auto& [name, bytes] : c.changed) expectedFiles[name] = bytes;

        const bool inProcess = c.child.timeoutSeconds == 0;
        const std::string outcome = inProcess ? c.action(folder) : testing::RunInChild([&] { return c.action(folder); }, c.child);
        EXPECT_EQ(outcome, c.expected) << c.name;
        // The whole folder is compared, so a leftover temporary file fails the row just as altered
        // bytes do.
        EXPECT_EQ(Snapshot(folder), expectedFiles) << c.name << ": the folder changed";
    }
}

// A folder the player may write and enter but not list can be neither opened for its lock nor
// synced: the save replaces the table all the same, and says nothing.
TEST(FileFaultsTest, ASaveInAFolderThePlayerMayWriteButNotListReplacesTheTableAndReportsSuccess)
{
    TempFolder folder;
    folder.Write("Animals.hsc", OldTable);
    chmod(folder.File("Animals.hsc").c_str(), 0666);
    // 0333 grants writing and entering but not reading, so opening the folder itself fails while
    // files in it can still be created and renamed.
    chmod(folder.path().c_str(), 0333);
    const std::string outcome = testing::RunUnprivileged([&] { return Save(folder, "Animals.hsc", BigTable()); });
    // Must come before Snapshot, which needs read permission to list the folder.
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(outcome, "ok");
    const std::map<std::string, std::string> replaced = {{"Animals.hsc", FormatLines(BigTable())}};
    EXPECT_EQ(Snapshot(folder), replaced);
}

TEST(FileFaultsTest, AHundredMegabyteLineIsReadInBoundedMemory)
{
    TempFolder folder;
    const off_t size = 100 * 1024 * 1024;
    {
        // A sparse file: a single line of NUL bytes that costs no disk space.
        const int fd = open(folder.File("huge.hwl").c_str(), O_WRONLY | O_CREAT, 0666);
        // Extending the file leaves a hole that reads as 104857600 NUL bytes.
        ASSERT_EQ(ftruncate(fd, size), 0);
        // Written at offset size, these 2 + 3 + 2 = 7 bytes end the huge line and add a second
        // one.
        ASSERT_EQ(pwrite(fd, "\r\nHWL\r\n", 7, size), 7);
        close(fd);
    }
    TextFileReader reader(folder.File("huge.hwl"));
    const std::string name = reader.ReadLine();
    EXPECT_EQ(name.size(), DefaultLineLimit);
    // Compared inside EXPECT_TRUE so that a failure does not print two long strings of NUL bytes.
    EXPECT_TRUE(name == std::string(DefaultLineLimit, '\0'));
    // Shows that the reader skipped the rest of the overlong line: otherwise this call would
    // return more NUL bytes.
    EXPECT_EQ(reader.ReadLine(), "HWL");
    reader.Close();
}

}  // namespace
}  // namespace tarvolin
