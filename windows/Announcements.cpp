// Spoken news of the word in play, built from the game state.
#include "windows/Announcements.h"

#include "game/Word.h"

namespace tarvolin {
namespace {

std::string ScoreText(const TGameState& state)
{
    return "Score: " + std::to_string(state.Score) + ".";
}

std::string SeriesText(const TGameState& state)
{
    return "Words guessed: " + std::to_string(state.WordsGuessed) + " of " + std::to_string(state.WordsPlayed) + ".";
}

}  // namespace

std::string SpelledWord(const std::string& shown)
{
    if (shown.empty()) return "none";
    std::string spelled;
    for (const char c : shown) {
        if (!spelled.empty()) spelled += ", ";
        if (c == '*')
            spelled += "hidden";
        else if (c == ' ')
            spelled += "space";
        else
            spelled += c;
    }
    return spelled;
}

std::string MissesText(int misses)
{
    return std::to_string(misses) + " of " + std::to_string(MaxMisses) + " misses";
}

std::string NewWordNews(const TGameState& state)
{
    const std::size_t length = MaskText(state).size();
    return "New word of " + std::to_string(length) + (length == 1 ? " letter." : " letters.");
}

std::string GuessNews(const TGameState& state, char letter, bool inWord)
{
    const std::string result = std::string(1, letter) + (inWord ? " is in the word. " : " is not in the word. ");
    const std::string ending = ScoreText(state) + " " + SeriesText(state) + " Press Enter for the next word.";
    if (state.WordDone && state.WordLost) return result + MissesText(state.MissCount) + ": the word is lost. " + ending;
    if (state.WordDone) return result + "You guessed the word! " + ending;
    return result + MissesText(state.MissCount) + ". " + ScoreText(state);
}

}  // namespace tarvolin
