// Taking and waiting for the folder lock.
#include "files/FolderLock.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace tarvolin {

namespace {

// A save holds the lock for milliseconds; one that still holds it after three seconds is
// stuck, and the player is better told than left waiting.
constexpr int LockAttempts = 150;
constexpr auto PauseBetweenAttempts = std::chrono::milliseconds(20);

// The answers of a file system that cannot lock, rather than of a lock held by another game.
bool LockRefused(int err)
{
    return err == EBADF || err == ENOLCK || err == EOPNOTSUPP || err == EINVAL;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder)
    : fd_(System().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A folder that cannot be opened makes the save that follows fail or succeed on its own.
    if (fd_ < 0) return;
    for (int attempt = 1;; ++attempt) {
        if (System().Lock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        const int err = errno;
        if (LockRefused(err)) return;
        if (err == EWOULDBLOCK && attempt < LockAttempts) {
            std::this_thread::sleep_for(PauseBetweenAttempts);
            continue;
        }
        if (err == EINTR) continue;
        System().Close(fd_);
        fd_ = -1;
        throw err == EWOULDBLOCK ? IoError(PlayerText(FileErrorWordings::FolderBusy)) : IoErrorFromErrno(err, folder);
    }
}

FolderLock::~FolderLock()
{
    // Closing the only descriptor of the lock's open file releases it.
    if (fd_ >= 0) System().Close(fd_);
}

}  // namespace tarvolin
