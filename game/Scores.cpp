// The Scores button and the high-score window: showing, loading and saving the table.
#include "game/Events.h"

#include "game/ActionSteps.h"

#include "files/FileSystem.h"

namespace tarvolin {

namespace {

std::string HighScorePath(const TGameState& state)
{
    // Always the start directory, wherever the current directory was moved since.
    return JoinPath(state.StartDir, state.HighScoreFileName);
}

}  // namespace

void ScoresClick(TGame& game)
{
    RunReportingErrors(game.window, [&] {
        game.scores.SetButtonCaption("&Close");
        game.state.PendingEntry = false;
        game.scores.ShowModally();
    });
}

void HighScoreWindowShown(TGame& game)
{
    TGameState& state = game.state;
    THighScoreTable& table = game.table;
    HighScoreWindowOps& scores = game.scores;
    scores.SetTitle("Tarvolin HighScores - " + state.WordListName);
    // The grid shows whatever was read, also when the load fails part-way.
    struct ShowOnExit {
        HighScoreWindowOps& scores;
        const THighScoreTable& table;
        ~ShowOnExit() { scores.ShowTable(table); }
    } showOnExit{scores, table};
    RunReportingErrors(scores, [&] { LoadHighScores(state, table); });
}

void SaveAndCloseClick(TGame& game)
{
    const TGameState& state = game.state;
    HighScoreWindowOps& scores = game.scores;
    // A failed save leaves the window open, so the button can try again.
    RunReportingErrors(scores, [&] {
        ChangeDirectory(state.StartDir);
        SaveHighScoreFile(HighScorePath(state), game.table);
        scores.Close();
    });
}

void LoadHighScores(TGameState& state, THighScoreTable& table)
{
    state.HighScoreFileName = HighScoreFileNameFor(state.WordListName);
    ChangeDirectory(state.StartDir);
    // With no list named there is no file to read or create.
    if (state.WordListName.empty()) return;
    LoadHighScoreFile(HighScorePath(state), table);
    if (state.PendingEntry)
        InsertEntry(table, state.EntryRank, THighScoreRow{state.EntryName, state.EntryScore, state.EntryGuessed});
}

}  // namespace tarvolin
