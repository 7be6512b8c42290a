// The words a screen reader speaks for the game.
#include "windows/Announcements.h"

#include "game/GameState.h"
#include "game/Texts.h"
#include "game/Wordings.h"
#include "windows/TextCodec.h"
#include "windows/Translation.h"

namespace tarvolin {
namespace {

QString Letter(char letter)
{
    return ToDisplay(std::string(1, letter));
}

// The score panel's text, read as a sentence.
QString ScoreSentence(std::int32_t score)
{
    return TranslationGroup::tr("Score: %1.").arg(score);
}

QString LetterResult(char letter, bool inWord)
{
    return (inWord ? TranslationGroup::tr("%1 is in the word. ") : TranslationGroup::tr("%1 is not in the word. ")).arg(Letter(letter));
}

// How the series stands once a word has ended, and what to do next.
QString WordEnding(const News& news)
{
    return ScoreSentence(news.score) + u' ' +
           TranslationGroup::tr("Words guessed: %1 of %2.").arg(QString::number(news.wordsGuessed), QString::number(news.wordsPlayed)) +
           TranslationGroup::tr(" Press Enter for the next word.");
}

}  // namespace

QString SpelledWord(const std::string& shown)
{
    if (shown.empty()) return TranslationGroup::tr("none");
    QString spelled;
    for (const char c : shown) {
        if (!spelled.isEmpty()) spelled += QStringLiteral(", ");
        if (c == '*')
            spelled += TranslationGroup::tr("hidden");
        else if (c == ' ')
            spelled += TranslationGroup::tr("space");
        else
            spelled += Letter(c);
    }
    return spelled;
}

QString MissesText(int misses)
{
    return TranslationGroup::tr("%1 of %2 misses").arg(QString::number(misses), QString::number(MaxMisses));
}

QString UsedLettersText(const std::vector<std::pair<char, bool>>& guesses)
{
    if (guesses.empty()) return {};
    QStringList letters;
    for (const auto& [letter, inWord] : guesses)
        letters << (inWord ? TranslationGroup::tr("%1 in the word") : TranslationGroup::tr("%1 not in the word")).arg(Letter(letter));
    return TranslationGroup::tr("Letters used: %1.").arg(letters.join(QStringLiteral(", ")));
}

QString SpokenTable(const std::vector<QStringList>& rows)
{
    QStringList spoken;
    for (const QStringList& row : rows) {
        const QStringList cells = row.mid(1);
        // An empty place on the grid reads as nothing at all, not as a run of commas.
        if (cells.join(QString()).isEmpty()) continue;
        spoken << row.value(0) + u' ' + cells.join(QStringLiteral(", ")) + u'.';
    }
    if (spoken.isEmpty()) return TranslationGroup::tr("The high-score table is empty.");
    return spoken.join(u' ');
}

QString SpokenNews(const News& news)
{
    switch (news.id) {
    case NewsId::NewWord:
        return (news.letters == 1 ? TranslationGroup::tr("New word of %1 letter.") : TranslationGroup::tr("New word of %1 letters."))
            .arg(news.letters);
    case NewsId::LetterInWord:
    case NewsId::LetterNotInWord:
        return LetterResult(news.letter, news.id == NewsId::LetterInWord) + MissesText(news.misses) +
               QStringLiteral(". ") + ScoreSentence(news.score);
    case NewsId::WordWon:
        return LetterResult(news.letter, true) + TranslationGroup::tr("You guessed the word! ") + WordEnding(news);
    case NewsId::WordLost:
        return LetterResult(news.letter, false) + MissesText(news.misses) + TranslationGroup::tr(": the word is lost. ") +
               WordEnding(news);
    case NewsId::NewSeries: return TranslationGroup::tr("A new series begins. %1").arg(ScoreSentence(news.score));
    case NewsId::ChooseAList: return Translated(PlayerText(GameWordings::ChooseAWordlist));
    case NewsId::PlayingWith: return Translated(PlayingWithText(news.listName));
    case NewsId::HighScoreEntry:
        return TranslationGroup::tr("Your score of %1 takes place %2 in the high scores.")
            .arg(QString::number(news.score), QString::number(news.rank));
    }
    return {};
}

}  // namespace tarvolin
