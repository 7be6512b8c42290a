// The words a screen reader speaks and brailles for the game: the word panel's spelling, the
// gallows picture's misses, and the news the game tells after each action, in the player's language.
#pragma once

#include "game/News.h"

#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace tarvolin {

// Whole sentences, each translated on its own, spoken one after the other: every language of
// the game puts one space between two sentences.
QString Sentences(const QStringList& sentences);

// The shown word letter by letter, a "*" spoken as "hidden": "C, hidden, hidden"; "none" when empty.
QString SpelledWord(const std::string& shown);

// "3 of 10 misses".
QString MissesText(int misses);

// The letters guessed in this word, in the order guessed, each with whether it was in the
// word: "Letters used: B not in the word, C in the word."; empty before the first guess.
QString UsedLettersText(const std::vector<std::pair<char, bool>>& guesses);

// The high-score table as the grid shows it, each row its rank label and its cells, a sentence a
// line: what the columns are, then "1. Ann, 4500, 50.", "2. Bob, 1200, 33."; a row with every
// cell empty is not spoken, and a table with none filled is said to be empty.
QStringList SpokenTableLines(const std::vector<QStringList>& rows);

// The news: "New word of 3 letters.", "B is not in the word. 1 of 10 misses. Score: 1000."
// The word itself is never in it: the word panel's name spells it.
QString SpokenNews(const News& news);

// The shown word as a braille display shows it, a cell for each letter: "C__" for "C**".
QString BrailleWord(const std::string& shown);

// The news for a braille display, which shows the first 32 cells of a line: what a guess found,
// then the word, then the rest of the spoken news: "B missed: C__ 1 of 10 misses. Score: 1000.";
// a new word first, "___ New word of 3 letters."; any other news as it is spoken.
QString BrailleNews(const News& news, const std::string& shown);

}  // namespace tarvolin
