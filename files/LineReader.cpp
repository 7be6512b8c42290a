// Line scanning over a buffered byte source.
#include "files/LineReader.h"

#include <algorithm>
#include <cstring>

namespace tarvolin {

namespace {
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1a';
}  // namespace

std::size_t StringSource::Read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

LineReader::LineReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), buffer_(std::max<std::size_t>(bufferSize, 1))
{
}

std::string LineReader::ReadLine()
{
    std::string line;
    ScanLine(&line);
    return line;
}

void LineReader::SkipLine()
{
    ScanLine(nullptr);
}

bool LineReader::Refill()
{
    if (ended_) return false;
    position_ = 0;
    filled_ = source_.Read(buffer_.data(), buffer_.size());
    if (filled_ == 0) ended_ = true;
    return filled_ != 0;
}

void LineReader::ScanLine(std::string* line)
{
    while (!ended_) {
        if (position_ == filled_ && !Refill()) return;
        const char* start = buffer_.data() + position_;
        const char* stop = buffer_.data() + filled_;
        const char* end = std::find_if(start, stop, [](char c) { return c == CarriageReturn || c == CtrlZ; });
        if (line) line->append(start, end);
        position_ = static_cast<std::size_t>(end - buffer_.data());
        if (end == stop) continue;

        ++position_;
        if (*end == CtrlZ) {
            ended_ = true;
            return;
        }
        if (position_ == filled_ && !Refill()) return;
        if (buffer_[position_] == LineFeed) ++position_;
        return;
    }
}

std::string FormatLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace tarvolin
