// A file layer whose Nth system call fails in a chosen way, for the every-point tests.
#pragma once

#include "files/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace tarvolin::testing {

enum class Fault {
    None,
    Error,    // the call fails with EIO
    Short,    // a read or write moves only half the bytes asked for (not an error)
    NoSpace,  // from that call on, writes and new files fail with ENOSPC
    Crash,    // the process ends right there (run it in a child process)
};

inline const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::None: return "none";
    case Fault::Error: return "error";
    case Fault::Short: return "short";
    case Fault::NoSpace: return "no space";
    case Fault::Crash: return "crash";
    }
    return "?";
}

class FaultySystemCalls : public SystemCalls {
public:
    FaultySystemCalls(int failAt, Fault fault) : failAt_(failAt), fault_(fault) {}

    // Calls made so far, and whether the chosen call came.
    int calls() const { return calls_; }
    bool fired() const { return calls_ >= failAt_; }
    // Stands for a folder in which no new file can be made, whatever the fault.
    bool noTemporaryFiles = false;
    // Stands for a file system without unnamed files (vfat): O_TMPFILE is refused.
    bool noUnnamedFiles = false;

    int Open(const char* path, int flags, mode_t mode) override
    {
        const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
        const bool creates = unnamed || ((flags & O_CREAT) && access(path, F_OK) != 0);
        if (Fails(creates)) return -1;
        if (creates && noTemporaryFiles) {
            errno = EACCES;
            return -1;
        }
        if (unnamed && noUnnamedFiles) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return SystemCalls::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override
    {
        if (Fails(false)) return -1;
        return SystemCalls::Read(fd, buffer, Shortened(size));
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t size, off_t offset) override
    {
        if (Fails(true)) return -1;
        return SystemCalls::Pwrite(fd, buffer, Shortened(size), offset);
    }
    int Fallocate(int fd, off_t size) override { return Fails(true) ? -1 : SystemCalls::Fallocate(fd, size); }
    int Ftruncate(int fd, off_t size) override { return Fails(false) ? -1 : SystemCalls::Ftruncate(fd, size); }
    int Fsync(int fd) override { return Fails(false) ? -1 : SystemCalls::Fsync(fd); }
    int Close(int fd) override
    {
        // The descriptor is gone even when close reports an error, as on Linux.
        const bool fails = Fails(false);
        const int result = SystemCalls::Close(fd);
        if (fails) errno = EIO;
        return fails ? -1 : result;
    }
    int Rename(const char* from, const char* to) override { return Fails(false) ? -1 : SystemCalls::Rename(from, to); }
    int RenameNoReplace(const char* from, const char* to) override
    {
        return Fails(false) ? -1 : SystemCalls::RenameNoReplace(from, to);
    }
    int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags) override
    {
        return Fails(true) ? -1 : SystemCalls::LinkAt(fromFolder, from, toFolder, to, flags);
    }
    int Unlink(const char* path) override { return Fails(false) ? -1 : SystemCalls::Unlink(path); }
    int Stat(const char* path, struct stat* info) override { return Fails(false) ? -1 : SystemCalls::Stat(path, info); }
    int Fstat(int fd, struct stat* info) override { return Fails(false) ? -1 : SystemCalls::Fstat(fd, info); }
    int Flock(int fd, int operation) override { return Fails(false) ? -1 : SystemCalls::Flock(fd, operation); }
    int Lstat(const char* path, struct stat* info) override
    {
        return Fails(false) ? -1 : SystemCalls::Lstat(path, info);
    }
    ssize_t ReadLink(const char* path, char* buffer, std::size_t size) override
    {
        return Fails(false) ? -1 : SystemCalls::ReadLink(path, buffer, size);
    }
    int Fchmod(int fd, mode_t mode) override { return Fails(false) ? -1 : SystemCalls::Fchmod(fd, mode); }
    int Fchown(int fd, uid_t owner, gid_t group) override
    {
        return Fails(false) ? -1 : SystemCalls::Fchown(fd, owner, group);
    }
    // umask cannot fail; a crash there is still a point of its own.
    mode_t Umask(mode_t mask) override
    {
        Fails(false);
        return SystemCalls::Umask(mask);
    }
    int Chdir(const char* path) override { return Fails(false) ? -1 : SystemCalls::Chdir(path); }
    char* Getcwd(char* buffer, std::size_t size) override
    {
        return Fails(false) ? nullptr : SystemCalls::Getcwd(buffer, size);
    }
    int Mkdir(const char* path, mode_t mode) override { return Fails(true) ? -1 : SystemCalls::Mkdir(path, mode); }
    int ListFolder(const char* path, std::vector<std::string>& names) override
    {
        return Fails(false) ? -1 : SystemCalls::ListFolder(path, names);
    }

private:
    static bool FailWith(int err)
    {
        errno = err;
        return true;
    }

    // Counts the call and decides whether it fails. `needsSpace` marks a call that a
    // full disk refuses: a write, a reservation, or the creation of a new file.
    bool Fails(bool needsSpace)
    {
        ++calls_;
        if (calls_ == failAt_ && fault_ == Fault::Crash) _exit(0);
        if (calls_ == failAt_ && fault_ == Fault::Error) return FailWith(EIO);
        if (calls_ >= failAt_ && fault_ == Fault::NoSpace && needsSpace) return FailWith(ENOSPC);
        return false;
    }

    std::size_t Shortened(std::size_t size) const
    {
        if (fault_ != Fault::Short || calls_ != failAt_) return size;
        return std::max<std::size_t>(size / 2, std::min<std::size_t>(size, 1));
    }

    int calls_ = 0;
    int failAt_;
    Fault fault_;
};

}  // namespace tarvolin::testing
