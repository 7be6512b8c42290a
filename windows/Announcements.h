// The game's state put into the words a screen reader speaks: the word panel's spelling, the
// gallows picture's misses, and the news after Go! and after each guess.
#pragma once

#include "game/GameState.h"

#include <string>

namespace tarvolin {

// The shown word letter by letter, a "*" spoken as "hidden": "C, hidden, hidden"; "none" when empty.
std::string SpelledWord(const std::string& shown);

// "3 of 10 misses".
std::string MissesText(int misses);

// After Go!: "New word of 3 letters." The word panel, spoken with it, spells the hidden letters.
std::string NewWordNews(const TGameState& state);

// After guessing `letter`: whether it was in the word, then the misses and the score, or how
// the word ended and that Enter gives the next one. The word itself is the word panel's name.
std::string GuessNews(const TGameState& state, char letter, bool inWord);

}  // namespace tarvolin
