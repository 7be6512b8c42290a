// Taking, sharing and waiting for the folder lock.
#include "files/FolderLock.h"

#include "files/Errors.h"
#include "files/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace tarvolin {

namespace {

// A save holds the lock for milliseconds; one that still holds it after three seconds is
// stuck, and the player is better told than left waiting.
constexpr int LockAttempts = 150;
constexpr auto PauseBetweenAttempts = std::chrono::milliseconds(20);

FolderLockWait waitHook = nullptr;

// The locks this process took on folders of its own, whether held or gone without; a further
// lock on one of those folders shares it.
std::vector<const FolderLock*>& TakenHere()
{
    static std::vector<const FolderLock*> locks;
    return locks;
}

bool SameFolder(int one, int other)
{
    struct stat a {}, b {};
    return System().Fstat(one, &a) == 0 && System().Fstat(other, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace

void SetFolderLockWait(FolderLockWait wait)
{
    waitHook = wait;
}

const FolderLock* FolderLock::HeldHere(const std::string& folder, int fd)
{
    for (const FolderLock* lock : TakenHere()) {
        if (lock->folder_ == folder || (fd >= 0 && lock->held_ && SameFolder(fd, lock->fd_)))
            return lock;
    }
    return nullptr;
}

FolderLock::FolderLock(const std::string& folder) : folder_(folder)
{
    // The common second take, a write inside a save that holds the lock, costs no call at all.
    shared_ = HeldHere(folder);
    if (shared_) return;
    fd_ = System().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened makes the save that follows fail or succeed on its own.
    if (fd_ >= 0 && !Wait()) {
        System().Close(fd_);
        fd_ = -1;
        return;
    }
    TakenHere().push_back(this);
}

bool FolderLock::Wait()
{
    for (int attempt = 1;; ++attempt) {
        if (System().Flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return true;
        }
        const int err = errno;
        if (LockRefused(err)) return true;
        if (err == EINTR) continue;
        // The same folder under another name, locked by this process: waiting would be for ourselves.
        if (err == EWOULDBLOCK && attempt == 1 && (shared_ = HeldHere(folder_, fd_))) return false;
        if (err == EWOULDBLOCK && attempt < LockAttempts) {
            if (waitHook) waitHook();
            std::this_thread::sleep_for(PauseBetweenAttempts);
            continue;
        }
        System().Close(fd_);
        fd_ = -1;
        throw err == EWOULDBLOCK ? IoError(PlayerText(FileErrorWordings::FolderBusy)) : IoErrorFromErrno(err, folder_);
    }
}

FolderLock::~FolderLock()
{
    if (shared_) return;
    auto& locks = TakenHere();
    locks.erase(std::find(locks.begin(), locks.end(), this));
    // Closing the only descriptor of the lock's open file releases it.
    if (fd_ >= 0) System().Close(fd_);
}

int FolderLock::descriptor() const
{
    return shared_ ? shared_->fd_ : fd_;
}

}  // namespace tarvolin
