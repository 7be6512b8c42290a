// The player's folder: choosing it, making it, and filling it with the sample lists.
#include "tools/launcher/PlayerFolder.h"

#include "files/Errors.h"
#include "files/Descriptor.h"
#include "files/FileCopy.h"
#include "files/FileSystem.h"
#include "files/SystemCalls.h"
#include "files/TemporaryFile.h"
#include "game/Language.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>

namespace tarvolin {

namespace {

constexpr const char* NotARegularFile = "not a regular file";
constexpr const char* LargerThanAnyList = "larger than any word list";

// What keeps a file of the samples folder from being copied, told on the terminal.
IoError NotAList(const char* why)
{
    return IoError(PlayerText(why));
}

// Opens a sample list, which only a regular file can be. The name is looked at before the
// open, since opening a device can act on it (a tape rewinds) and a FIFO waits for a writer;
// the descriptor is looked at again, in case the name changed in between, and O_NONBLOCK keeps
// that open from waiting. Symbolic links are followed: a distribution may keep the lists
// elsewhere and link them here.
Descriptor OpenSampleList(const std::string& path)
{
    struct stat info {};
    if (System().Stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) throw NotAList(NotARegularFile);
    Descriptor in(System().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) throw IoErrorFromErrno(errno, path);
    if (System().Fstat(in.get(), &info) != 0) throw IoErrorFromErrno(errno, path);
    if (!S_ISREG(info.st_mode)) throw NotAList(NotARegularFile);
    if (static_cast<std::uint64_t>(info.st_size) > LargestSampleList) throw NotAList(LargerThanAnyList);
    return in;
}

// Copies into a temporary file and gives it the name only once it is whole, so the name
// never holds half a list, even after a crash or a full disk. The naming fails if the name
// exists, so the "never replace" promise holds even if the file appears meanwhile: false then.
bool CopyToNewFile(const std::string& from, const std::string& to)
{
    const Descriptor in = OpenSampleList(from);
    TemporaryFile copy(ParentFolder(to));
    if (!copy.created()) throw IoErrorFromErrno(copy.error(), to);
    // A list that grows while it is copied is stopped at the bound too.
    if (CopyFileBytes(in.get(), from, copy.fd(), to, LargestSampleList) > LargestSampleList)
        throw NotAList(LargerThanAnyList);
    System().Fchmod(copy.fd(), ModeForNewFile(0644));
    if (System().Fsync(copy.fd()) != 0) throw IoErrorFromErrno(errno, to);
    if (!copy.LinkAs(to)) return false;
    copy.Close(to);
    return true;
}

bool Taken(const std::string& path)
{
    struct stat info {};
    return System().Lstat(path.c_str(), &info) == 0;
}

// A launcher killed between the link that gave a copy its name and the removal of the
// temporary name left that name behind as a second link to the list. The start-up clean-up
// keeps a second link, which could be a player's; this one is ours: a temporary name for the
// same file as one of the sample lists' names in the player's folder, that no running
// launcher holds locked. Removing it takes nothing from the list.
void RemoveSecondNamesOfCopies(const std::string& folder, const std::vector<std::string>& lists)
{
    RemoveFreeTemporaryFiles(folder, [&](const std::string&, const struct stat& held) {
        if (!S_ISREG(held.st_mode) || held.st_nlink != 2) return false;
        return std::ranges::any_of(lists, [&](const std::string& list) {
            struct stat named {};
            return System().Lstat(JoinPath(folder, list).c_str(), &named) == 0 && named.st_dev == held.st_dev &&
                   named.st_ino == held.st_ino;
        });
    });
}

}  // namespace

std::string PlayerFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && xdgDataHome[0] == '/') return JoinPath(xdgDataHome, "tarvolin");
    if (home && home[0] != '\0') return JoinPath(home, ".local/share/tarvolin");
    return {};
}

void MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!folder.empty() && System().Mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            throw IoErrorFromErrno(errno, folder);
        if (slash == std::string::npos) break;
    }
    if (!FolderExists(path)) throw IoErrorFromErrno(ENOTDIR, path);
}

bool SampleListIsFor(const std::string& name, const std::string& language)
{
    const std::string stem = name.substr(0, name.size() - std::string_view(".hwl").size());
    const std::size_t dot = stem.rfind('.');
    const std::string listLanguage = dot == std::string::npos ? std::string() : stem.substr(dot + 1);
    for (const char* code : TranslatedLanguages)
        if (listLanguage == code) return listLanguage == language;
    return true;
}

SampleListCopy CopyMissingSampleLists(const std::string& samples, const std::string& folder,
                                      const std::string& language)
{
    SampleListCopy result;
    // A launcher killed while it copied may have left a named temporary file.
    RemoveLeftoverTemporaryFiles(folder);
    std::vector<std::string> names;
    if (System().ListFolder(samples.c_str(), names) != 0) return result;
    std::erase_if(names, [&language](const std::string& name) {
        return name.size() <= 4 || !name.ends_with(".hwl") || !SampleListIsFor(name, language);
    });
    std::sort(names.begin(), names.end());
    RemoveSecondNamesOfCopies(folder, names);
    for (const std::string& name : names) {
        const std::string target = JoinPath(folder, name);
        if (Taken(target)) continue;
        try {
            if (CopyToNewFile(JoinPath(samples, name), target)) result.copied.push_back(name);
        } catch (const IoError& error) {
            result.problems.push_back(name + ": " + error.what());
        }
    }
    return result;
}

}  // namespace tarvolin
