// Fuzz target: the rules of one word against a small model of them. The input gives the
// drawn line, a starting score and the letters guessed.
#include "game/GameState.h"
#include "game/Word.h"
#include "FuzzSupport.h"

using namespace tarvolin;
using namespace tarvolin::fuzz;

namespace {

// The word's rules, kept as simple as they can be said.
struct Model {
    std::string secret;  // revealed letters become "-"
    std::string last;
    std::string mask;
    int found = 0;
    int misses = 0;
    bool done = false;
    bool lost = false;
    bool stageChanged = false;
    std::int32_t score = 0;

    // Leaves score and stageChanged as they were, so the first CheckSame also holds BeginWord to
    // touching neither.
    void Begin(const std::string& line)
    {
        secret = line.substr(0, 18);
        // Only ASCII a to z change; digits, spaces, hyphens and bytes above 127 stay. Guesses are
        // A to Z, so a word holding one of those can end only by ten misses.
        for (char& c : secret)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        last = secret;
        mask = std::string(secret.size(), '*');
        found = misses = 0;
        done = lost = false;
    }
    void Guess(char letter)
    {
        // Each place holding the letter counts: T in OTTO finds 2 and adds 40. Those places then
        // hold "-", so a second T is a miss and costs 20.
        bool hit = false;
        for (std::size_t i = 0; i < secret.size(); ++i) {
            if (secret[i] != letter) continue;
            hit = true;
            secret[i] = '-';
            mask[i] = letter;
            ++found;
            score += 20;
            stageChanged = false;
            // Tested only on a hit, so an empty word, with 0 found of 0 letters, is not done at
            // once but runs on to ten misses.
            if (found == static_cast<int>(secret.size())) done = true;
        }
        if (!hit) {
            ++misses;
            score -= 20;
            stageChanged = true;
        }
        if (misses == 10) done = lost = true;
    }
};

void CheckSame(const GameState& state, const Model& model)
{
    FUZZ_CHECK(state.SecretWord.str() == model.secret);
    FUZZ_CHECK(state.LastWord.str() == model.last);
    FUZZ_CHECK(MaskText(state) == model.mask);
    FUZZ_CHECK(state.Mask[MaxWordLength] == '\0');
    FUZZ_CHECK(state.FoundCount == model.found && state.MissCount == model.misses);
    FUZZ_CHECK(state.WordDone == model.done && state.WordLost == model.lost);
    FUZZ_CHECK(state.StageChanged == model.stageChanged);
    FUZZ_CHECK(state.Score == model.score);
    FUZZ_CHECK(0 <= state.FoundCount && state.FoundCount <= static_cast<int>(state.SecretWord.size()));
    FUZZ_CHECK(0 <= state.MissCount && state.MissCount <= MaxMisses);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::string line = input.Bytes(input.Byte() % 40);
    // A byte of 0 gives -2000, 50 gives 0 and 255 gives 8200, so scores below zero are tried too.
    const auto score = static_cast<std::int32_t>(input.Byte() * 40) - 2000;
    const std::string letters = input.Rest();

    GameState state;
    Model model;
    state.Score = model.score = score;
    BeginWord(state, line);
    model.Begin(line);
    CheckSame(state, model);
    for (unsigned char byte : letters) {
        // As the letter buttons do: no guess once the word is done.
        if (state.WordDone) break;
        const char letter = static_cast<char>('A' + byte % 26);
        state.CurrentLetter = letter;
        GuessLetter(state);
        model.Guess(letter);
        CheckSame(state, model);
    }
    return 0;
}
