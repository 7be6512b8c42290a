// Go!'s draw from lists of 1,000,000 and 10,000,000 words against the floor of any file scan:
// read() into a buffer of the same size and count the line ends a buffer at a time, to the
// same line. Both sides run interleaved in this one process, warm and then cold.
#include "BenchSupport.h"
#include "NullWindow.h"

#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/WordList.h"
#include "game/ActionSteps.h"
#include "game/Events.h"
#include "game/Series.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace tarvolin::bench {
namespace {

constexpr std::size_t ReadBufferSize = 64 * 1024;  // the game's line reader reads this much at once

// A list of `words` words, flushed to the disk so dropping it from the cache takes effect.
std::string MakeList(const BenchFolder& folder, std::uint32_t words)
{
    const std::string path = folder.File("big.hwl");
    {
        std::ofstream out(path, std::ios::binary);
        std::string chunk;
        out << "Big\r\nHWL\r\n" << words << "\r\n";
        for (std::uint32_t i = 0; i < words; ++i) {
            if (i % 1'000'000 == 0) ThrowIfInterrupted();
            chunk += "WORD" + std::to_string(i) + "\r\n";
            if (chunk.size() > (1 << 20)) {
                out << chunk;
                chunk.clear();
            }
        }
        out << chunk;
    }
    const int fd = open(path.c_str(), O_RDONLY);
    fsync(fd);
    close(fd);
    WriteTextFile(folder.File(SettingsFileName), {path, std::to_string(words), "*** DO NOT EDIT ***"});
    return path;
}

// A seed whose first draw lands near the middle of the list, the case the figures name.
std::uint32_t MiddleSeed(std::uint32_t words)
{
    for (std::uint32_t seed = 0;; ++seed) {
        RandomGenerator random(seed);
        const std::uint32_t line = random.Draw(words);
        if (line > words / 2 - words / 100 && line < words / 2 + words / 100) return seed;
    }
}

// The floor: the bytes of line `wanted` (counted from 1), found by counting CRs a buffer at a time.
std::string ReadLineByCounting(const std::string& path, std::uint32_t wanted)
{
    const int fd = open(path.c_str(), O_RDONLY);
    static std::vector<char> buffer(ReadBufferSize);
    std::uint32_t seen = 1;  // the line the next byte belongs to
    std::string line;
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
        const char* at = buffer.data();
        const char* end = at + got;
        if (seen < wanted) {
            const auto ends = static_cast<std::uint32_t>(std::count(at, end, '\r'));
            if (seen + ends < wanted) {
                seen += ends;
                continue;
            }
            while (seen < wanted) {
                at = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at))) + 1;
                ++seen;
            }
            if (at < end && *at == '\n') ++at;
        }
        const char* stop = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)));
        line.append(at, stop ? stop : end);
        if (stop) break;
    }
    close(fd);
    return line;
}

void DropFromCache(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

struct Figures {
    double game = 0;
    double floor = 0;
};

Figures Measure(const std::string& folder, const std::string& list, std::uint32_t words, int rounds, bool cold)
{
    GameState state;
    SetProgramStartValues(state, 0);
    state.StartDir = folder;
    NullWindow window;
    const std::uint32_t seed = MiddleSeed(words);
    const std::uint32_t line = FirstWordLine + RandomGenerator(seed).Draw(words);
    std::vector<double> game, floor;
    for (int round = 0; round < rounds; ++round) {
        // Which side goes first turns each round.
        for (int side = 0; side < 2; ++side) {
            ThrowIfInterrupted();
            if (cold) DropFromCache(list);
            const double start = NowMs();
            if ((side + round) % 2 == 0) {
                state.Random.Seed(seed);
                DrawWord(state, window);
                game.push_back(NowMs() - start);
            } else {
                const std::string word = ReadLineByCounting(list, line);
                floor.push_back(NowMs() - start);
                if (word != "WORD" + std::to_string(line - FirstWordLine)) throw std::runtime_error("floor read " + word);
            }
        }
    }
    if (state.LastWord != "WORD" + std::to_string(line - FirstWordLine))
        throw std::runtime_error("the draw gave " + state.LastWord.str());
    return {Median(game), Median(floor)};
}

}  // namespace
}  // namespace tarvolin::bench

int main()
{
    using namespace tarvolin::bench;
    CatchInterrupts();
    try {
        for (const std::uint32_t words : {1'000'000u, 10'000'000u}) {
            BenchFolder folder;
            const std::string list = MakeList(folder, words);
            const std::string size = words == 1'000'000u ? "1,000,000" : "10,000,000";
            Measure(folder.path(), list, words, 3, false);  // warm-up: the list is in the cache
            const Figures warm = Measure(folder.path(), list, words, words == 1'000'000u ? 41 : 15, false);
            const Figures cold = Measure(folder.path(), list, words, 5, true);
            PrintRow("Draw a word, " + size + " words, warm", warm.game, warm.floor, "ms", Rule::AtMostRatio, 1.3);
            PrintRow("Draw a word, " + size + " words, cold", cold.game, cold.floor, "ms", Rule::Informational, 0);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
