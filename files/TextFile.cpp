// Reading the game's text files without ever blocking, and replacing them so that a
// failed save never loses the old bytes.
//
// A save normally writes the new bytes into a temporary file beside the target
// (files/TemporaryFile.h: unnamed where the file system allows it), syncs it, renames
// it over the target and syncs the folder: at every moment the target holds either all
// the old bytes or all the new ones, even across a crash or a power cut.
//
// When no file can be made beside the target (a read-only folder holding a
// writable file, or a disk without a free inode), the file is rewritten in place.
// That cannot survive a crash part-way; it only makes sure that a save which fails
// with an error puts the old bytes back: the new size is reserved first, so a full
// disk or a file-size limit fails before any byte changes, and the old bytes are
// kept in memory and written back if a later write still fails.
#include "files/TextFile.h"

#include "files/Descriptor.h"
#include "files/Errors.h"
#include "files/FolderLock.h"
#include "files/Paths.h"
#include "files/SystemCalls.h"
#include "files/TemporaryFile.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tarvolin {

namespace {

bool IsRegular(const struct stat& info)
{
    return S_ISREG(info.st_mode);
}

// Paths are read from files as lines, cut at DefaultLineLimit. A line cut there is already
// longer than any path the system takes, so it is refused as a bad name ("Invalid filename")
// and never opens another, shorter path.
static_assert(DefaultLineLimit > PATH_MAX);

void CheckPathText(const std::string& path)
{
    // The system would read the path only up to a NUL byte: another file.
    if (path.find('\0') != std::string::npos) throw IoError(PlayerText(FileErrorWordings::InvalidFilename));
}

// Opens a regular file. A FIFO, device or socket is refused before it is opened,
// since opening one can wait for a writer or reader that never comes; the
// descriptor is checked again in case the path changed in between.
Descriptor OpenRegularFile(const std::string& path, int flags)
{
    CheckPathText(path);
    struct stat info {};
    if (System().Stat(path.c_str(), &info) == 0 && !IsRegular(info)) throw NotARegularFileError();
    Descriptor file(System().Open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) throw IoErrorFromErrno(errno, path);
    if (System().FileStat(file.get(), &info) != 0) throw IoErrorFromErrno(errno, path);
    if (!IsRegular(info)) throw NotARegularFileError();
    return file;
}

// Reads up to `size` bytes, going on after an interrupted call; 0 only at the end of the file.
std::size_t ReadSome(int fd, char* buffer, std::size_t size, const std::string& path)
{
    for (;;) {
        const ssize_t count = System().Read(fd, buffer, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) throw IoErrorFromErrno(errno, path);
    }
}

}  // namespace

class TextFileReader::FileSource : public ByteSource {
public:
    FileSource(Descriptor file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

    std::size_t Read(char* buffer, std::size_t size) override { return ReadSome(file_.get(), buffer, size, path_); }
    void Close() { file_.Close(path_); }

private:
    Descriptor file_;
    std::string path_;
};

TextFileReader::TextFileReader(const std::string& path)
    : source_(std::make_unique<FileSource>(OpenRegularFile(path, O_RDONLY), path)),
      lines_(std::make_unique<LineReader>(*source_))
{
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
        if (System().LinkStat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = System().ReadLink(path.c_str(), target.data(), target.size());
        if (length <= 0) return path;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') {
            const auto slash = path.find_last_of('/');
            if (slash != std::string::npos) target = path.substr(0, slash + 1) + target;
        }
        path = target;
    }
    return path;
}

// Writes all of `bytes` at `offset`, going on after short writes. Returns how many
// bytes reached the file; `error` is the errno of a failure, or 0.
std::size_t WriteAllAt(int fd, std::string_view bytes, std::size_t offset, int& error)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            System().WriteAt(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (count < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return done;
        }
        done += static_cast<std::size_t>(count);
    }
    error = 0;
    return done;
}

// Writes lines from the start of a file, each ended by CR LF, gathered into large
// writes; it stops at the first failure and remembers it.
class LineWriter {
public:
    explicit LineWriter(int fd) : fd_(fd) {}

    void Line(std::string_view line)
    {
        Append(line);
        Append("\r\n");
    }
    void Flush()
    {
        if (error_ == 0) written_ += WriteAllAt(fd_, buffer_, written_, error_);
        buffer_.clear();
    }
    std::size_t written() const { return written_; }
    int error() const { return error_; }

private:
    static constexpr std::size_t Capacity = 1 << 20;
    void Append(std::string_view bytes)
    {
        if (buffer_.size() + bytes.size() > Capacity) Flush();
        buffer_.append(bytes);
    }

    int fd_;
    std::string buffer_;
    std::size_t written_ = 0;
    int error_ = 0;
};

void WriteAll(int fd, const LineProducer& lines, const std::string& path)
{
    LineWriter writer(fd);
    lines([&](std::string_view line) { writer.Line(line); });
    writer.Flush();
    if (writer.error() != 0) throw IoErrorFromErrno(writer.error(), path);
}

