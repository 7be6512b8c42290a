// The end of a 50-word series: the last word, the ranking, an entry or a message, a new game.
#include "game/Events.h"

#include "game/ActionSteps.h"

#include "game/Series.h"
#include "game/Texts.h"

namespace tarvolin {

void EndOfSeries(Game& game)
{
    GameState& state = game.state;
    game.window.ShowMessage(MessageKind::Information, MessageButtons::Ok,
                            PlayerText(GameWordings::SeriesDone, {state.LastWord.str()}));
    state.EntryScore = std::to_string(state.Score);
    state.EntryGuessed = std::to_string(state.WordsGuessed);
    // Rank against the current list's own table, the one the entry will go into. A table
    // that cannot be read is reported, and the series still ends with what it holds.
    state.PendingEntry = false;
    RunReportingErrors(game.window, [&] { LoadHighScores(state, game.table); });
    state.EntryRank = RankScore(game.table, state.Score);
    if (state.EntryRank != 0) {
        state.EntryName = CleanPlayerName(game.window.PromptName(ProgramTitle, PlayerText(GameWordings::EnterYourName), ""));
        // The prompt waits for the player while another game may save: the entry is ranked
        // again against the table as it is now, where it may no longer earn a place.
        state.PendingEntry = true;
        RunReportingErrors(game.window, [&] { LoadHighScores(state, game.table); });
    }
    if (state.EntryRank != 0) {
        game.scores.SetButtonCaption(PlayerText(GameWordings::SaveAndClose));
        game.scores.Announce(News{.id = NewsId::HighScoreEntry, .score = state.Score, .rank = state.EntryRank});
        game.scores.ShowModally();
    } else {
        // The name typed, if any, is dropped with the entry.
        state.PendingEntry = false;
        game.window.ShowMessage(MessageKind::Information, MessageButtons::Ok, NoHighScoreText(state.Score));
    }
    ResetGame(state, game.window);
    AnnounceNewSeries(state, game.window);
}

}  // namespace tarvolin
