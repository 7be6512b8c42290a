// Texts and button groups that more than one action shows.
#pragma once

#include "game/MainWindowOps.h"

#include <cstdint>
#include <string>

namespace tarvolin {

inline constexpr const char* ProgramTitle = "Tarvolin v1.01";
// The message line while no list is current.
inline constexpr const char* ChooseAListText = "Please choose a wordlist to play.";

// "Tarvolin v1.01 - Animals": the main window's caption once a list is named.
std::string WindowCaptionFor(const std::string& listName);
// "You are playing with the Animals wordlist."
std::string PlayingWithText(const std::string& listName);

// "Score: 1000 ...You did not get a highscore": a series' score that earns no place.
std::string NoHighScoreText(std::int32_t score);

// Help, New, Scores and Go!: disabled together in the no-list state, enabled together by
// the Wordlist button.
void SetCommandButtonsEnabled(MainWindowOps& window, bool enabled);

}  // namespace tarvolin