std::string Formatted(const LineProducer& lines)
{
    std::string bytes;
    lines([&](std::string_view line) {
        bytes += line;
        bytes += "\r\n";
    });
    return bytes;
}

std::string ReadAll(int fd, const std::string& path)
{
    std::string bytes;
    char buffer[64 * 1024];
    while (const std::size_t count = ReadSome(fd, buffer, sizeof buffer, path)) bytes.append(buffer, count);
    return bytes;
}

// What a plain open for writing would find at the target.
struct Target {
    bool exists = false;
    struct stat info {};
};

// Probes the way a plain open for writing would, without emptying anything, so
// the save fails with the same text: "File access denied" for a read-only file.
Target ProbeTarget(const std::string& target)
{
    Target found;
    if (System().Stat(target.c_str(), &found.info) != 0) {
        // A missing file is created; a missing folder is reported when that fails.
        if (errno == ENOENT) return found;
        throw IoErrorFromErrno(errno, target);
    }
    Descriptor probe = OpenRegularFile(target, O_WRONLY);
    if (System().FileStat(probe.get(), &found.info) != 0) throw IoErrorFromErrno(errno, target);
    found.exists = true;
    return found;
}

// Makes a rename in `folder` last through a power cut.
void SyncFolder(const std::string& folder, const std::string& target)
{
    Descriptor directory(System().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) throw IoErrorFromErrno(errno, target);
    if (System().Sync(directory.get()) != 0) throw IoErrorFromErrno(errno, target);
    directory.Close(target);
}

void ReplaceAtomically(TemporaryFile& temporary, const Target& existing, const std::string& target,
                       const LineProducer& lines, FolderLocking locking)
{
    // Keeping the mode and owner is a courtesy; a file we may write is replaced without it.
    System().ChangeMode(temporary.fd(), existing.exists ? (existing.info.st_mode & 07777) : ModeForNewFile(0666));
    if (existing.exists) System().ChangeOwner(temporary.fd(), existing.info.st_uid, existing.info.st_gid);
    WriteAll(temporary.fd(), lines, target);
    if (System().Sync(temporary.fd()) != 0) throw IoErrorFromErrno(errno, target);
    // Renamed while still open and locked, so no clean-up can take it first.
    {
        std::optional<FolderLock> lock;
        if (locking == FolderLocking::AroundTheRename) lock.emplace(ParentFolder(target));
        temporary.RenameOnto(target);
    }
    SyncFolder(ParentFolder(target), target);
    temporary.Close(target);
}

// Not safe against a crash part-way (see the top of this file); safe against errors.
// The old bytes are held to put them back, and the new ones too, so that they go out
// in one write: only a write that fails before it begins leaves nothing to restore.
void RewriteInPlace(const std::string& target, const LineProducer& lines)
{
    const std::string bytes = Formatted(lines);
    Descriptor file = OpenRegularFile(target, O_RDWR);
    const std::string old = ReadAll(file.get(), target);
    const auto oldSize = static_cast<off_t>(old.size());

    if (System().Reserve(file.get(), static_cast<off_t>(std::max(bytes.size(), old.size()))) != 0) {
        const int err = errno;
        // A reservation that failed part-way may have grown the file.
        System().Truncate(file.get(), oldSize);
        throw IoErrorFromErrno(err, target);
    }
    int err = 0;
    // How far the old bytes may have changed: what was written over them, or all of
    // them once the file was cut to the new length.
    std::size_t changed = WriteAllAt(file.get(), bytes, 0, err);
    if (err == 0) {
        changed = old.size();
        if (System().Truncate(file.get(), static_cast<off_t>(bytes.size())) != 0) err = errno;
    }
    if (err == 0 && System().Sync(file.get()) != 0) err = errno;
    if (err != 0) {
        // Put back the old bytes that were overwritten, and the old length.
        int ignored = 0;
        WriteAllAt(file.get(), std::string_view(old).substr(0, std::min(changed, old.size())), 0, ignored);
        System().Truncate(file.get(), oldSize);
        System().Sync(file.get());
        throw IoErrorFromErrno(err, target);
    }
    file.Close(target);
}

}  // namespace

LineProducer LinesOf(const std::vector<std::string>& lines)
{
    return [&lines](const std::function<void(std::string_view)>& line) {
        for (const std::string& text : lines) line(text);
    };
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines, FolderLocking locking)
{
    WriteTextFile(path, LinesOf(lines), locking);
}

void WriteTextFile(const std::string& path, const LineProducer& lines, FolderLocking locking)
{
    // A write over the file-size limit must fail with an error the game reports;
    // the signal it raises by default would end the game on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    CheckPathText(path);
    const std::string target = ResolveLinks(path);
    const Target existing = ProbeTarget(target);

    TemporaryFile temporary(ParentFolder(target));
    if (temporary.created()) return ReplaceAtomically(temporary, existing, target, lines, locking);
    // A folder we may not create files in still lets us rewrite a writable file.
    if (existing.exists) return RewriteInPlace(target, lines);
    throw IoErrorFromErrno(temporary.error(), target);
}

}  // namespace tarvolin
