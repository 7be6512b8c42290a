// The rules of the 50-word series: the settlement after each letter, statistics and the reset.
#pragma once

#include "game/Game.h"

#include <cstdint>

namespace tarvolin {

// The values the state holds before any window exists, with the random seed.
void SetProgramStartValues(TGameState& state, std::uint32_t seed);

// Runs after every letter click: counts an ended word, then refreshes the displays, and
// ends the series after the fiftieth word.
void SettleGuess(TGame& game);

void UpdateStatistics(TGameState& state, MainWindowOps& window);
void BuildStatsText(TGameState& state);
void CheckScoreBelowZero(TGameState& state, MainWindowOps& window);

// Begins a new game: 1000 points, no word open, letters disabled.
void ResetGame(TGameState& state, MainWindowOps& window);

// After a reset that the player did not ask for by choosing a list (New, the restart, the end
// of a series): the news that a new series begins.
void AnnounceNewSeries(const TGameState& state, MainWindowOps& window);

// Draws the gallows picture for the current misses, once the pictures are loaded.
void DrawStage(const TGameState& state, MainWindowOps& window);

// "Score: 1000" and the like, for the score panel and the end-of-series message.
PlayerText ScoreText(std::int32_t score);
// "3/4 guessed": the words guessed and played of the series.
PlayerText StatisticsText(const TGameState& state);

}  // namespace tarvolin
