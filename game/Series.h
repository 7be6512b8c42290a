// The rules of the 50-word series: the settlement after each letter, statistics and the reset.
#pragma once

#include "game/Game.h"

#include <cstdint>

namespace tarvolin {

// The values the state holds before any window exists, with the random seed.
void SetProgramStartValues(GameState& state, std::uint32_t seed);

// Runs after every letter click: counts an ended word, then refreshes the displays. After the
// fiftieth word SeriesDone is set, and the click ends the series once it has told its guess.
void SettleGuess(Game& game);

void UpdateStatistics(GameState& state, MainWindowOps& window);
void BuildStatsText(GameState& state);
void CheckScoreBelowZero(GameState& state, MainWindowOps& window);

// Begins a new game: 1000 points, no word open, letters disabled.
void ResetGame(GameState& state, MainWindowOps& window);

// After a reset that the player did not ask for by choosing a list (New, the restart, the end
// of a series): the news that a new series begins.
void AnnounceNewSeries(const GameState& state, MainWindowOps& window);

// Draws the gallows picture for the current misses, once the pictures are loaded.
void DrawStage(const GameState& state, MainWindowOps& window);

// "Score: 1000" and the like, for the score panel and the end-of-series message.
PlayerText ScoreText(std::int32_t score);
// "3/4 guessed": the words guessed and played of the series.
PlayerText StatisticsText(const GameState& state);

}  // namespace tarvolin
