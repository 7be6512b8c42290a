// The rules of a word and of a series, as routines over the game state.
#pragma once

#include "game/GameState.h"
#include "game/MainWindowOps.h"

#include <cstdint>
#include <string_view>

namespace tarvolin {

// The values the state holds before any window exists, with the random seed.
void SetProgramStartValues(TGameState& state, std::uint32_t seed);

// Opens a drawn line as the word in play: cut to 18 characters, upper-cased, masked.
void BeginWord(TGameState& state, std::string_view line);

// What the letter button for `letter` ("A".."Z") does when clicked.
void LetterClick(TGameState& state, MainWindowOps& window, char letter);

// Applies CurrentLetter to the open word: reveals every occurrence or counts a miss.
void GuessLetter(TGameState& state);

// Runs after every letter click: counts an ended word, then refreshes the displays.
void SettleGuess(TGameState& state, MainWindowOps& window);

void UpdateStatistics(TGameState& state, MainWindowOps& window);
void BuildStatsText(TGameState& state);
void CheckScoreBelowZero(TGameState& state, MainWindowOps& window);

// Begins a new game: 1000 points, no word open, letters disabled.
void ResetGame(TGameState& state, MainWindowOps& window);

// The New button: a new game after the player confirms.
void NewGameClick(TGameState& state, MainWindowOps& window);

}  // namespace tarvolin
