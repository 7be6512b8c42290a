// The player's folder: choosing it, making it, and filling it with the sample lists.
#include "tools/launcher/PlayerFolder.h"

#include "files/Errors.h"
#include "files/Descriptor.h"
#include "files/FileSystem.h"
#include "files/SystemCalls.h"
#include "files/TemporaryFile.h"
#include "game/Language.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

namespace tarvolin {

namespace {

// Copies into a temporary file and links it to the name only once it is whole, so the name
// never holds half a list, even after a crash or a full disk. The link fails if the name
// exists, so the "never replace" promise holds even if the file appears meanwhile: false then.
bool CopyToNewFile(const std::string& from, const std::string& to)
{
    Descriptor in(System().Open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) throw IoErrorFromErrno(errno, from);
    TemporaryFile copy(ParentFolder(to));
    if (!copy.created()) throw IoErrorFromErrno(copy.error(), to);
    char buffer[64 * 1024];
    off_t offset = 0;
    for (ssize_t n; (n = System().Read(in.get(), buffer, sizeof buffer)) != 0;) {
        if (n < 0) throw IoErrorFromErrno(errno, from);
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = System().WriteAt(copy.fd(), buffer + done, static_cast<std::size_t>(n - done), offset);
            if (written < 0) throw IoErrorFromErrno(errno, to);
            done += written;
            offset += written;
        }
    }
    System().ChangeMode(copy.fd(), ModeForNewFile(0644));
    if (System().Sync(copy.fd()) != 0) throw IoErrorFromErrno(errno, to);
    if (!copy.LinkAs(to)) return false;
    copy.Close(to);
    return true;
}

bool Taken(const std::string& path)
{
    struct stat info {};
    return System().LinkStat(path.c_str(), &info) == 0;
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
        if (!folder.empty() && System().MakeFolder(folder.c_str(), 0700) != 0 && errno != EEXIST)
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
