// Temporary files that get their final name only once written whole, and the clean-up
// of the ones a crash left.
//
// A running program holds the lock on each of its temporary files from just after its
// creation until it has its final name, so the clean-up at another game's start, which
// takes the lock first, removes only files whose program is gone.
#include "files/TemporaryFile.h"

#include "files/FileCopy.h"
#include "files/FolderLock.h"
#include "files/Paths.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin {

namespace {

constexpr std::string_view TemporaryPrefix = ".tarvolin-";
constexpr std::string_view TemporarySuffix = ".partial";
constexpr std::size_t RandomTailLength = 24;
constexpr std::string_view TailCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A name taken by chance is drawn again; this many in a row means something else is wrong.
constexpr int NameAttempts = 8;

std::string NewTemporaryFileName()
{
    std::array<unsigned char, RandomTailLength> noise{};
    if (getrandom(noise.data(), noise.size(), 0) != static_cast<ssize_t>(noise.size())) {
        // Without the system's randomness the names need only differ, which O_EXCL checks anyway.
        static unsigned counter = 0;
        unsigned long long seed = static_cast<unsigned long long>(std::time(nullptr)) * 1000003u + getpid() * 7919u + ++counter;
        for (auto& byte : noise) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            byte = static_cast<unsigned char>(seed >> 56);
        }
    }
    std::string name(TemporaryPrefix);
    for (unsigned char byte : noise) name += TailCharacters[byte % TailCharacters.size()];
    return name.append(TemporarySuffix);
}

// How a file system that cannot give a file a second name refuses a link: EPERM (vfat and the
// others without links, as link(2) has it), EOPNOTSUPP or ENOSYS (FUSE and network file systems
// whose server has no links), EMLINK (one that allows each file a single name).
bool LinksRefused(int err)
{
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK;
}

// How a rename that never replaces is refused: EINVAL by a file system without it (NFS, SMB),
// EOPNOTSUPP by some FUSE ones, ENOSYS by a kernel or C library without the call.
bool RenameNoReplaceRefused(int err)
{
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

bool LeftByUs(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == geteuid() && (info.st_mode & S_IWUSR);
}

}  // namespace

mode_t ModeForNewFile(mode_t mode)
{
    const mode_t mask = System().Umask(0);
    System().Umask(mask);
    return mode & ~mask;
}

bool IsTemporaryFileName(const std::string& name)
{
    const std::size_t tail = TemporaryPrefix.size();
    if (name.size() != tail + RandomTailLength + TemporarySuffix.size()) return false;
    if (!name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) return false;
    return name.find_first_not_of(TailCharacters, tail) == tail + RandomTailLength;
}

TemporaryFile::TemporaryFile(const std::string& folder, mode_t mode)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string candidate = JoinPath(folder, NewTemporaryFileName());
        Descriptor file(System().Open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file.get() < 0) {
            error_ = errno;
            if (error_ == EEXIST) continue;
            return;
        }
        // Another game's clean-up can take the lock between the creation and ours and remove
        // the file; the lock then comes to us on a removed file, and we start again.
        const bool locked = System().Flock(file.get(), LOCK_EX) == 0 || LockRefused(errno);
        if (locked && System().Fstat(file.get(), &status_) == 0) {
            if (status_.st_nlink > 0) {
                file_ = std::move(file);
                path_ = candidate;
                return;
            }
            continue;
        }
        // Never left behind, whatever failed: a file this save cannot lock or check is of no use to it.
        error_ = errno;
        System().Unlink(candidate.c_str());
        return;
    }
}

TemporaryFile::~TemporaryFile()
{
    if (!path_.empty() && !placed_) System().Unlink(path_.c_str());
}

void TemporaryFile::RenameOnto(const std::string& target)
{
    if (System().Rename(path_.c_str(), target.c_str()) != 0) throw IoErrorFromErrno(errno, target);
    placed_ = true;
}

bool TemporaryFile::LinkAs(const std::string& target)
{
    // Every way below fails with EEXIST rather than replace a name, whoever made it in the
    // meantime.
    if (System().LinkAt(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), 0) == 0) {
        // Only a crash in this instant leaves the temporary name, as a second link.
        System().Unlink(path_.c_str());
        placed_ = true;
        return true;
    }
    if (errno == EEXIST) return false;
    if (!LinksRefused(errno)) throw IoErrorFromErrno(errno, target);
    if (System().RenameNoReplace(path_.c_str(), target.c_str()) == 0) {
        placed_ = true;
        return true;
    }
    if (errno == EEXIST) return false;
    if (!RenameNoReplaceRefused(errno)) throw IoErrorFromErrno(errno, target);
    return CopyAsNewFile(target);
}

bool TemporaryFile::CopyAsNewFile(const std::string& target)
{
    // The name holds part of the file until the copy is whole, and keeps it after a crash in
    // between: no better can be had where a name can be neither linked nor renamed without
    // replacing.
    struct stat own {};
    if (System().Fstat(fd(), &own) != 0) throw IoErrorFromErrno(errno, target);
    Descriptor copy(System().Open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  own.st_mode & 07777));
    if (copy.get() < 0) {
        if (errno == EEXIST) return false;
        throw IoErrorFromErrno(errno, target);
    }
    struct stat made {};
    const bool known = System().Fstat(copy.get(), &made) == 0;
    try {
        if (System().Lseek(fd(), 0, SEEK_SET) != 0) throw IoErrorFromErrno(errno, target);
        CopyFileBytes(fd(), target, copy.get(), target, std::numeric_limits<std::uint64_t>::max());
        if (System().Fsync(copy.get()) != 0) throw IoErrorFromErrno(errno, target);
        copy.Close(target);
    } catch (const IoError&) {
        // Half a file must not keep the name; but a name that is no longer our file, the
        // player's own put in its place meanwhile, stays.
        struct stat named {};
        if (known && System().Lstat(target.c_str(), &named) == 0 && named.st_ino == made.st_ino &&
            named.st_dev == made.st_dev)
            System().Unlink(target.c_str());
        throw;
    }
    return true;
}

void RemoveFreeTemporaryFiles(const std::string& folder, const TemporaryFileRemovable& removable)
{
    std::vector<std::string> names;
    if (System().ListFolder(folder.c_str(), names) != 0) return;
    for (const std::string& name : names) {
        if (!IsTemporaryFileName(name)) continue;
        const std::string path = JoinPath(folder, name);
        Descriptor file(System().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        struct stat held {};
        if (file.get() < 0 || System().Fstat(file.get(), &held) != 0) continue;
        // A program still writing holds the lock; only an abandoned file is free.
        if (System().Flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (removable(path, held)) System().Unlink(path.c_str());
    }
}

void RemoveLeftoverTemporaryFiles(const std::string& folder)
{
    // Never while another game saves here: a folder busy for that long is cleared at a later start.
    std::optional<FolderLock> lock;
    try {
        lock.emplace(folder);
    } catch (const IoError&) {
        return;
    }
    RemoveFreeTemporaryFiles(folder, [](const std::string& path, const struct stat& held) {
        struct stat named {};
        return LeftByUs(held) && System().Stat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
               named.st_dev == held.st_dev;
    });
}

}  // namespace tarvolin
