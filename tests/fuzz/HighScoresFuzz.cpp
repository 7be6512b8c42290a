// Fuzz target: a high-score file through load, rank, insert, save and reload. The input
// gives a final score, a typed name and the file's bytes. The table must read as the line
// rules say, rank as the integer rules say, and always save as 30 CR LF lines that read
// back equal.
#include "core/RecordingWindow.h"
#include "files/HighScores.h"
#include "game/ActionSteps.h"
#include "game/Events.h"
#include "FuzzSupport.h"

#include <algorithm>

using namespace tarvolin;
using namespace tarvolin::fuzz;

namespace {

HighScoreTable ReferenceTable(const std::string& bytes)
{
    const ReferenceLines lines(bytes, DefaultLineLimit);
    HighScoreTable table;
    for (int row = 0; row < HighScoreRows; ++row)
        table[row] = {lines[row * 3], lines[row * 3 + 1], lines[row * 3 + 2]};
    return table;
}

int ReferenceRank(const HighScoreTable& table, std::int32_t score)
{
    for (int rank = 1; rank <= HighScoreRows; ++rank) {
        // A cell that is no integer text is a place any score beats.
        const auto stored = ReferenceInteger(table[rank - 1].Score);
        if (!stored || *stored < score) return rank;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | input.Byte();
    const auto score = static_cast<std::int32_t>(bits);
    const std::string typedName = input.Bytes(input.Byte());
    const std::string file = input.Rest();

    const ScratchFolder& folder = ScratchFolder::Get();
    folder.Clear();
    WriteFile(folder.File("Animals.hsc"), file);

    // The game changes the current folder; libFuzzer writes its corpus relative to it.
    const CurrentFolderKept keep;
    UnsyncedCalls calls;
    const ScopedSystemCalls unsynced(calls);
    testing::FakeGame game;
    game.state.StartDir = folder.path();
    game.state.WordListName = "Animals";
    LoadHighScores(game.state, game.table);
    HighScoreTable expected = ReferenceTable(file);
    FUZZ_CHECK(game.table == expected);

    const int rank = RankScore(game.table, score);
    FUZZ_CHECK(rank == ReferenceRank(expected, score));
    // A series end opens the window only for an entry with a place.
    game.state.PendingEntry = rank > 0;
    game.state.EntryName = CleanPlayerName(typedName);
    game.state.EntryScore = std::to_string(score);
    game.state.EntryGuessed = "7";
    LoadHighScores(game.state, game.table);
    FUZZ_CHECK(!game.state.PendingEntry || game.state.EntryRank == rank);
    if (rank > 0) {
        std::rotate(expected.begin() + (rank - 1), expected.end() - 1, expected.end());
        expected[rank - 1] = {game.state.EntryName, game.state.EntryScore, "7"};
    }
    FUZZ_CHECK(game.table == expected);

    SaveAndCloseClick(game.game);
    FUZZ_CHECK(game.scores.errorReports.empty());
    const std::string saved = ReadFile(folder.File("Animals.hsc"));
    FUZZ_CHECK(std::count(saved.begin(), saved.end(), '\r') == 30);
    FUZZ_CHECK(saved.find('\x1a') == std::string::npos);
    for (std::size_t cr = saved.find('\r'); cr != std::string::npos; cr = saved.find('\r', cr + 1))
        FUZZ_CHECK(cr + 1 < saved.size() && saved[cr + 1] == '\n');
    FUZZ_CHECK(saved.back() == '\n');

    HighScoreTable reloaded;
    game.state.PendingEntry = false;
    LoadHighScores(game.state, reloaded);
    FUZZ_CHECK(reloaded == game.table);
    return 0;
}
