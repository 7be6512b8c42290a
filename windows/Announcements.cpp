// The words a screen reader speaks for the game.
#include "windows/Announcements.h"

#include "game/GameState.h"
#include "game/Series.h"
#include "game/Texts.h"

namespace tarvolin {
namespace {

// The score panel's text, read as a sentence.
std::string ScoreSentence(std::int32_t score)
{
    return ScoreText(score) + ".";
}

std::string LetterResult(char letter, bool inWord)
{
    return std::string(1, letter) + (inWord ? " is in the word. " : " is not in the word. ");
}

// How the series stands once a word has ended, and what to do next.
std::string WordEnding(const News& news)
{
    return ScoreSentence(news.score) + " Words guessed: " + std::to_string(news.wordsGuessed) + " of " +
           std::to_string(news.wordsPlayed) + ". Press Enter for the next word.";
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

std::string UsedLettersText(const std::vector<std::pair<char, bool>>& guesses)
{
    std::string text;
    for (const auto& [letter, inWord] : guesses)
        text += (text.empty() ? "Letters used: " : ", ") + std::string(1, letter) +
                (inWord ? " in the word" : " not in the word");
    return text.empty() ? text : text + ".";
}

std::string SpokenNews(const News& news)
{
    switch (news.id) {
    case NewsId::NewWord:
        return "New word of " + std::to_string(news.letters) + (news.letters == 1 ? " letter." : " letters.");
    case NewsId::LetterInWord:
    case NewsId::LetterNotInWord:
        return LetterResult(news.letter, news.id == NewsId::LetterInWord) + MissesText(news.misses) + ". " +
               ScoreSentence(news.score);
    case NewsId::WordWon: return LetterResult(news.letter, true) + "You guessed the word! " + WordEnding(news);
    case NewsId::WordLost:
        return LetterResult(news.letter, false) + MissesText(news.misses) + ": the word is lost. " + WordEnding(news);
    case NewsId::NewSeries: return "A new series begins. " + ScoreSentence(news.score);
    case NewsId::ChooseAList: return ChooseAListText;
    case NewsId::PlayingWith: return PlayingWithText(news.listName);
    case NewsId::HighScoreEntry:
        return "Your score of " + std::to_string(news.score) + " takes place " + std::to_string(news.rank) +
               " in the high scores.";
    }
    return {};
}

}  // namespace tarvolin
