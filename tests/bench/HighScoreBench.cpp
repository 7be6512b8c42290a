// Saving and loading a high-score table against the same work done with plain system calls:
// temporary file, write, fsync, rename, fsync of the folder to save; open, read, close to load.
// The fsyncs, which are the disk's cost and most of a save, are reported apart.
#include "BenchSupport.h"

#include "files/HighScoreSave.h"
#include "files/HighScores.h"
#include "game/ActionSteps.h"
#include "game/Events.h"
#include "game/Series.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tarvolin::bench {
namespace {

// Loading from an empty folder makes the game create its default table file, and the bytes of that
// file become the payload of the plain side. Each round then times a save and a load on both
// sides, the save first because the load reads what it wrote. The medians over all rounds go to
// the printed rows. With an odd number of rounds, each median is a time that was really measured.
constexpr int Rounds = 41;

// Times in milliseconds; fsyncs is a part of total, not an addition to it.
struct PlainSave {
    double total = 0;
    double fsyncs = 0;
};

// The order matters: the contents reach the disk before the rename gives them the final name, and
// the folder's fsync then makes the rename itself durable.
PlainSave SaveWithPlainCalls(const std::string& folder, const std::string& path, const std::string& bytes)
{
    const double start = NowMs();
    const std::string temporary = path + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // A short write counts as a failure too, since a partial file would make the floor too cheap.
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("write failed");
    const double fileSync = NowMs();
    fsync(fd);
    double fsyncs = NowMs() - fileSync;
    close(fd);
    rename(temporary.c_str(), path.c_str());
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const double folderSync = NowMs();
    fsync(directory);
    fsyncs += NowMs() - folderSync;
    close(directory);
    return {NowMs() - start, fsyncs};
}

std::string LoadWithPlainCalls(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    char buffer[4096];
    std::string bytes;
    // Both the end of the file (0) and an error (-1) end the loop, so a failed read shows only as
    // missing bytes, which the caller's comparison catches.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return bytes;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace
}  // namespace tarvolin::bench

int main()
{
    using namespace tarvolin;
    using namespace tarvolin::bench;
    CatchInterrupts();
    try {
        BenchFolder folder;
        const std::string before = std::filesystem::current_path().string();
        GameState state;
        SetProgramStartValues(state, 0);
        state.StartDir = folder.path();
        state.WordListName = "Bench";
        HighScoreTable table;
        LoadHighScores(state, table);  // creates the default file
        const std::string path = folder.File(state.HighScoreFileName);
        const std::string bytes = ReadWhole(path);
        const std::string plainPath = folder.File("plain.hsc");

        std::vector<double> gameSave, plainSave, plainFsyncs, gameLoad, plainLoad;
        for (int round = 0; round < Rounds; ++round) {
            const bool gameFirst = round % 2 == 0;  // which side goes first turns each round
            for (int side = 0; side < 2; ++side) {
                ThrowIfInterrupted();
                // Round 0 runs the game and then the plain calls; in round 1 side 0 gives true ==
                // false, so the plain calls go first.
                if ((side == 0) == gameFirst) {
                    const double start = NowMs();
                    SaveHighScores(path, {table, state.TableAsLoaded, std::nullopt});
                    gameSave.push_back(NowMs() - start);
                    const double loadStart = NowMs();
                    LoadHighScores(state, table);
                    gameLoad.push_back(NowMs() - loadStart);
                } else {
                    const PlainSave save = SaveWithPlainCalls(folder.path(), plainPath, bytes);
                    plainSave.push_back(save.total);
                    plainFsyncs.push_back(save.fsyncs);
                    const double loadStart = NowMs();
                    if (LoadWithPlainCalls(plainPath) != bytes) throw std::runtime_error("plain load differs");
                    plainLoad.push_back(NowMs() - loadStart);
                }
            }
        }
        // The table was never changed, so after all the saves the file must still match its first
        // bytes.
        if (ReadWhole(path) != bytes) throw std::runtime_error("the saved table differs");
        std::filesystem::current_path(before);  // the load changes into the start folder

        const double fsyncs = Median(plainFsyncs);
        PrintRow("High-score save", Median(gameSave), Median(plainSave), "ms", Rule::AtMostRatio, 1.5);
        PrintRow("  of which the two fsyncs (floor side)", fsyncs, fsyncs, "ms", Rule::Informational, 0);
        // The plain side's fsync median is taken from both: saves of 6.0 and 5.0 ms with 4.5 ms of
        // fsyncs give 1.5 against 0.5, a ratio of 3.
        PrintRow("  beyond the fsyncs", Median(gameSave) - fsyncs, Median(plainSave) - fsyncs, "ms", Rule::Informational, 0);
        PrintRow("High-score load", Median(gameLoad) * 1000, Median(plainLoad) * 1000, "us", Rule::AtMostRatio, 1.5);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "high-score benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
