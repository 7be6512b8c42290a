// GameState: the one record of all game state, alive for the whole program.
#pragma once

#include "files/HighScoreSave.h"
#include "game/BoundedString.h"
#include "game/Random.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvolin {

constexpr int MaxWordLength = 18;
constexpr int MaxMisses = 10;
// Each revealed occurrence of a letter wins HitPoints; a letter not in the word loses MissPoints.
constexpr int HitPoints = 20;
constexpr int MissPoints = 20;
// Counted when a word ends: won, or lost by the tenth miss.
constexpr int WinPoints = 50;
constexpr int LossPoints = 50;
constexpr int StartScore = 1000;
constexpr int SeriesLength = 50;
constexpr int StatsTextLength = 100;

// A letter of the word not found yet, as the mask shows it.
inline constexpr char HiddenLetter = '*';

struct GameState {
    // The word in play.
    BoundedString<MaxWordLength> SecretWord;  // revealed letters are overwritten with "-"
    BoundedString<MaxWordLength> LastWord;    // the word as drawn, kept for showing it
    std::array<char, MaxWordLength + 1> Mask{};  // HiddenLetter or the revealed letter; zero cells after the word
    char CurrentLetter = 0;
    std::int32_t FoundCount = 0;
    std::int32_t MissCount = 0;
    bool WordDone = false;
    bool WordLost = false;
    bool StageChanged = false;

    // The series.
    std::int32_t Score = 0;
    std::int32_t WordsGuessed = 0;
    std::int32_t WordsPlayed = 0;
    bool WordInPlay = false;
    bool SeriesDone = false;
    BoundedString<StatsTextLength> StatsText;
    bool LettersEnabled = false;

    // The current word list and where the game keeps its files.
    std::string StartDir;
    std::string WordListName;
    bool NoWordList = false;
    // Kept whole: a cut path would open another file than the one chosen.
    std::string ChosenListPath;

    // The pending high-score entry.
    std::string HighScoreFileName;
    bool PendingEntry = false;
    std::int32_t EntryRank = 0;
    std::string EntryName;
    std::string EntryScore;
    std::string EntryGuessed;
    // The high-score file's lines as the window last loaded them, so that its save can tell
    // whether another game changed the file since.
    HighScoresAsLoaded TableAsLoaded;

    // The main window's pictures.
    bool StagesLoaded = false;

    RandomGenerator Random;
};

}  // namespace tarvolin
