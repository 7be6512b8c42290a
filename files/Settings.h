// The settings file "Tarvolin.ini" in the start directory, and the no-list state.
#pragma once

#include "game/GameState.h"
#include "game/MainWindowOps.h"

#include <string>

namespace tarvolin {

inline constexpr const char* SettingsFileName = "Tarvolin.ini";

// The settings file's full path: always in the start directory, wherever the
// current directory has moved since.
std::string SettingsPath(const TGameState& state);

// Makes the start directory current and stores the list path and its count text.
void WriteSettings(const TGameState& state, const std::string& listPath, const std::string& countText);

// At start-up: names the list of the previous run on the main window, or enters the
// no-list state when there is no usable one.
void ReadSettingsAtStartup(TGameState& state, MainWindowOps& window);

// "Please choose a wordlist to play.": only the Wordlist button stays usable.
void EnterNoListState(TGameState& state, MainWindowOps& window);

}  // namespace tarvolin
