// Every wording the game's actions show, in English. The windows show each in the player's
// language; a list's name, a word or a number joins it only as an argument.
#pragma once

#include "files/PlayerText.h"

namespace tarvolin {

struct GameWordings {
    TRANSLATION_GROUP(Tarvolin)
    // The message line.
    static constexpr Wording ChooseAWordlist{PLAYER_TEXT("Please choose a wordlist to play.")};
    static constexpr Wording GoThroughFifty{PLAYER_TEXT("GO through 50 words for highscore.")};
    static constexpr Wording PlayingWith{PLAYER_TEXT("You are playing with the %1 wordlist.")};
    // The score panel and the statistics box.
    static constexpr Wording Score{PLAYER_TEXT("Score: %1")};
    static constexpr CountWording Guessed{PLAYER_COUNT_TEXT("%n/%1 guessed")};
    // Boxes.
    static constexpr Wording NotAValidList{PLAYER_TEXT("You did not select a valid Tarvolin v1.01 wordlist!")};
    static constexpr Wording LoadNewList{PLAYER_TEXT("Are you sure you want load a new wordlist and restart game?")};
    static constexpr Wording UnableToOpen{PLAYER_TEXT("Unable to open %1\n\rError was %2")};
    static constexpr Wording StartNewGame{PLAYER_TEXT("Are you sure you want to start a new game?")};
    static constexpr Wording BelowZero{PLAYER_TEXT("Your score is below zero.. Game will restart?")};
    static constexpr Wording SeriesDone{PLAYER_TEXT("You went through 50 words! Last word was: %1.")};
    static constexpr Wording EnterYourName{PLAYER_TEXT("Please enter your name:")};
    static constexpr Wording NoHighScore{PLAYER_TEXT("Score: %1 ...You did not get a highscore")};
    // The high-score window.
    static constexpr Wording HighScoresOf{PLAYER_TEXT("Tarvolin HighScores - %1")};
    static constexpr Wording Close{PLAYER_TEXT("&Close")};
    static constexpr Wording SaveAndClose{PLAYER_TEXT("&Save and Close")};
    // Errors.
    static constexpr Wording CountBelowZero{PLAYER_TEXT("The word count %1 is below zero")};
    static constexpr Wording UnknownError{PLAYER_TEXT("Unknown error")};
};

}  // namespace tarvolin
