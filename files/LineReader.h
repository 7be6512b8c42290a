// Reads the game's 8-bit text lines from any byte source: a line ends at CR (an LF
// right after it is skipped) or at Ctrl+Z, which also ends the text; a bare LF is an
// ordinary character; past the end every line reads as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The most a line read keeps unless told otherwise: far more than any name, word,
// path or score needs, and little enough that a file of one endless line (or a
// device) cannot exhaust memory. The rest of such a line is skipped.
constexpr std::size_t DefaultLineLimit = 64 * 1024;

class LineReader {
public:
    explicit LineReader(ByteSource& source, std::size_t bufferSize = 64 * 1024);

    // The next line, cut to its first `limit` bytes; the rest of it is scanned past.
    std::string ReadLine(std::size_t limit = DefaultLineLimit);
    // Moves past one line without keeping it, so skipping costs no allocation.
    void SkipLine();
    // Moves past `count` lines, or to the end of the text if it has fewer. Once the
    // end is reached the source is not read again, however large `count` is.
    void SkipLines(std::uint64_t count);
    // True once the end of the text (the source's end or a Ctrl+Z) has been reached.
    bool AtEnd() const { return ended_; }

private:
    // Scans one line; when `line` is given, up to `limit` of its bytes are appended.
    void ScanLine(std::string* line, std::size_t limit);
    // Steps past the line end at `position_`: the CR (and an LF right after it, also
    // when it starts the next buffer) or the Ctrl+Z that ends the text.
    void PassLineEnd();
    bool Refill();

    ByteSource& source_;
    // Left uninitialised: only the bytes a read filled are ever looked at.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    // Where the text ends in this buffer: at its first Ctrl+Z, or at `filled_`.
    std::size_t textEnd_ = 0;
    bool ended_ = false;
};

}  // namespace tarvolin
