// Reading the game's text files without ever blocking, and replacing them so that a
// failed save never loses the old bytes.
//
// A save writes the new bytes into a temporary file beside the target (files/TemporaryFile.h),
// gives it the mode, owner and group of the file it replaces, syncs it, renames it over the
// target and syncs the folder: at every moment the target holds either all the old bytes or
// all the new ones, even across a crash or a power cut.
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
#include "files/LineEnd.h"
#include "files/Paths.h"
#include "files/SystemCalls.h"
#include "files/TemporaryFile.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <cerrno>
#include <climits>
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
    if (System().Fstat(file.get(), &info) != 0) throw IoErrorFromErrno(errno, path);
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

// Writes all of `bytes` at `offset`, going on after short writes. Returns how many
// bytes reached the file; `error` is the errno of a failure, or 0.
std::size_t WriteAllAt(int fd, std::string_view bytes, std::size_t offset, int& error)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            System().Pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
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
        Append(LineEnd);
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
    lines([&](std::string_view line) { AppendLine(bytes, line); });
    return bytes;
}

std::string ReadAll(int fd, const std::string& path)
{
    std::string bytes;
    char buffer[64 * 1024];
    while (const std::size_t count = ReadSome(fd, buffer, sizeof buffer, path)) bytes.append(buffer, count);
    return bytes;
}

// The file a plain open for writing would write, at the end of the path's symbolic links,
// and what is there now.
struct Target {
    std::string path;
    bool exists = false;
    struct stat info {};
};

// As many links as the system follows before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;

// Follows the symbolic links and probes the file the way a plain open for writing would,
// without emptying anything, so the save fails with the same text: "File access denied" for
// a read-only file or anything but a regular file. A missing file is to be created; a
// missing folder is reported when that fails.
Target ProbeTarget(const std::string& path)
{
    Target found{path};
    for (int hops = 0;; ++hops) {
        if (System().Lstat(found.path.c_str(), &found.info) != 0) {
            if (errno == ENOENT) return found;
            throw IoErrorFromErrno(errno, found.path);
        }
        if (!S_ISLNK(found.info.st_mode)) break;
        if (hops == MaxLinkHops) throw IoErrorFromErrno(ELOOP, path);
        std::string link(PATH_MAX, '\0');
        const ssize_t length = System().ReadLink(found.path.c_str(), link.data(), link.size());
        if (length <= 0) throw IoErrorFromErrno(length < 0 ? errno : ENOENT, found.path);
        link.resize(static_cast<std::size_t>(length));
        // A relative link is read from the link's own folder.
        const auto slash = found.path.find_last_of('/');
        if (link.front() != '/' && slash != std::string::npos) link.insert(0, found.path, 0, slash + 1);
        found.path = link;
    }
    // Refused before it is opened, since opening a FIFO or device can wait; the descriptor is
    // checked again in case the path changed in between.
    if (!IsRegular(found.info)) throw NotARegularFileError();
    const Descriptor probe(System().Open(found.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (probe.get() < 0) throw IoErrorFromErrno(errno, found.path);
    if (System().Fstat(probe.get(), &found.info) != 0) throw IoErrorFromErrno(errno, found.path);
    if (!IsRegular(found.info)) throw NotARegularFileError();
    found.exists = true;
    return found;
}

// The temporary file of a new target is made with the mode a plain open would give it under
// the umask; one that replaces a file is made private until it has that file's mode.
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PrivateMode = 0600;

void ReplaceAtomically(TemporaryFile& temporary, const Target& target, const LineProducer& lines)
{
    // Keeping the mode, owner and group is a courtesy; a file we may write is replaced without
    // it. The owner goes first: a change of group by an ordinary user clears the set-id bits.
    const struct stat& made = temporary.status();
    if (target.exists && (made.st_uid != target.info.st_uid || made.st_gid != target.info.st_gid))
        System().Fchown(temporary.fd(), target.info.st_uid, target.info.st_gid);
    if (target.exists && (made.st_mode & 07777) != (target.info.st_mode & 07777))
        System().Fchmod(temporary.fd(), target.info.st_mode & 07777);
    WriteAll(temporary.fd(), lines, target.path);
    if (System().Fsync(temporary.fd()) != 0) throw IoErrorFromErrno(errno, target.path);
    // Renamed while still open and locked, so no clean-up can take it first; the folder lock,
    // the caller's where it holds one, covers the rename and the folder's sync, which makes the
    // rename last through a power cut. A folder the player may enter but not list can be
    // neither locked nor synced, and the rename is all there is.
    {
        const FolderLock lock(ParentFolder(target.path));
        temporary.RenameOnto(target.path);
        if (lock.descriptor() >= 0 && System().Fsync(lock.descriptor()) != 0) throw IoErrorFromErrno(errno, target.path);
    }
    temporary.Close(target.path);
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

    if (System().Fallocate(file.get(), static_cast<off_t>(std::max(bytes.size(), old.size()))) != 0) {
        const int err = errno;
        // A reservation that failed part-way may have grown the file.
        System().Ftruncate(file.get(), oldSize);
        throw IoErrorFromErrno(err, target);
    }
    int err = 0;
    // How far the old bytes may have changed: what was written over them, or all of
    // them once the file was cut to the new length.
    std::size_t changed = WriteAllAt(file.get(), bytes, 0, err);
    if (err == 0) {
        changed = old.size();
        if (System().Ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) err = errno;
    }
    if (err == 0 && System().Fsync(file.get()) != 0) err = errno;
    if (err != 0) {
        // Put back the old bytes that were overwritten, and the old length.
        int ignored = 0;
        WriteAllAt(file.get(), std::string_view(old).substr(0, std::min(changed, old.size())), 0, ignored);
        System().Ftruncate(file.get(), oldSize);
        System().Fsync(file.get());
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

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    WriteTextFile(path, LinesOf(lines));
}

void WriteTextFile(const std::string& path, const LineProducer& lines)
{
    CheckPathText(path);
    const Target target = ProbeTarget(path);
    TemporaryFile temporary(ParentFolder(target.path), target.exists ? PrivateMode : NewFileMode);
    if (temporary.created()) return ReplaceAtomically(temporary, target, lines);
    // A folder we may not create files in still lets us rewrite a writable file.
    if (target.exists) return RewriteInPlace(target.path, lines);
    throw IoErrorFromErrno(temporary.error(), target.path);
}

}  // namespace tarvolin
