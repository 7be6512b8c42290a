// Line scanning over a buffered byte source.
#include "files/LineReader.h"

#include "files/LineEnd.h"

#include <algorithm>
#include <cstring>

namespace tarvolin {

namespace {
constexpr char CtrlZ = '\x1a';

// How many CRs lie in [begin, end): sixteen bytes at a time, since skipping to a drawn
// word spends nearly all its time here.
std::uint64_t CountCarriageReturns(const char* begin, const char* end)
{
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr Bytes carriageReturns = Bytes{} + static_cast<unsigned char>(CarriageReturn);
    std::uint64_t total = 0;
    while (end - begin >= 16) {
        // Each lane counts to at most 255 before the lanes are added up.
        const auto chunks = std::min<std::ptrdiff_t>((end - begin) / 16, 255);
        Bytes lanes{};
        for (std::ptrdiff_t i = 0; i < chunks; ++i, begin += 16) {
            Bytes chunk;
            std::memcpy(&chunk, begin, sizeof chunk);
            lanes -= reinterpret_cast<Bytes>(chunk == carriageReturns);  // a match is all ones, that is -1
        }
        for (int lane = 0; lane < 16; ++lane) total += lanes[lane];
    }
    return total + static_cast<std::uint64_t>(std::count(begin, end, CarriageReturn));
}

// Lines are skipped a block at a time; only the block holding the line end sought is searched.
constexpr std::size_t SkipBlock = 4096;

}  // namespace

std::size_t StringSource::Read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

LineReader::LineReader(ByteSource& source, std::size_t bufferSize)
    : source_(source),
      buffer_(new char[std::max<std::size_t>(bufferSize, 1)]),
      capacity_(std::max<std::size_t>(bufferSize, 1))
{
}

std::string LineReader::ReadLine(std::size_t limit)
{
    std::string line;
    ScanLine(&line, limit);
    return line;
}

void LineReader::SkipLine()
{
    ScanLine(nullptr, 0);
}

void LineReader::SkipLines(std::uint64_t count)
{
    while (count > 0 && !ended_) {
        if (position_ == filled_ && !Refill()) return;
        // Only CRs end lines before the text's end, so counting them is enough; the
        // LF after the last one is passed by PassLineEnd.
        const char* next = buffer_.get() + position_;
        const char* stop = buffer_.get() + textEnd_;
        while (next < stop) {
            const char* blockEnd = next + std::min<std::size_t>(SkipBlock, static_cast<std::size_t>(stop - next));
            const std::uint64_t inBlock = CountCarriageReturns(next, blockEnd);
            if (inBlock < count) {
                count -= inBlock;
                next = blockEnd;
                continue;
            }
            for (;;) {
                const auto* cr = static_cast<const char*>(std::memchr(next, CarriageReturn, static_cast<std::size_t>(blockEnd - next)));
                if (--count == 0) {
                    position_ = static_cast<std::size_t>(cr - buffer_.get());
                    return PassLineEnd();
                }
                next = cr + 1;
            }
        }
        position_ = textEnd_;
        if (textEnd_ < filled_) {
            // The Ctrl+Z ends the line in progress and the text.
            return PassLineEnd();
        }
    }
}

bool LineReader::Refill()
{
    if (ended_) return false;
    position_ = 0;
    filled_ = source_.Read(buffer_.get(), capacity_);
    if (filled_ == 0) {
        ended_ = true;
        return false;
    }
    const auto* ctrlZ = static_cast<const char*>(std::memchr(buffer_.get(), CtrlZ, filled_));
    textEnd_ = ctrlZ ? static_cast<std::size_t>(ctrlZ - buffer_.get()) : filled_;
    return true;
}

void LineReader::ScanLine(std::string* line, std::size_t limit)
{
    while (!ended_) {
        if (position_ == filled_ && !Refill()) return;
        const char* start = buffer_.get() + position_;
        const auto span = textEnd_ - position_;
        const auto* cr = static_cast<const char*>(std::memchr(start, CarriageReturn, span));
        const std::size_t length = cr ? static_cast<std::size_t>(cr - start) : span;
        if (line && line->size() < limit) line->append(start, std::min(length, limit - line->size()));
        position_ += length;
        // A line that runs to the end of the buffer goes on in the next one.
        if (position_ == filled_) continue;
        return PassLineEnd();
    }
}

void LineReader::PassLineEnd()
{
    if (position_ == textEnd_) {
        ended_ = true;
        return;
    }
    ++position_;
    if (position_ == filled_ && !Refill()) return;
    if (position_ < textEnd_ && buffer_[position_] == LineFeed) ++position_;
}

}  // namespace tarvolin
