// A letter button: the guess, then the settlement that follows every click.
#include "game/Events.h"

#include "game/Series.h"
#include "game/Word.h"

namespace tarvolin {

void LetterClick(TGame& game, char letter)
{
    RunReportingErrors(game.window, [&] {
        TGameState& state = game.state;
        // With no word open the click changes nothing, but the displays are still refreshed.
        if (!state.WordDone) {
            state.CurrentLetter = letter;
            const std::int32_t missesBefore = state.MissCount;
            GuessLetter(state);
            game.window.ShowLetterGuessed(letter, state.MissCount == missesBefore);
        }
        SettleGuess(game);
    });
}

}  // namespace tarvolin
