// Maps system errors to the game's I/O error texts.
#include "files/Errors.h"

#include "files/FileSystem.h"
#include "files/Paths.h"

#include <cerrno>

namespace tarvolin {

IoError IoErrorFromErrno(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        // POSIX says ENOENT for a missing folder on the path too; the player is
        // told which of the two it was.
        if (FolderExists(ParentFolder(path))) return IoError(PlayerText(FileErrorWordings::FileNotFound));
        return IoError(PlayerText(FileErrorWordings::InvalidFilename));
    case ENOTDIR:
    case ENAMETOOLONG:
        return IoError(PlayerText(FileErrorWordings::InvalidFilename));
    case EMFILE:
    case ENFILE:
        return IoError(PlayerText(FileErrorWordings::TooManyOpenFiles));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return IoError(PlayerText(FileErrorWordings::FileAccessDenied));
    case ENXIO:
        // A FIFO with no reader, opened for writing without waiting for one.
        return NotARegularFileError();
    default:
        return IoError(PlayerText(FileErrorWordings::IoErrorNumber, {std::to_string(err)}));
    }
}

IoError NotARegularFileError()
{
    return IoError(PlayerText(FileErrorWordings::FileAccessDenied));
}

}  // namespace tarvolin
