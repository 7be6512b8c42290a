// POSIX implementations of the file-system operations.
#include "files/FileSystem.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"

#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace tarvolin {

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (System().Getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) throw IoErrorFromErrno(errno, ".");
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

void ChangeDirectory(const std::string& path)
{
    if (System().Chdir(path.c_str()) != 0) {
        const int err = errno;
        // A folder that is missing is reported as a bad name, not as a missing file.
        throw err == ENOENT ? IoError(PlayerText(FileErrorWordings::InvalidFilename)) : IoErrorFromErrno(err, path);
    }
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && System().Stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat info {};
    return System().Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PathExists(const std::string& path)
{
    struct stat info {};
    return System().Stat(path.c_str(), &info) == 0;
}

}  // namespace tarvolin
