// What a player action works on: the game state, the high-score table and the two windows.
#pragma once

#include "files/HighScores.h"
#include "game/GameState.h"
#include "game/HighScoreWindowOps.h"
#include "game/MainWindowOps.h"

namespace tarvolin {

struct Game {
    GameState& state;
    HighScoreTable& table;
    MainWindowOps& window;
    HighScoreWindowOps& scores;
};

}  // namespace tarvolin
