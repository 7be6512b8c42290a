// The New button: a new game after the player confirms.
#include "game/Events.h"

#include "game/Series.h"

namespace tarvolin {

void NewGameClick(TGameState& state, MainWindowOps& window)
{
    RunReportingErrors(window, [&] {
        const auto answer = window.ShowMessage(MessageKind::Confirm, MessageButtons::YesNo,
                                               "Are you sure you want to start a new game?");
        if (answer == MessageResult::Yes) ResetGame(state, window);
    });
}

}  // namespace tarvolin
