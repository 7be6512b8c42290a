// The news a screen reader speaks after an action: what happened, as a message and the values
// it quotes. The window words it, so the rules never hold the spoken sentences.
#pragma once

#include <cstdint>
#include <string>

namespace tarvolin {

enum class NewsId {
    NewWord,          // Go! opened a word of `letters` letters
    LetterInWord,     // `letter` was in the open word; `misses` and `score` after it
    LetterNotInWord,  // `letter` was not in the open word; `misses` and `score` after it
    WordWon,          // `letter` won the word; `score` and the series' words after it was counted
    WordLost,         // `letter` was the tenth miss; `misses`, `score` and the series' words after it
    NewSeries,        // a new series begins with `score` points (New, the restart, the series' end)
    ChooseAList,      // no list is current: the message line asks for one
    PlayingWith,      // `listName` is the current list, as the message line says
    HighScoreEntry,   // the series' `score` earned place `rank` in the high-score table
};

// One piece of news. Only the values its message quotes are set; the rest stay 0 or empty.
struct News {
    NewsId id = NewsId::NewWord;
    char letter = 0;
    std::int32_t letters = 0;
    std::int32_t misses = 0;
    std::int32_t score = 0;
    std::int32_t wordsGuessed = 0;
    std::int32_t wordsPlayed = 0;
    std::int32_t rank = 0;
    std::string listName{};

    friend bool operator==(const News&, const News&) = default;
};

}  // namespace tarvolin
