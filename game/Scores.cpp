// The Scores button and the high-score window: showing, loading and saving the table.
#include "game/Events.h"

#include "game/ActionSteps.h"

#include "files/FileSystem.h"
#include "files/HighScoreSave.h"
#include "files/IntegerText.h"
#include "game/Texts.h"

namespace tarvolin {

namespace {

std::string HighScorePath(const GameState& state)
{
    // Always the start directory, wherever the current directory was moved since.
    return JoinPath(state.StartDir, state.HighScoreFileName);
}

HighScoreRow PendingRow(const GameState& state)
{
    return {state.EntryName, state.EntryScore, state.EntryGuessed};
}

// The entry the window shows in Save and Close mode; nothing when it was opened for viewing.
std::optional<HighScoreRow> EntryBeingSaved(const GameState& state)
{
    if (!state.PendingEntry) return std::nullopt;
    return PendingRow(state);
}

}  // namespace

void ScoresClick(Game& game)
{
    RunReportingErrors(game.window, [&] {
        game.scores.SetButtonCaption(PlayerText(GameWordings::Close));
        game.state.PendingEntry = false;
        game.scores.ShowModally();
    });
}

void HighScoreWindowShown(Game& game)
{
    GameState& state = game.state;
    HighScoreTable& table = game.table;
    HighScoreWindowOps& scores = game.scores;
    scores.SetTitle(PlayerText(GameWordings::HighScoresOf, {state.WordListName}));
    // The grid shows whatever was read, also when the load fails part-way.
    struct ShowOnExit {
        HighScoreWindowOps& scores;
        const HighScoreTable& table;
        ~ShowOnExit() { scores.ShowTable(table); }
    } showOnExit{scores, table};
    RunReportingErrors(scores, [&] { LoadHighScores(state, table); });
}

void SaveAndCloseClick(Game& game)
{
    GameState& state = game.state;
    HighScoreWindowOps& scores = game.scores;
    // A failed save leaves the window open, so the button can try again.
    RunReportingErrors(scores, [&] {
        ChangeDirectory(state.StartDir);
        const HighScoreSaveResult saved =
            SaveHighScores(HighScorePath(state), {game.table, state.TableAsLoaded, EntryBeingSaved(state)});
        // The cells now hold what the file holds.
        game.table = saved.table;
        if (state.TableAsLoaded.fromFile) state.TableAsLoaded.lines = saved.table;
        scores.Close();
        if (saved.outcome == HighScoreSaveOutcome::EntryNoLongerPlaced)
            game.window.ShowMessage(MessageKind::Information, MessageButtons::Ok,
                                    NoHighScoreText(IntegerFromText(state.EntryScore)));
    });
}

void LoadHighScores(GameState& state, HighScoreTable& table)
{
    state.HighScoreFileName = HighScoreFileNameFor(state.WordListName);
    // Until the file is read again nothing is known of it, and a save keeps what is on disk.
    state.TableAsLoaded = {.fromFile = true, .lines = std::nullopt};
    ChangeDirectory(state.StartDir);
    // With no list named there is no file to read or create; a save writes the cells as they stand.
    if (state.WordListName.empty()) {
        state.TableAsLoaded = {};
        return;
    }
    LoadHighScoreFile(HighScorePath(state), table);
    const HighScoreTable read = table;
    if (state.PendingEntry) {
        // Ranked against the table as it is now: another game may have saved since the series
        // ended, and the place the entry had then may be out of order or gone.
        state.EntryRank = RankScore(table, IntegerFromText(state.EntryScore));
        // Without a place the cells are not a table with the entry in it; the save ranks it
        // again against the file and tells the player when it finds none either.
        if (state.EntryRank == 0) return;
        InsertEntry(table, state.EntryRank, PendingRow(state));
    }
    state.TableAsLoaded.lines = read;
}

}  // namespace tarvolin
