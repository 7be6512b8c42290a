// The player's actions, each read top to bottom in the file named beside it. Every action takes
// the game it works on and catches and reports its own errors, so none escapes into the window
// toolkit. The steps that actions share, and that tests run alone, are in game/ActionSteps.h.
#pragma once

#include "game/Game.h"

namespace tarvolin {

// Startup (StartUp.cpp): takes the start directory and names the list of the previous run,
// or enters the no-list state.
void StartUp(Game& game);

// The Wordlist button (ChooseWordList.cpp): the file dialog and, for a valid list, a new game
// with it.
void WordlistClick(Game& game);

// Go! (Go.cpp): draws a word and opens it for play.
void GoClick(Game& game);

// A letter button, "A".."Z" (Letter.cpp).
void LetterClick(Game& game, char letter);

// The New button (NewGame.cpp).
void NewGameClick(Game& game);

// The Scores button (Scores.cpp): the current list's table, for viewing.
void ScoresClick(Game& game);
// The high-score window's creation and each of its showings (Scores.cpp).
void HighScoreWindowShown(Game& game);
// The high-score window's button: saves the table, then closes the window (Scores.cpp).
void SaveAndCloseClick(Game& game);

// After the fiftieth word (EndOfSeries.cpp): the last word, the ranking, an entry or a
// message, then a new game.
void EndOfSeries(Game& game);

}  // namespace tarvolin
