// Reads the game's 8-bit text lines from any byte source: a line ends at CR (an LF
// right after it is skipped) or at Ctrl+Z, which also ends the text; a bare LF is an
// ordinary character; past the end every line reads as empty.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarvolin {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to `size` bytes and returns how many; 0 means the end. May throw IoError.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Bytes held in memory, for parsing text that is already read, and for tests.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

class LineReader {
public:
    explicit LineReader(ByteSource& source, std::size_t bufferSize = 64 * 1024);

    std::string ReadLine();
    // Moves past one line without keeping it, so skipping costs no allocation.
    void SkipLine();

private:
    // Scans one line; when `line` is given, its bytes are appended to it.
    void ScanLine(std::string* line);
    bool Refill();

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool ended_ = false;
};

// The bytes of a text file holding exactly these lines, each ended by CR LF.
std::string FormatLines(const std::vector<std::string>& lines);

}  // namespace tarvolin
