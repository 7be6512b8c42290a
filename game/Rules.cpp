// The rules of a word in play and of the 50-word series.
#include "game/Rules.h"

#include <algorithm>
#include <string>

namespace tarvolin {

// Plays one word at a time over a shared TGameState and reports to the player through
// MainWindowOps. BeginWord stores the answer twice, one copy to be crossed out and one to keep,
// and covers it with asterisks. LetterClick then runs GuessLetter, which changes the state alone,
// and SettleGuess, which counts an ended word once and refreshes the window. WordDone stops
// further guesses, while WordInPlay marks a word not yet settled. ResetGame can run in the middle
// of SettleGuess, when the score falls below zero, so the later steps there read the state afresh.
std::string MaskText(const TGameState& state)
{
    const auto end = std::find(state.Mask.begin(), state.Mask.end(), '\0');
    return std::string(state.Mask.begin(), end);
}

void SetProgramStartValues(TGameState& state, std::uint32_t seed)
{
    // Replacing the whole state comes first, since it would also wipe the seed and the score.
    state = TGameState{};
    state.Random.Seed(seed);
    state.Score = StartScore;
}

void BeginWord(TGameState& state, std::string_view line)
{
    // The line goes through SecretWord first, so the upper-cased copy, LastWord and the mask
    // length all follow what that field kept. Mask needs at least that many cells.
    state.SecretWord = line;
    std::string upper = state.SecretWord;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    state.SecretWord = upper;
    state.LastWord = upper;
    state.Mask.fill('\0');
    std::fill_n(state.Mask.begin(), state.SecretWord.size(), '*');
    state.FoundCount = 0;
    state.WordDone = false;
    state.MissCount = 0;
    state.WordLost = false;
}

void LetterClick(TGameState& state, MainWindowOps& window, char letter)
{
    // A finished word takes no more guesses, yet the displays are still refreshed below.
    if (!state.WordDone) {
        state.CurrentLetter = letter;
        GuessLetter(state);
        window.DisableLetter(letter);
    }
    SettleGuess(state, window);
}

void GuessLetter(TGameState& state)
{
    const char letter = state.CurrentLetter;
    if (state.SecretWord.find(letter) == std::string::npos) {
        state.MissCount += 1;
        state.Score -= LetterPoints;
        state.StageChanged = true;
    }
    // The win test lives inside the loop, so an empty word can never be won.
    for (auto p = state.SecretWord.find(letter); p != std::string::npos; p = state.SecretWord.find(letter)) {
        state.StageChanged = false;
        state.Mask[p] = letter;
        // Crossing out each find moves the search on and keeps the word's length for the win test.
        // With BANANA, the letter A clears positions 1, 3 and 5, the mask reads *A*A*A and
        // FoundCount rises by 3; a second A would count as a miss.
        state.SecretWord[p] = '-';
        state.FoundCount += 1;
        state.Score += LetterPoints;
        if (state.FoundCount == static_cast<std::int32_t>(state.SecretWord.size())) state.WordDone = true;
    }
    if (state.MissCount == MaxMisses) {
        state.WordLost = true;
        state.WordDone = true;
    }
}

void SettleGuess(TGameState& state, MainWindowOps& window)
{
    // Statistics and the negative-score check come before the displays are refreshed,
    // and the fiftieth word is checked after them: a restart there cancels the series end.
    if (state.WordDone && state.WordInPlay) {
        state.WordsPlayed += 1;
        if (!state.WordLost) {
            state.WordsGuessed += 1;
            state.Score += WordPoints;
            state.WordInPlay = false;
        } else {
            // A lost word stays in play until its answer is shown below; its last miss has already
            // cost LetterPoints.
            state.Score -= WordPoints;
        }
        UpdateStatistics(state, window);
        CheckScoreBelowZero(state, window);
        if (state.WordsPlayed == SeriesLength) state.SeriesDone = true;
    }
    window.SetCaption(Caption::Panel1, MaskText(state));
    window.SetCaption(Caption::Panel2, "Score: " + std::to_string(state.Score));
    if (state.StageChanged) {
        window.DrawStage();
        if (state.MissCount == MaxMisses) {
            state.WordInPlay = false;
            // LastWord is shown because the letters found in SecretWord have become dashes.
            window.SetCaption(Caption::Panel1, state.LastWord);
        }
    }
    if (state.SeriesDone) window.EndOfSeries();
}

void UpdateStatistics(TGameState& state, MainWindowOps& window)
{
    BuildStatsText(state);
    window.SetCaption(Caption::Guess, state.StatsText);
    // Multiplying before dividing keeps the fraction: 2 of 3 gives 200 / 3 = 66, rounded down, and
    // no words played gives 0.
    const auto percent = state.WordsPlayed > 0 ? 100LL * state.WordsGuessed / state.WordsPlayed : 0LL;
    window.SetGaugeProgress(static_cast<int>(percent));
    window.SetButtonEnabled(CommandButton::Start, true);
}

void BuildStatsText(TGameState& state)
{
    state.StatsText = std::to_string(state.WordsGuessed) + "/" + std::to_string(state.WordsPlayed) + " guessed";
}

void CheckScoreBelowZero(TGameState& state, MainWindowOps& window)
{
    if (state.Score >= 0) return;
    const auto answer = window.ShowMessage(MessageKind::Information, MessageButtons::Ok,
                                           "Your score is below zero.. Game will restart?");
    if (answer == MessageResult::Ok) ResetGame(state, window);
}

void ResetGame(TGameState& state, MainWindowOps& window)
{
    state.WordsGuessed = 0;
    state.WordsPlayed = 0;
    BuildStatsText(state);
    state.SecretWord = "";
    state.LastWord = "";
    window.SetCaption(Caption::Panel1, "");
    state.Mask.fill('\0');
    state.Score = StartScore;
    state.StageChanged = true;
    state.WordDone = true;
    state.WordInPlay = false;
    state.MissCount = 0;
    window.SetCaption(Caption::Guess, state.StatsText);
    window.SetGaugeProgress(0);
    window.SetButtonEnabled(CommandButton::Start, true);
    window.SetCaption(Caption::Panel2, "Score: 1000");
    window.DrawStage();
    state.SeriesDone = false;
    state.LettersEnabled = false;
    window.SetLettersEnabled();
}

void NewGameClick(TGameState& state, MainWindowOps& window)
{
    const auto answer = window.ShowMessage(MessageKind::Confirm, MessageButtons::YesNo,
                                           "Are you sure you want to start a new game?");
    if (answer == MessageResult::Yes) ResetGame(state, window);
}

}  // namespace tarvolin
