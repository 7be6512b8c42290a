// Maps system errors to the game's I/O error texts.
#include "files/Errors.h"

#include "files/FileSystem.h"

#include <cerrno>

namespace tarvolin {

IoError IoErrorFromErrno(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        // POSIX says ENOENT for a missing folder on the path too; the player is
        // told which of the two it was.
        if (FolderExists(ParentFolder(path))) return IoError(2, "File not found");
        return IoError(3, "Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG:
        return IoError(3, "Invalid filename");
    case EMFILE:
    case ENFILE:
        return IoError(4, "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return IoError(5, "File access denied");
    default:
        return IoError(err, "I/O error " + std::to_string(err));
    }
}

std::string ErrorReportText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace tarvolin
