// The rules of one hidden word.
#include "game/Word.h"

#include <algorithm>

namespace tarvolin {

std::string MaskText(const GameState& state)
{
    const auto end = std::find(state.Mask.begin(), state.Mask.end(), '\0');
    return std::string(state.Mask.begin(), end);
}

void BeginWord(GameState& state, std::string_view line)
{
    state.SecretWord = line;
    std::string upper = state.SecretWord;
    // Only a..z change: accented letters and every other byte stay as they are.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    state.SecretWord = upper;
    state.LastWord = upper;
    state.Mask.fill('\0');
    std::fill_n(state.Mask.begin(), state.SecretWord.size(), HiddenLetter);
    state.FoundCount = 0;
    state.WordDone = false;
    state.MissCount = 0;
    state.WordLost = false;
}

void GuessLetter(GameState& state)
{
    const char letter = state.CurrentLetter;
    if (state.SecretWord.find(letter) == std::string::npos) {
        state.MissCount += 1;
        state.Score -= MissPoints;
        state.StageChanged = true;
    }
    // The win test lives inside the loop, so an empty word can never be won.
    for (auto p = state.SecretWord.find(letter); p != std::string::npos; p = state.SecretWord.find(letter)) {
        state.StageChanged = false;
        state.Mask[p] = letter;
        state.SecretWord[p] = '-';
        state.FoundCount += 1;
        state.Score += HitPoints;
        if (state.FoundCount == static_cast<std::int32_t>(state.SecretWord.size())) state.WordDone = true;
    }
    if (state.MissCount == MaxMisses) {
        state.WordLost = true;
        state.WordDone = true;
    }
}

}  // namespace tarvolin
