// Temporary files that get their final name only once written whole, and the clean-up
// of the ones a crash left.
//
// A running program holds the lock on each of its temporary files from just after its
// creation until it has its final name, so the clean-up at another game's start, which
// takes the lock first, removes only files whose program is gone.
#include "files/TemporaryFile.h"

#include "files/FolderLock.h"
#include "files/Paths.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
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

bool LeftByUs(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == geteuid() && (info.st_mode & S_IWUSR);
}

}  // namespace

mode_t ModeForNewFile(mode_t mode)
{
    const mode_t mask = System().SetCreationMask(0);
    System().SetCreationMask(mask);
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
        const bool locked = System().Lock(file.get(), LOCK_EX) == 0 || LockRefused(errno);
        if (locked && System().FileStat(file.get(), &status_) == 0) {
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
    // Neither call replaces a name that exists, whoever made it in the meantime.
    int placed = System().RenameWithoutReplacing(path_.c_str(), target.c_str());
    // A file system that cannot rename so gets a link, and the temporary name goes after
    // it; only a crash in that instant leaves the temporary name, as a second link.
    if (placed != 0 && errno == EINVAL) placed = System().LinkAt(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), 0);
    else if (placed == 0) placed_ = true;
    if (placed != 0 && errno == EEXIST) return false;
    if (placed != 0) throw IoErrorFromErrno(errno, target);
    return true;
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
    std::vector<std::string> names;
    if (System().ListFolder(folder.c_str(), names) != 0) return;
    for (const std::string& name : names) {
        if (!IsTemporaryFileName(name)) continue;
        const std::string path = JoinPath(folder, name);
        Descriptor file(System().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        struct stat held {}, named {};
        if (file.get() < 0 || System().FileStat(file.get(), &held) != 0 || !LeftByUs(held)) continue;
        // A program still writing holds the lock; only an abandoned file is free.
        if (System().Lock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (System().Stat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            System().Unlink(path.c_str());
    }
}

}  // namespace tarvolin
