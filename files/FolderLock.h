// The lock two games in one folder take turns with before they replace its files.
#pragma once

#include <string>

namespace tarvolin {

// Holds an exclusive flock on a folder's own descriptor for as long as it lives, so the
// player's folder never gains a lock file. `folder` is always the folder whose files are
// replaced, the one the rename happens in. It is taken in three places: by WriteTextFile
// around each rename; across a read and the write it decides, by the caller (the high-score
// save, the first table of a list); and by the start-up clean-up.
//
// Taking it twice in one process is harmless: a lock on a folder this process already holds
// locked (the write inside the high-score save) shares that lock rather than wait for it, as
// flock on a second open of the folder would. The game takes it from one thread only.
//
// While another program holds it, this tries again every 20 ms for three seconds at most,
// calling the wait hook before each pause, then throws IoError(FileErrorWordings::FolderBusy).
// Where the folder cannot be opened (one the player may enter but not list) or the file system
// refuses the lock (LockRefused), there is nothing to wait for: the lock is simply not held
// and the caller goes on alone, as a game did before there were locks.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The folder, open for syncing it after a rename; -1 where it could not be opened.
    int descriptor() const;

private:
    // Waits for the lock on fd_; false when a lock this process holds on the same folder is
    // what it waits for (then shared_ is that lock).
    bool Wait();
    // The first lock of this process on the same folder, by the same name or, when `fd` is
    // given, by the folder itself.
    static const FolderLock* HeldHere(const std::string& folder, int fd = -1);

    std::string folder_;
    // The lock of this process this one shares; none when it took its own.
    const FolderLock* shared_ = nullptr;
    int fd_ = -1;
    bool held_ = false;
};

// Called between two attempts on a lock another program holds, before the pause. The windows
// set it to handle the events that repaint them, and only those: the player's input stays
// queued, so that a click cannot start a second save while the first waits.
using FolderLockWait = void (*)();
void SetFolderLockWait(FolderLockWait wait);

}  // namespace tarvolin
