// Steps that more than one action takes, or that tests and benchmarks run on their own. Unlike
// the actions they report nothing themselves: an error is thrown to the action that called them.
#pragma once

#include "files/HighScores.h"
#include "game/GameState.h"
#include "game/MainWindowOps.h"

namespace tarvolin {

// The first half of Go! (Go.cpp): a random line of the current list, begun as the word.
void DrawWord(GameState& state, MainWindowOps& window);

// Loads the current list's table from the start directory (creating the default file when
// missing), and ranks the pending entry against it and inserts it; EntryRank is 0 when it
// no longer earns a place (Scores.cpp).
void LoadHighScores(GameState& state, HighScoreTable& table);

}  // namespace tarvolin
