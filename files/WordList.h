// Word list files: choosing one with the Wordlist button, and drawing a word for Go!.
#pragma once

#include "game/GameState.h"
#include "game/MainWindowOps.h"

namespace tarvolin {

// The Wordlist button: asks before replacing a loaded list; in the no-list state it
// goes straight to the dialog and enables Help, New, Scores and Go! whatever comes of it.
void WordlistClick(TGameState& state, MainWindowOps& window);

// Shows the file dialog and makes a valid list current, starting a new game.
void ChooseWordList(TGameState& state, MainWindowOps& window);

// The first half of Go!: draws a random line of the current list and begins it as the word.
// File and count errors are thrown, and no word begins.
void DrawWord(TGameState& state, MainWindowOps& window);

}  // namespace tarvolin
