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
    // ToDisplay takes a string, so the single character is wrapped in one of length 1.
    return ToDisplay(std::string(1, letter));
}

// The score panel's text, read as a sentence.
QString ScoreSentence(std::int32_t score)
{
    //: spoken
    return TranslationGroup::tr("Score: %1.").arg(score);
}

QString LetterResult(char letter, bool inWord)
{
    return (inWord ?
                //: spoken sentence after a guess; %1 the letter A..Z
                TranslationGroup::tr("%1 is in the word.") :
                //: spoken sentence after a guess; %1 the letter A..Z
                TranslationGroup::tr("%1 is not in the word."))
        .arg(Letter(letter));
}

// A hidden letter on a braille display: one cell, where speech says a word.
constexpr char16_t BrailleHidden = u'_';

// What a guess found, with the word after it, in as few cells as a word of 18 letters leaves.
QString BrailleResult(char letter, bool inWord, const std::string& shown)
{
    return (inWord ?
                //: braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, "_" for a hidden letter
                TranslationGroup::tr("%1 found: %2") :
                //: braille, kept short (with the word it must fit 32 cells); %1 the letter A..Z, %2 the word as shown, "_" for a hidden letter
                TranslationGroup::tr("%1 missed: %2"))
        .arg(Letter(letter), BrailleWord(shown));
}

// The misses and the score after a guess that did not end the word.
QString GuessStanding(const News& news)
{
    //: spoken sentence after a guess; %n the misses so far (0 to 10), %1 the most a word allows (10)
    return Sentences({TranslationGroup::tr("%n of %1 misses.", nullptr, news.misses).arg(MaxMisses),
                      ScoreSentence(news.score)});
}

// How the series stands once a word has ended, and what to do next.
QString WordEnding(const News& news)
{
    return Sentences({ScoreSentence(news.score),
                      //: spoken after a word ends; %n the words guessed, %1 the words played in this series
                      TranslationGroup::tr("Words guessed: %n of %1.", nullptr, news.wordsGuessed).arg(news.wordsPlayed),
                      //: spoken after a word ends; Enter is the key's name as printed on the keyboard
                      TranslationGroup::tr("Press Enter for the next word.")});
}

// The end of a word after the letter that ended it: won or lost, and how the series stands.
QString WordOutcome(const News& news)
{
    if (news.id == NewsId::WordWon)
        //: spoken sentence when the last letter is found
        return Sentences({TranslationGroup::tr("You guessed the word!"), WordEnding(news)});
    //: spoken at the tenth miss; %n the misses, %1 the most a word allows (10)
    return Sentences({TranslationGroup::tr("%n of %1 misses: the word is lost.", nullptr, news.misses).arg(MaxMisses),
                      WordEnding(news)});
}

}  // namespace

QString Sentences(const QStringList& sentences)
{
    return sentences.join(u' ');
}

QString SpelledWord(const std::string& shown)
{
    //: spoken for an empty word panel ("Word: none")
    if (shown.empty()) return TranslationGroup::tr("none");
    QString spelled;
    for (const char c : shown) {
        if (!spelled.isEmpty()) spelled += QStringLiteral(", ");
        if (c == HiddenLetter)
            //: spoken for a hidden letter
            spelled += TranslationGroup::tr("hidden");
        else if (c == ' ')
            //: spoken for a space in the word
            spelled += TranslationGroup::tr("space");
        else
            spelled += Letter(c);
    }
    return spelled;
}

QString MissesText(int misses)
{
    //: name of the gallows picture; %n the misses so far (0 to 10), %1 the most a word allows (10)
    return TranslationGroup::tr("%n of %1 misses", nullptr, misses).arg(MaxMisses);
}

QString UsedLettersText(const std::vector<std::pair<char, bool>>& guesses)
{
    if (guesses.empty()) return {};
    QStringList letters;
    for (const auto& [letter, inWord] : guesses)
        letters << (inWord ?
                        //: one guessed letter in "Letters used: %1."; %1 the letter
                        TranslationGroup::tr("%1 in the word") :
                        //: one guessed letter in "Letters used: %1."; %1 the letter
                        TranslationGroup::tr("%1 not in the word"))
                       .arg(Letter(letter));
    //: spoken description of the word panel; %1 the letters guessed in this word, joined by ", "
    return TranslationGroup::tr("Letters used: %1.").arg(letters.join(QStringLiteral(", ")));
}

QStringList SpokenTableLines(const std::vector<QStringList>& rows)
{
    QStringList spoken;
    for (const QStringList& row : rows) {
        const QStringList cells = row.mid(1);
        // An empty place on the grid reads as nothing at all, not as a run of commas.
        if (cells.join(QString()).isEmpty()) continue;
        spoken << row.value(0) + u' ' + cells.join(QStringLiteral(", ")) + u'.';
    }
    //: spoken by the high-score window's button when no place of the table is filled
    if (spoken.isEmpty()) return {TranslationGroup::tr("The high-score table is empty.")};
    //: spoken once before the rows of the high-score table
    spoken.prepend(TranslationGroup::tr("Each row gives the place, the name, the score and the words guessed of 50."));
    return spoken;
}

QString SpokenNews(const News& news)
{
    switch (news.id) {
    case NewsId::NewWord:
        //: spoken after Go!; %n the number of letters of the word (1 to 18)
        return TranslationGroup::tr("New word of %n letter(s).", nullptr, news.letters);
    case NewsId::LetterInWord:
    case NewsId::LetterNotInWord:
        return Sentences({LetterResult(news.letter, news.id == NewsId::LetterInWord), GuessStanding(news)});
    case NewsId::WordWon: return Sentences({LetterResult(news.letter, true), WordOutcome(news)});
    case NewsId::WordLost: return Sentences({LetterResult(news.letter, false), WordOutcome(news)});
    case NewsId::NewSeries:
        return Sentences({//: spoken after New, the below-zero restart and the end of a series; the score follows as its own sentence
                          TranslationGroup::tr("A new series begins."), ScoreSentence(news.score)});
    case NewsId::ChooseAList: return Translated(PlayerText(GameWordings::ChooseAWordlist));
    case NewsId::PlayingWith: return Translated(PlayingWithText(news.listName));
    case NewsId::HighScoreEntry:
        //: spoken at the end of a series that earned a place; %1 the score, %2 the place 1 to 10
        return TranslationGroup::tr("Your score of %1 is number %2 in the high scores.")
            .arg(QString::number(news.score), QString::number(news.rank));
    }
    return {};
}

QString BrailleWord(const std::string& shown)
{
    QString cells = ToDisplay(shown);
    cells.replace(QChar::fromLatin1(HiddenLetter), BrailleHidden);
    return cells;
}

QString BrailleNews(const News& news, const std::string& shown)
{
    switch (news.id) {
    case NewsId::NewWord: return Sentences({BrailleWord(shown), SpokenNews(news)});
    case NewsId::LetterInWord:
    case NewsId::LetterNotInWord:
        return Sentences({BrailleResult(news.letter, news.id == NewsId::LetterInWord, shown), GuessStanding(news)});
    case NewsId::WordWon:
    case NewsId::WordLost:
        return Sentences({BrailleResult(news.letter, news.id == NewsId::WordWon, shown), WordOutcome(news)});
    case NewsId::NewSeries:
    case NewsId::ChooseAList:
    case NewsId::PlayingWith:
    case NewsId::HighScoreEntry: break;
    }
    return SpokenNews(news);
}

}  // namespace tarvolin
