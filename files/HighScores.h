// The high-score table of the current word list and its file "<list name>.hsc".
#pragma once

#include "game/GameState.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvolin {

constexpr int HighScoreRows = 10;

struct THighScoreRow {
    std::string Name;
    std::string Score;
    std::string Guessed;
    friend bool operator==(const THighScoreRow&, const THighScoreRow&) = default;
};

// Ranks 1 to 10 at indices 0 to 9; all cells blank at program start.
using THighScoreTable = std::array<THighScoreRow, HighScoreRows>;

// The file name for a list's display name: name + ".hsc", with path separators and
// control characters turned into "_" so the file stays in the start directory.
std::string HighScoreFileNameFor(const std::string& listName);

// A typed player name without the characters that would break the file's lines.
std::string CleanPlayerName(const std::string& name);

// Loads the current list's table from the start directory (creating the default file
// when missing) and inserts the pending entry. Throws IoError.
void LoadHighScores(TGameState& state, THighScoreTable& table);

// Moves rows EntryRank..9 down one place and puts the entry at EntryRank.
void InsertEntry(const TGameState& state, THighScoreTable& table);

// Writes the 30 cells to HighScoreFileName in the start directory. Throws IoError.
void SaveHighScores(const TGameState& state, const THighScoreTable& table);

// Sets EntryRank: the best rank whose stored score is strictly below `score`, or 0.
void RankScore(TGameState& state, const THighScoreTable& table, std::int32_t score);

}  // namespace tarvolin
