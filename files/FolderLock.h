// The lock two games in one folder take turns with before they read and replace its files.
#pragma once

#include <string>

namespace tarvolin {

// Holds an exclusive flock on the folder's own descriptor for as long as it lives, so the
// player's folder never gains a lock file. While another game holds it, this waits a few
// seconds at most, then throws IoError(FileErrorWordings::FolderBusy). Where the folder cannot be opened or
// the file system refuses the lock (as NFS can), there is nothing to wait for: the lock is
// simply not held and the caller goes on alone, as a game did before there were locks.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace tarvolin
