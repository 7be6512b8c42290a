// Fuzz target: the line reader, with small buffers and short reads, against the
// reference line rules. The input is a buffer size, a chunk size, a list of reads and
// skips, then the text.
#include "files/LineReader.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>

using namespace tarvolin;
using namespace tarvolin::fuzz;

namespace {

// Hands out at most `chunk` bytes per read, as a pipe or a slow disk may.
class ChunkedSource : public ByteSource {
public:
    ChunkedSource(std::string bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
    std::size_t Read(char* buffer, std::size_t size) override
    {
        FUZZ_CHECK(!endSeen_);  // nothing is read again once the end was found
        const std::size_t count = std::min({size, chunk_, bytes_.size() - position_});
        std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += count;
        endSeen_ = count == 0;
        return count;
    }

private:
    std::string bytes_;
    std::size_t chunk_;
    std::size_t position_ = 0;
    bool endSeen_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::size_t bufferSize = 1 + input.Byte() % 16;
    const std::size_t chunk = 1 + input.Byte() % 32;
    const std::size_t operations = input.Byte() % 32;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> steps;
    for (std::size_t i = 0; i < operations; ++i) steps.emplace_back(input.Byte(), input.Byte());
    const std::string text = input.Rest();

    const ReferenceLines reference(text, std::string::npos);
    ChunkedSource source(text, chunk);
    LineReader reader(source, bufferSize);
    std::uint64_t line = 0;
    for (const auto& [kind, argument] : steps) {
        switch (kind % 3) {
        case 0: {
            const std::size_t limit = argument == 255 ? DefaultLineLimit : argument % 24;
            FUZZ_CHECK(reader.ReadLine(limit) == reference[line].substr(0, limit));
            ++line;
            break;
        }
        case 1:
            reader.SkipLine();
            ++line;
            break;
        case 2: {
            // Now and then a count far beyond any text, which must cost nothing.
            const std::uint64_t count = argument >= 250 ? std::uint64_t{1} << (argument - 218) : argument % 8;
            reader.SkipLines(count);
            line += count;
            break;
        }
        }
        if (line >= reference.size()) FUZZ_CHECK(reader.ReadLine() == "" && reader.AtEnd());
        if (line >= reference.size()) line = reference.size();
    }
    FUZZ_CHECK(reader.ReadLine() == reference[line]);
    return 0;
}
