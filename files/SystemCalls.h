// The POSIX calls behind the game's files, gathered in one small interface so that
// tests can count them and make any one of them fail.
#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace tarvolin {

// Each call is named for the POSIX call it makes, returns what that call returns and sets
// errno the same way. The base class makes the real calls; a test derives from it to inject
// faults.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode = 0);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual off_t Lseek(int fd, off_t offset, int whence);
    virtual ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset);
    // posix_fallocate from the start of the file, but failing with -1 and errno like the others.
    virtual int Fallocate(int fd, off_t size);
    virtual int Ftruncate(int fd, off_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    // renameat2 with RENAME_NOREPLACE: fails with EEXIST rather than replace a name.
    virtual int RenameNoReplace(const char* from, const char* to);
    // Gives a file a further name; fails with EEXIST rather than replace one.
    virtual int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    virtual int Unlink(const char* path);
    virtual int Stat(const char* path, struct stat* info);
    virtual int Fstat(int fd, struct stat* info);
    // See LockRefused for the answers of a file system that cannot lock.
    virtual int Flock(int fd, int operation);
    virtual int Lstat(const char* path, struct stat* info);
    virtual ssize_t ReadLink(const char* path, char* buffer, std::size_t size);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    // Sets the mask and returns the one before.
    virtual mode_t Umask(mode_t mask);
    virtual int Chdir(const char* path);
    virtual char* Getcwd(char* buffer, std::size_t size);
    virtual int Mkdir(const char* path, mode_t mode);
    // opendir, readdir and closedir in one: the names in `path`, "." and ".." left out.
    virtual int ListFolder(const char* path, std::vector<std::string>& names);
};

// True for the answers of a file system that cannot lock (a network home without a lock
// service, or NFS's emulation, which refuses an exclusive lock on a folder opened only for
// reading), rather than of a lock another program holds. A refused lock is gone without:
// there is nothing to wait for.
bool LockRefused(int err);

// Makes a write past the file-size limit fail with EFBIG, which is reported like any other
// failed write, where the signal's default would end the program mid-save. Each program
// calls it once, first thing.
void IgnoreFileSizeSignal();

// The calls in use: the real ones, unless a test has put others in their place.
SystemCalls& System();

// Puts `calls` in place of the current calls for as long as it lives.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(SystemCalls& calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    SystemCalls* previous_;
};

}  // namespace tarvolin
