// Every wording the game's actions show, in English. The windows show each in the player's
// language; a list's name, a word or a number joins it only as an argument.
#pragma once

#include "files/PlayerText.h"

namespace tarvolin {

struct GameWordings {
    TRANSLATION_GROUP(Tarvolin)
    // The message line.
    //: message line, 295 px
    static constexpr Wording ChooseAWordlist{PLAYER_TEXT("Please choose a wordlist to play.")};
    //: message line, 295 px; the English capital GO echoes the Go! button and is not copied
    static constexpr Wording GoThroughFifty{PLAYER_TEXT("GO through 50 words for highscore.")};
    //: message line, 295 px; %1 the list's display name (bytes from the file)
    static constexpr Wording PlayingWith{PLAYER_TEXT("You are playing with the %1 wordlist.")};
    // The score panel and the statistics box.
    //: score panel, 119 px, and the start of the end-of-series message; %1 the score
    static constexpr Wording Score{PLAYER_TEXT("Score: %1")};
    //: statistics box, 150 px: %n words guessed, %1 words played ("0/0 guessed" at start)
    static constexpr CountWording Guessed{PLAYER_COUNT_TEXT("%n/%1 guessed")};
    // Boxes.
    //: box: Warning, OK; the product name and version stay
    static constexpr Wording NotAValidList{PLAYER_TEXT("You did not select a valid Tarvolin v1.01 wordlist!")};
    //: box: Confirm, Yes/No; the missing "to" is English only
    static constexpr Wording LoadNewList{PLAYER_TEXT("Are you sure you want load a new wordlist and restart game?")};
    //: box: Error, OK; \\n\\r is the line break the code writes; %1 the chosen path, %2 an I/O error text below
    static constexpr Wording UnableToOpen{PLAYER_TEXT("Unable to open %1\n\rError was %2")};
    //: box: Confirm, Yes/No
    static constexpr Wording StartNewGame{PLAYER_TEXT("Are you sure you want to start a new game?")};
    //: box: Information, OK alone (OK restarts); the English ".." is not copied
    static constexpr Wording BelowZero{PLAYER_TEXT("Your score is below zero.. Game will restart?")};
    //: box: Information, OK; %1 the last word
    static constexpr Wording SeriesDone{PLAYER_TEXT("You went through 50 words! Last word was: %1.")};
    //: name prompt; its caption "Tarvolin v1.01" stays
    static constexpr Wording EnterYourName{PLAYER_TEXT("Please enter your name:")};
    //: box: Information, OK; %1 the score of the series; no final full stop, as in English
    static constexpr Wording NoHighScore{PLAYER_TEXT("Score: %1 ...You did not get a highscore")};
    // The high-score window.
    //: window title; %1 the list's display name, empty with no list (the layout file holds the title with nothing after "- ")
    static constexpr Wording HighScoresOf{PLAYER_TEXT("Tarvolin HighScores - %1")};
    //: button 85 px; a dialog button, so its key follows the translated letter
    static constexpr Wording Close{PLAYER_TEXT("&Close")};
    //: button 85 px; key follows the translated letter; "and Close" dropped where it would not fit
    static constexpr Wording SaveAndClose{PLAYER_TEXT("&Save and Close")};
    // Errors.
    //: error text; the general error report adds the full stop; %1 the count as written in the settings file
    static constexpr Wording CountBelowZero{PLAYER_TEXT("The word count %1 is below zero")};
    //: error text; the report adds the full stop
    static constexpr Wording UnknownError{PLAYER_TEXT("Unknown error")};
};

}  // namespace tarvolin
