// Text files on disk: a reader that closes on every path, and whole-file replacement.
#pragma once

#include "files/LineReader.h"
// RemoveLeftoverTemporaryFiles, for the start-up that clears what a cut-short save left.
#include "files/TemporaryFile.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

// An open text file read from its first line. Opening throws IoError, and never
// waits: a path naming anything but a regular file (a folder, FIFO, device or
// socket) is refused like a file that cannot be opened. The file is closed when the
// reader goes out of scope, also when an exception passes.
class TextFileReader {
public:
    explicit TextFileReader(const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    std::string ReadLine(std::size_t limit = DefaultLineLimit) { return lines_->ReadLine(limit); }
    // The file's lines, for the parsers that read from any byte source.
    LineReader& Lines() { return *lines_; }
    // Closes now and reports a failure to close; the destructor then does nothing.
    void Close();

private:
    class FileSource;
    std::unique_ptr<FileSource> source_;
    std::unique_ptr<LineReader> lines_;
};

// Replaces the whole file with exactly these lines, each ended by CR LF. It fails
// where opening the file for writing would fail: a read-only file stays untouched
// ("File access denied"), a missing folder gives "Invalid filename", anything but a
// regular file is refused, and a symbolic link is replaced at its target.
// A save that fails leaves the old bytes whole: the lines go into a temporary file made
// exclusively beside the target (files/TemporaryFile.h), given the old file's mode, owner and
// group, synced and renamed over the target, and the folder is synced through the lock's
// descriptor. Only where no file can be made beside the target is a writable file rewritten
// in place, which survives a failed write but not a crash.
//
// Another program in the same folder is kept out by the folder lock (files/FolderLock.h),
// taken here only around the moment the new file gets its name: a write may take long (the
// word-list maker's) and another game's save would give up waiting. A caller whose read
// decides what is written holds the lock across both, and the write shares it.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

// Hands each line of a file to `line`, in order.
using LineProducer = std::function<void(const std::function<void(std::string_view line)>& line)>;
// The producer of lines already held; `lines` must outlive it.
LineProducer LinesOf(const std::vector<std::string>& lines);

// The same, for a file too large to hold as strings: its lines are produced as they
// are written. A file rewritten in place (see TextFile.cpp) is still held whole.
void WriteTextFile(const std::string& path, const LineProducer& lines);

}  // namespace tarvolin
