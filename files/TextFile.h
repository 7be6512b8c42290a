// Text files on disk: a reader that closes on every path, and whole-file replacement.
#pragma once

#include "files/LineReader.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvolin {

// An open text file read from its first line. Opening throws IoError; the file is
// closed when the reader goes out of scope, also when an exception passes.
class TextFileReader {
public:
    explicit TextFileReader(const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    std::string ReadLine() { return lines_->ReadLine(); }
    // The file's lines, for the parsers that read from any byte source.
    LineReader& Lines() { return *lines_; }
    void SkipLine() { lines_->SkipLine(); }
    // Closes now and reports a failure to close; the destructor then does nothing.
    void Close();

private:
    class FileSource;
    std::string path_;
    std::unique_ptr<FileSource> source_;
    std::unique_ptr<LineReader> lines_;
};

// Replaces the whole file with exactly these lines, each ended by CR LF.
// The new content is written beside the old file and renamed over it, so a failure
// part-way leaves the old file whole. It fails where opening the file for writing
// would fail: a read-only file stays untouched ("File access denied"), a missing
// folder gives "Invalid filename", and a symbolic link is replaced at its target.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace tarvolin
