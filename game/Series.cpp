// The rules of the 50-word series.
#include "game/Series.h"

#include "game/Events.h"
#include "game/Word.h"

#include <string>

namespace tarvolin {

// Assigning a fresh GameState also replaces the generator and the score, so the seed and the
// starting points must be set after it.
void SetProgramStartValues(GameState& state, std::uint32_t seed)
{
    state = GameState{};
    state.Random.Seed(seed);
    state.Score = StartScore;
}

// WordInPlay makes an ended word count once: a win clears it at once, a loss after the gallows
// picture is drawn. Later clicks find it false and only refresh the displays.
void SettleGuess(Game& game)
{
    GameState& state = game.state;
    // Statistics and the negative-score check come before the displays are refreshed, and the
    // fiftieth word is counted after them: a restart there cancels the series end.
    if (state.WordDone && state.WordInPlay) {
        state.WordsPlayed += 1;
        if (!state.WordLost) {
            state.WordsGuessed += 1;
            state.Score += WinPoints;
            state.WordInPlay = false;
        } else {
            state.Score -= LossPoints;
        }
        UpdateStatistics(state, game.window);
        CheckScoreBelowZero(state, game.window);
        // The count is read after the score check on purpose: a restart there has put it back to
        // 0, so the test fails.
        if (state.WordsPlayed == SeriesLength) state.SeriesDone = true;
    }
    game.window.SetCaption(Caption::Word, MaskText(state));
    game.window.SetCaption(Caption::Score, ScoreText(state.Score));
    if (state.StageChanged) {
        DrawStage(state, game.window);
        if (state.MissCount == MaxMisses) {
            state.WordInPlay = false;
            // Replaces the mask shown just above with the whole word. LastWord is used because
            // GuessLetter overwrites found letters in SecretWord with '-'.
            game.window.SetCaption(Caption::Word, state.LastWord.str());
        }
    }
}

void UpdateStatistics(GameState& state, MainWindowOps& window)
{
    BuildStatsText(state);
    window.SetCaption(Caption::Statistics, StatisticsText(state));
    // Multiplies before dividing, in 64 bits, and drops the fraction: 2 of 3 words gives 200 / 3 =
    // 66. With no word played it gives 0 instead of dividing by zero.
    const auto percent = state.WordsPlayed > 0 ? 100LL * state.WordsGuessed / state.WordsPlayed : 0LL;
    window.SetGaugeProgress(static_cast<int>(percent));
    window.SetButtonEnabled(CommandButton::Go, true);
}

void BuildStatsText(GameState& state)
{
    // The state keeps the English wording, while the caption gets the PlayerText itself.
    state.StatsText = StatisticsText(state).English();
}

void CheckScoreBelowZero(GameState& state, MainWindowOps& window)
{
    if (state.Score >= 0) return;
    const auto answer = window.ShowMessage(MessageKind::Information, MessageButtons::Ok,
                                           PlayerText(GameWordings::BelowZero));
    // Closing the box by its close box returns Cancel; the series then goes on with its negative
    // score.
    if (answer != MessageResult::Ok) return;
    ResetGame(state, window);
    AnnounceNewSeries(state, window);
}

// May run in the middle of SettleGuess, which then refreshes the displays from these values: an
// empty mask, the starting score and no misses. The empty LastWord tells LetterClick that the word
// was taken away.
void ResetGame(GameState& state, MainWindowOps& window)
{
    state.WordsGuessed = 0;
    state.WordsPlayed = 0;
    BuildStatsText(state);
    state.SecretWord = "";
    state.LastWord = "";
    window.SetCaption(Caption::Word, "");
    state.Mask.fill('\0');
    state.Score = StartScore;
    state.StageChanged = true;
    // Done but not in play: a letter click then neither applies a guess nor counts a word.
    state.WordDone = true;
    state.WordInPlay = false;
    state.MissCount = 0;
    window.SetCaption(Caption::Statistics, StatisticsText(state));
    window.SetGaugeProgress(0);
    window.SetButtonEnabled(CommandButton::Go, true);
    window.SetCaption(Caption::Score, ScoreText(StartScore));
    // Must follow the clearing of MissCount, which picks the picture.
    DrawStage(state, window);
    state.SeriesDone = false;
    state.LettersEnabled = false;
    window.SetLettersEnabled(state.LettersEnabled);
}

void AnnounceNewSeries(const GameState& state, MainWindowOps& window)
{
    window.Announce(News{.id = NewsId::NewSeries, .score = state.Score});
}

void DrawStage(const GameState& state, MainWindowOps& window)
{
    // Until the first Go! the title picture covers the status box and nothing is drawn.
    if (state.StagesLoaded) window.DrawStage(state.MissCount);
}

PlayerText ScoreText(std::int32_t score)
{
    return PlayerText(GameWordings::Score, {std::to_string(score)});
}

PlayerText StatisticsText(const GameState& state)
{
    return PlayerText(GameWordings::Guessed, state.WordsGuessed, {std::to_string(state.WordsPlayed)});
}

}  // namespace tarvolin
