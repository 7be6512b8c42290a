// The player's actions, each read top to bottom in the file named beside it. Every action
// catches and reports its own errors, so none escapes into the window toolkit.
#pragma once

#include "game/Game.h"

#include <string>

namespace tarvolin {

// Start-up (StartUp.cpp): takes the start directory and names the list of the previous run,
// or enters the no-list state.
void StartUp(TGameState& state, MainWindowOps& window);
// "Please choose a wordlist to play.": only the Wordlist button stays usable (StartUp.cpp).
void EnterNoListState(TGameState& state, MainWindowOps& window);

// The Wordlist button (Wordlist.cpp).
void WordlistClick(TGameState& state, MainWindowOps& window);
// The file dialog and, for a valid list, a new game with it (Wordlist.cpp).
void ChooseWordList(TGameState& state, MainWindowOps& window);

// Go! (Go.cpp): draws a word and opens it for play.
void GoClick(TGameState& state, MainWindowOps& window);
// The first half of Go!: a random line of the current list, begun as the word. Throws.
void DrawWord(TGameState& state, MainWindowOps& window);

// A letter button, "A".."Z" (Letter.cpp).
void LetterClick(TGame& game, char letter);

// The New button (NewGame.cpp).
void NewGameClick(TGameState& state, MainWindowOps& window);

// The Scores button (Scores.cpp): the current list's table, for viewing.
void ScoresClick(TGame& game);
// The high-score window's creation and each of its showings (Scores.cpp).
void HighScoreWindowShown(TGameState& state, THighScoreTable& table, HighScoreWindowOps& scores);
// The high-score window's button: saves the table, then closes the window (Scores.cpp).
void SaveAndCloseClick(TGameState& state, const THighScoreTable& table, HighScoreWindowOps& scores);
// Loads the current list's table from the start directory (creating the default file when
// missing) and inserts the pending entry. Throws (Scores.cpp).
void LoadHighScores(TGameState& state, THighScoreTable& table);

// After the fiftieth word (EndOfSeries.cpp): the last word, the ranking, an entry or a
// message, then a new game.
void EndOfSeries(TGame& game);

}  // namespace tarvolin
