// A letter button: the guess, then the settlement that follows every click, then its news.
#include "game/Events.h"

#include "game/Series.h"
#include "game/Word.h"

namespace tarvolin {

namespace {

// What the guess of `letter` did, told once the settlement has counted an ended word.
News GuessNews(const GameState& state, char letter, bool inWord)
{
    if (!state.WordDone)
        return News{.id = inWord ? NewsId::LetterInWord : NewsId::LetterNotInWord, .letter = letter,
                    .misses = state.MissCount, .score = state.Score};
    if (state.WordLost)
        return News{.id = NewsId::WordLost, .letter = letter, .misses = state.MissCount, .score = state.Score,
                    .wordsGuessed = state.WordsGuessed, .wordsPlayed = state.WordsPlayed};
    return News{.id = NewsId::WordWon, .letter = letter, .score = state.Score, .wordsGuessed = state.WordsGuessed,
                .wordsPlayed = state.WordsPlayed};
}

}  // namespace

void LetterClick(Game& game, char letter)
{
    RunReportingErrors(game.window, [&] {
        GameState& state = game.state;
        // With no word open the click changes nothing, but the displays are still refreshed.
        const bool applied = !state.WordDone;
        bool inWord = false;
        if (applied) {
            state.CurrentLetter = letter;
            const std::int32_t missesBefore = state.MissCount;
            GuessLetter(state);
            inWord = state.MissCount == missesBefore;
            game.window.ShowLetterGuessed(letter, inWord);
        }
        SettleGuess(game);
        // A restart in the settlement (below zero, or the series' end) took the word away, and
        // the boxes that led to it have said why; the guess then has no news of its own.
        if (applied && !state.LastWord.empty()) game.window.Announce(GuessNews(state, letter, inWord));
    });
}

}  // namespace tarvolin
