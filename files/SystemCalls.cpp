// The real POSIX calls, and the switch tests use to put their own in place.
#include "files/SystemCalls.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarvolin {

// Forwards file operations to POSIX and decides which object receives them. Callers go through
// System(), which picks the object a ScopedSystemCalls has installed, or else one shared real
// instance. Failures are left in errno, so it must be read before a further call can change it.
int SystemCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t SystemCalls::Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
off_t SystemCalls::Lseek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
ssize_t SystemCalls::Pwrite(int fd, const void* buffer, std::size_t size, off_t offset)
{
    return ::pwrite(fd, buffer, size, offset);
}
int SystemCalls::Ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }
int SystemCalls::Fsync(int fd) { return ::fsync(fd); }
int SystemCalls::Close(int fd) { return ::close(fd); }
int SystemCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int SystemCalls::RenameNoReplace(const char* from, const char* to)
{
    // AT_FDCWD on both sides resolves relative paths against the current directory, as rename
    // does.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int SystemCalls::LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return ::linkat(fromFolder, from, toFolder, to, flags);
}
int SystemCalls::Unlink(const char* path) { return ::unlink(path); }
int SystemCalls::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int SystemCalls::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int SystemCalls::Flock(int fd, int operation) { return ::flock(fd, operation); }
int SystemCalls::Lstat(const char* path, struct stat* info) { return ::lstat(path, info); }
ssize_t SystemCalls::ReadLink(const char* path, char* buffer, std::size_t size)
{
    return ::readlink(path, buffer, size);
}
int SystemCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int SystemCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
mode_t SystemCalls::Umask(mode_t mask) { return ::umask(mask); }
int SystemCalls::Chdir(const char* path) { return ::chdir(path); }
char* SystemCalls::Getcwd(char* buffer, std::size_t size) { return ::getcwd(buffer, size); }
int SystemCalls::Mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }

int SystemCalls::ListFolder(const char* path, std::vector<std::string>& names)
{
    DIR* folder = ::opendir(path);
    if (!folder) return -1;
    names.clear();
    // readdir returns null both at the end and on failure; only errno tells them apart, so it is
    // cleared first.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    // Kept aside because closedir may change errno. After a failure here, names holds just the
    // entries read so far.
    const int err = errno;
    ::closedir(folder);
    errno = err;
    return err == 0 ? 0 : -1;
}

int SystemCalls::Fallocate(int fd, off_t size)
{
    // posix_fallocate returns its error number instead of setting errno: ENOSPC comes back as the
    // result and leaves here as -1 with errno ENOSPC.
    const int err = ::posix_fallocate(fd, 0, size);
    if (err == 0) return 0;
    errno = err;
    return -1;
}

bool LockRefused(int err)
{
    // EWOULDBLOCK, the answer to LOCK_NB when another holds the lock, is not among these and gives
    // false.
    return err == EBADF || err == ENOLCK || err == EOPNOTSUPP || err == EINVAL;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// Null means the real calls. The object is borrowed, so it must outlive its scope.
SystemCalls* current = nullptr;

SystemCalls& RealCalls()
{
    static SystemCalls calls;
    return calls;
}

}  // namespace

SystemCalls& System()
{
    return current ? *current : RealCalls();
}

// Scopes nest: with A installed and then B, ending B brings A back.
ScopedSystemCalls::ScopedSystemCalls(SystemCalls& calls) : previous_(current)
{
    current = &calls;
}

ScopedSystemCalls::~ScopedSystemCalls()
{
    // Scopes must end in reverse order of creation, or this would reinstate the wrong calls.
    current = previous_;
}

}  // namespace tarvolin
