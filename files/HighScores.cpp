// Loading, ranking, inserting and saving the ten-place high-score table of a word list.
#include "files/HighScores.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/IntegerText.h"
#include "files/TextFile.h"

#include <vector>

namespace tarvolin {

namespace {

const THighScoreRow DefaultRow{"Nobody", "1000", "0"};

std::vector<std::string> TableLines(const THighScoreTable& table)
{
    std::vector<std::string> lines;
    lines.reserve(HighScoreRows * 3);
    for (const auto& row : table) {
        lines.push_back(row.Name);
        lines.push_back(row.Score);
        lines.push_back(row.Guessed);
    }
    return lines;
}

std::string HighScorePath(const TGameState& state)
{
    // Always the start directory, wherever the current directory was moved since.
    return JoinPath(state.StartDir, state.HighScoreFileName);
}

// A blank or damaged Score cell is a place any final score beats, so a damaged
// table keeps taking entries and is repaired by the next save.
bool ScoreCellBelow(const std::string& cell, std::int32_t score)
{
    try {
        return IntegerFromText(cell) < score;
    } catch (const ConversionError&) {
        return true;
    }
}

}  // namespace

std::string HighScoreFileNameFor(const std::string& listName)
{
    std::string name = listName;
    for (char& c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || code < 32 || code == 127) c = '_';
    }
    return name + ".hsc";
}

std::string CleanPlayerName(const std::string& name)
{
    std::string cleaned;
    cleaned.reserve(name.size());
    for (char c : name) {
        // Each of these would end a line in the file and shift every later cell.
        if (c != '\r' && c != '\n' && c != '\x1a') cleaned += c;
    }
    return cleaned;
}

void LoadHighScores(TGameState& state, THighScoreTable& table)
{
    state.HighScoreFileName = HighScoreFileNameFor(state.WordListName);
    ChangeDirectory(state.StartDir);
    if (state.WordListName.empty()) return;

    const std::string path = HighScorePath(state);
    if (FileExists(path)) {
        TextFileReader reader(path);
        // Straight into the cells, so a read error leaves the rows already read in place.
        for (auto& row : table) {
            row.Name = reader.ReadLine();
            row.Score = reader.ReadLine();
            row.Guessed = reader.ReadLine();
        }
        reader.Close();
    }
    if (!FileExists(path)) {
        table.fill(DefaultRow);
        WriteTextFile(path, TableLines(table));
    }
    if (state.PendingEntry) InsertEntry(state, table);
}

void InsertEntry(const TGameState& state, THighScoreTable& table)
{
    if (state.EntryRank < 1 || state.EntryRank > HighScoreRows) return;
    const int index = state.EntryRank - 1;
    for (int k = HighScoreRows - 1; k > index; --k) table[k] = table[k - 1];
    table[index] = THighScoreRow{state.EntryName, state.EntryScore, state.EntryGuessed};
}

void SaveHighScores(const TGameState& state, const THighScoreTable& table)
{
    ChangeDirectory(state.StartDir);
    WriteTextFile(HighScorePath(state), TableLines(table));
}

void RankScore(TGameState& state, const THighScoreTable& table, std::int32_t score)
{
    state.EntryRank = 0;
    for (int rank = HighScoreRows; rank >= 1; --rank) {
        if (ScoreCellBelow(table[rank - 1].Score, score)) state.EntryRank = rank;
    }
}

}  // namespace tarvolin
