// The ten-place high-score table of a word list and its file "<list name>.hsc".
#pragma once

#include "files/LineReader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvolin {

constexpr int HighScoreRows = 10;

struct HighScoreRow {
    std::string Name;
    std::string Score;
    std::string Guessed;
    friend bool operator==(const HighScoreRow&, const HighScoreRow&) = default;
};

// Ranks 1 to 10 at indices 0 to 9; all cells blank at program start.
using HighScoreTable = std::array<HighScoreRow, HighScoreRows>;

// A row of a new table.
inline const HighScoreRow DefaultHighScoreRow{"Nobody", "1000", "0"};

// The longest file name the file systems the game runs on accept, in bytes.
constexpr std::size_t MaxFileNameLength = 255;

// The file name for a list's display name: name + ".hsc", with path separators and
// control characters turned into "_" so the file stays in the start directory, and
// the name cut so that the whole fits in MaxFileNameLength bytes.
std::string HighScoreFileNameFor(const std::string& listName);

// A typed player name without the characters that would break the file's lines, and no longer
// than a line the reader takes, so that the saved name reads back exactly as it is held.
std::string CleanPlayerName(const std::string& name);

// Reads 30 lines into the cells row by row (Name, Score, Guessed), straight into the table,
// so a read error leaves the rows already read in place.
void ParseHighScores(LineReader& lines, HighScoreTable& table);
// The table's 30 lines in the same order.
std::vector<std::string> HighScoreLines(const HighScoreTable& table);

// Reads the file at `path` into the table. Throws IoError.
void ReadHighScoreFile(const std::string& path, HighScoreTable& table);
// Loads the file at `path` into the table, or, when there is no such file, fills the table
// with default rows and writes them as the file. Throws IoError.
void LoadHighScoreFile(const std::string& path, HighScoreTable& table);
// Writes the 30 cells to the file at `path`. The caller holds the folder lock. Throws IoError.
void WriteHighScoreFile(const std::string& path, const HighScoreTable& table);

// The best rank (1..10) whose stored score is strictly below `score`, or 0 for none.
int RankScore(const HighScoreTable& table, std::int32_t score);
// Moves the rows from `rank` on down one place, dropping the last, and puts `entry` at `rank`.
void InsertEntry(HighScoreTable& table, int rank, const HighScoreRow& entry);

}  // namespace tarvolin
