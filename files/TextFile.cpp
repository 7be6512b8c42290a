// POSIX file reading and atomic replacement for the game's text files.
#include "files/TextFile.h"

#include "files/Errors.h"
#include "files/FileSystem.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin {

class TextFileReader::FileSource : public ByteSource {
public:
    FileSource(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~FileSource() override
    {
        if (fd_ >= 0) ::close(fd_);
    }

    std::size_t Read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t count = ::read(fd_, buffer, size);
            if (count >= 0) return static_cast<std::size_t>(count);
            if (errno != EINTR) throw IoErrorFromErrno(errno, path_);
        }
    }

    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0) throw IoErrorFromErrno(errno, path_);
    }

private:
    int fd_;
    std::string path_;
};

TextFileReader::TextFileReader(const std::string& path) : path_(path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw IoErrorFromErrno(errno, path);
    source_ = std::make_unique<FileSource>(fd, path);
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) throw IoErrorFromErrno(EISDIR, path);
    lines_ = std::make_unique<LineReader>(*source_);
}

TextFileReader::~TextFileReader() = default;

void TextFileReader::Close()
{
    source_->Close();
}

namespace {

// Follows symbolic links to the file a plain open would write, which may not exist yet.
std::string ResolveLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return path;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') {
            const auto slash = path.find_last_of('/');
            if (slash != std::string::npos) target = path.substr(0, slash + 1) + target;
        }
        path = target;
    }
    return path;
}

void WriteAll(int fd, const std::string& bytes, const std::string& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(errno, path);
        }
        done += static_cast<std::size_t>(count);
    }
}

// Closes a descriptor when the scope ends, unless it was closed on purpose first.
class ScopedFd {
public:
    explicit ScopedFd(int fd) : fd_(fd) {}
    ~ScopedFd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    void Close(const std::string& path)
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw IoErrorFromErrno(errno, path);
    }

private:
    int fd_;
};

void WriteInPlace(const std::string& path, const std::string& bytes)
{
    ScopedFd file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0) throw IoErrorFromErrno(errno, path);
    WriteAll(file.get(), bytes, path);
    file.Close(path);
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    const std::string target = ResolveLinks(path);
    const std::string bytes = FormatLines(lines);

    // Probe the way a plain open for writing would, without emptying anything.
    struct stat existing {};
    bool exists = false;
    {
        const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe >= 0) {
            exists = fstat(probe, &existing) == 0;
            ::close(probe);
        } else if (errno != ENOENT) {
            throw IoErrorFromErrno(errno, target);
        }
    }

    // Devices and pipes are written as they are; only regular files are replaced.
    if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(target, bytes);

    std::string temporary = JoinPath(ParentFolder(target), ".tarvolin-XXXXXX");
    ScopedFd file(mkstemp(temporary.data()));
    if (file.get() < 0) {
        const int err = errno;
        // A folder we may not create files in still lets us rewrite a writable file.
        if (exists) return WriteInPlace(target, bytes);
        throw IoErrorFromErrno(err, target);
    }
    try {
        fchmod(file.get(), exists ? (existing.st_mode & 07777) : NewFileMode());
        // Keeping the owner is a courtesy; a file we may write is still replaced without it.
        if (exists) (void)!fchown(file.get(), existing.st_uid, existing.st_gid);
        WriteAll(file.get(), bytes, target);
        if (fsync(file.get()) != 0) throw IoErrorFromErrno(errno, target);
        file.Close(target);
        if (rename(temporary.c_str(), target.c_str()) != 0) throw IoErrorFromErrno(errno, target);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace tarvolin
