// A letter button: the guess, the settlement that follows every click, its news, and the series' end.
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
        // A restart below zero took the word away, and the box that led to it has said why; the
        // guess then has no news of its own. The fiftieth word is told before the boxes that end
        // the series, which would otherwise come first and leave it untold.
        if (applied && !state.LastWord.empty()) game.window.Announce(GuessNews(state, letter, inWord));
        if (state.SeriesDone) EndOfSeries(game);
    });
}

}  // namespace tarvolin
