// POSIX implementations of the file-system operations.
#include "files/FileSystem.h"

#include "files/Errors.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarvolin {

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) throw IoErrorFromErrno(errno, ".");
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

void ChangeDirectory(const std::string& path)
{
    if (chdir(path.c_str()) != 0) {
        const int err = errno;
        // A folder that is missing is reported as a bad name, not as a missing file.
        throw err == ENOENT ? IoError(3, "Invalid filename") : IoErrorFromErrno(err, path);
    }
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string ParentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool FolderExists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name.front() == '/') return name;
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace tarvolin
