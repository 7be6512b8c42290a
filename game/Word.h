// The rules of one hidden word: opening a drawn line for play and applying a guessed letter.
#pragma once

#include "game/GameState.h"

#include <string>
#include <string_view>

namespace tarvolin {

// Opens a drawn line as the word in play: cut to 18 characters, upper-cased, masked.
void BeginWord(GameState& state, std::string_view line);

// Applies CurrentLetter to the open word: reveals every occurrence or counts a miss.
void GuessLetter(GameState& state);

// The text the word panel shows for the mask: its cells before the first zero cell.
std::string MaskText(const GameState& state);

}  // namespace tarvolin
