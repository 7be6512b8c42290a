// The New button: a new game after the player confirms.
#include "game/Events.h"

#include "game/Series.h"

namespace tarvolin {

void NewGameClick(Game& game)
{
    RunReportingErrors(game.window, [&] {
        const auto answer = game.window.ShowMessage(MessageKind::Confirm, MessageButtons::YesNo,
                                               PlayerText(GameWordings::StartNewGame));
        if (answer != MessageResult::Yes) return;
        ResetGame(game.state, game.window);
        AnnounceNewSeries(game.state, game.window);
    });
}

}  // namespace tarvolin
