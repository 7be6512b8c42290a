// The player's folder: choosing it, making it, and filling it with the sample lists.
#include "tools/launcher/PlayerFolder.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tarvolin {

namespace {

// Closes a descriptor on every path out of a copy.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) System().Close(fd);
    }
};

// Writes a new file only: O_EXCL makes the "never replace" promise hold even if the
// file appears between the check and the copy.
void CopyToNewFile(const std::string& from, const std::string& to)
{
    Descriptor in{System().Open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) throw IoErrorFromErrno(errno, from);
    Descriptor out{System().Open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
    if (out.fd < 0) throw IoErrorFromErrno(errno, to);
    char buffer[64 * 1024];
    int err = 0;
    off_t offset = 0;
    for (ssize_t n; err == 0 && (n = System().Read(in.fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            err = errno;
        } else if (const ssize_t written = System().WriteAt(out.fd, buffer, static_cast<std::size_t>(n), offset);
                   written != n) {
            err = written < 0 ? errno : ENOSPC;
        } else {
            offset += n;
        }
    }
    const int closed = System().Close(out.fd);
    out.fd = -1;
    if (closed != 0 && err == 0) err = errno;
    if (err != 0) {
        System().Unlink(to.c_str());
        throw IoErrorFromErrno(err, to);
    }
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

SampleListCopy CopyMissingSampleLists(const std::string& samples, const std::string& folder)
{
    SampleListCopy result;
    std::vector<std::string> names;
    if (System().ListFolder(samples.c_str(), names) != 0) return result;
    std::erase_if(names, [](const std::string& name) { return name.size() <= 4 || !name.ends_with(".hwl"); });
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string target = JoinPath(folder, name);
        if (Taken(target)) continue;
        try {
            CopyToNewFile(JoinPath(samples, name), target);
            result.copied.push_back(name);
        } catch (const IoError& error) {
            result.problems.push_back(name + ": " + error.what());
        }
    }
    return result;
}

}  // namespace tarvolin
