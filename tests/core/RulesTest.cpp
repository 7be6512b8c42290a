// The rules of a word and a series, played through Go! and the letter buttons against fake windows.
#include "game/Events.h"
#include "game/Series.h"
#include "game/Word.h"
#include "RecordingWindow.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvolin {
namespace {

using testing::FakeGame;
using testing::RecordingWindow;
using testing::TempFolder;

class RulesTest : public ::testing::Test {
protected:
    RulesTest() { Restart(); }

    // The program's start values, in a start directory of the test's own.
    void Restart()
    {
        SetProgramStartValues(state, 1);
        state.StartDir = folder.path();
        state.WordListName = "Test";
    }

    // Go! with a one-word list, so the draw is known.
    void Go(const std::string& line)
    {
        folder.Write("list.hwl", "Test\r\nHWL\r\n1\r\n" + line + "\r\n");
        folder.Write("Tarvolin.ini", folder.File("list.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
        GoClick(fake.game);
        ASSERT_TRUE(window.errorReports.empty()) << window.errorReports.front();
    }
    void Click(const std::string& letters)
    {
        for (char letter : letters) LetterClick(fake.game, letter);
    }
    // Plays one word to its end: won by its own letters, or lost by ten misses.
    void PlayWord(bool win)
    {
        Go("CAT");
        Click(win ? "CAT" : "BDEFGHIJKL");
    }
    // The message boxes shown so far with this text.
    int MessagesWith(const std::string& text) const
    {
        int count = 0;
        for (const auto& message : window.messages) count += message.text.rfind(text, 0) == 0;
        return count;
    }

    testing::CurrentDirectoryGuard directoryGuard;
    TempFolder folder;
    FakeGame fake;
    GameState& state = fake.state;
    RecordingWindow& window = fake.window;
};

TEST_F(RulesTest, ProgramStartsWithAFreshSeries)
{
    EXPECT_EQ(state.Score, 1000);
    EXPECT_EQ(state.WordsPlayed, 0);
    EXPECT_FALSE(state.WordDone) << "no word is open, but the letters are disabled then";
    EXPECT_FALSE(state.StagesLoaded);
    EXPECT_EQ(MaskText(state), "");
}

TEST_F(RulesTest, BeginWordCutsUpperCasesAndMasks)
{
    struct Case {
        std::string line, word, mask;
    };
    const std::vector<Case> cases = {
        {"apple", "APPLE", "*****"},
        {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQR", std::string(18, '*')},
        {"caf\xe9 au-lait", "CAF\xe9 AU-LAIT", std::string(12, '*')},
        {"MiXeD", "MIXED", "*****"},
        {"zebra", "ZEBRA", "*****"},
        {"az{`@[", "AZ{`@[", "******"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        BeginWord(state, c.line);
        EXPECT_EQ(state.SecretWord.str(), c.word) << c.line;
        EXPECT_EQ(state.LastWord.str(), c.word) << c.line;
        EXPECT_EQ(MaskText(state), c.mask) << c.line;
        EXPECT_EQ(state.Mask[18], '\0');
        EXPECT_FALSE(state.WordDone);
    }
}

TEST_F(RulesTest, EachOccurrenceOfALetterScoresOnItsOwn)
{
    Go("apple");
    Click("P");
    EXPECT_EQ(MaskText(state), "*PP**");
    EXPECT_EQ(state.SecretWord.str(), "A--LE");
    EXPECT_EQ(state.FoundCount, 2);
    EXPECT_EQ(state.Score, 1040);
    EXPECT_FALSE(state.StageChanged);
    EXPECT_EQ(window.guessedLetters, (std::map<char, bool>{{'P', true}}));
    EXPECT_EQ(window.caption(Caption::Word), "*PP**");
    EXPECT_EQ(window.caption(Caption::Score), "Score: 1040");

    Click("ZAL");
    EXPECT_EQ(window.guessedLetters, (std::map<char, bool>{{'P', true}, {'Z', false}, {'A', true}, {'L', true}}));
    EXPECT_FALSE(state.WordDone) << "the word is won only by its last letter";
    Click("E");
    EXPECT_TRUE(state.WordDone);
    EXPECT_FALSE(state.WordLost);
}

TEST_F(RulesTest, WordsSettleWithTheirScoresAndStatistics)
{
    struct Case {
        const char* name;
        std::string word, letters;
        int score;
        std::string stats, panel1;
        int gauge, stage;
    };
    const std::vector<Case> cases = {
        {"won after two misses", "BREAD", "ZQBREAD", 1110, "1/1 guessed", "BREAD", 100, 2},
        {"lost after three hits", "ABCD", "ABCEFGHIJKLMN", 810, "0/1 guessed", "ABCD", 0, 10},
    };
    for (const auto& c : cases) {
        Restart();
        Go(c.word);
        Click(c.letters);
        EXPECT_EQ(state.Score, c.score) << c.name;
        EXPECT_EQ(window.caption(Caption::Statistics), c.stats) << c.name;
        EXPECT_EQ(window.caption(Caption::Word), c.panel1) << c.name;
        EXPECT_EQ(window.caption(Caption::Score), "Score: " + std::to_string(c.score)) << c.name;
        EXPECT_EQ(window.gauge, c.gauge) << c.name;
        EXPECT_EQ(window.stage, c.stage) << c.name;
        EXPECT_EQ(window.button(CommandButton::Go), true) << c.name;
        EXPECT_FALSE(state.WordInPlay) << c.name;
        EXPECT_TRUE(window.messages.empty()) << c.name;
    }
}

TEST_F(RulesTest, GaugeShowsTheWholePercentOfWordsGuessed)
{
    PlayWord(true);
    PlayWord(false);
    PlayWord(false);
    EXPECT_EQ(window.gauge, 33);
    EXPECT_EQ(window.caption(Caption::Statistics), "1/3 guessed");
    Restart();
    PlayWord(true);
    PlayWord(true);
    PlayWord(false);
    EXPECT_EQ(window.gauge, 66);
}

TEST_F(RulesTest, NegativeScoreMessageComesBeforeTheDisplaysAreRefreshed)
{
    Go("CAT");
    state.Score = 30;
    Click("BDEFGHIJKL");
    ASSERT_EQ(window.messages.size(), 1u);
    const auto& message = window.messages[0];
    EXPECT_EQ(message.text, "Your score is below zero.. Game will restart?");
    EXPECT_EQ(message.kind, MessageKind::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    // Statistics already count the lost word; word, score and picture still show the ninth miss.
    EXPECT_EQ(message.captions.at(Caption::Statistics), "0/1 guessed");
    EXPECT_EQ(message.gauge, 0);
    EXPECT_EQ(message.captions.at(Caption::Score), "Score: -150");
    EXPECT_EQ(message.captions.at(Caption::Word), "***");
    EXPECT_EQ(message.stage, 9);

    // OK restarts the game.
    EXPECT_EQ(state.Score, 1000);
    EXPECT_EQ(window.caption(Caption::Statistics), "0/0 guessed");
    EXPECT_EQ(window.caption(Caption::Word), "") << "the lost word is not shown after the restart";
    EXPECT_EQ(window.caption(Caption::Score), "Score: 1000");
    EXPECT_EQ(window.stage, 0);
    EXPECT_FALSE(window.lettersEnabled);
    ASSERT_GE(window.news.size(), 2u);
    EXPECT_EQ(window.news.end()[-2], (News{.id = NewsId::LetterNotInWord, .letter = 'K', .misses = 9, .score = -150}))
        << "no guess news for the tenth miss";
    EXPECT_EQ(window.news.back(), (News{.id = NewsId::NewSeries, .score = 1000}));
}

TEST_F(RulesTest, ClosingTheNegativeScoreMessagePlaysOn)
{
    Go("CAT");
    state.Score = 30;
    window.answers = {MessageResult::Cancel};
    Click("BDEFGHIJKL");
    EXPECT_EQ(state.Score, -220);
    EXPECT_EQ(state.WordsPlayed, 1);
    EXPECT_EQ(window.caption(Caption::Word), "CAT");
    EXPECT_EQ(window.caption(Caption::Score), "Score: -220");
    EXPECT_EQ(window.stage, 10);
    ASSERT_FALSE(window.news.empty());
    EXPECT_EQ(window.news.back(), (News{.id = NewsId::WordLost, .letter = 'L', .misses = 10, .score = -220,
                                        .wordsGuessed = 0, .wordsPlayed = 1}));
}

TEST_F(RulesTest, OnlyAScoreBelowZeroAtTheEndOfAWordRestarts)
{
    Go("CAT");
    state.Score = 0;
    Click("B");
    EXPECT_EQ(window.caption(Caption::Score), "Score: -20");
    EXPECT_TRUE(window.messages.empty()) << "not in the middle of a word";

    // -110 + 60 for the letters + 50 for the word: exactly 0 when the word ends.
    state.Score = -110;
    Click("CAT");
    EXPECT_EQ(state.Score, 0);
    EXPECT_TRUE(window.messages.empty()) << "a score of exactly 0 is not below zero";
    EXPECT_EQ(state.WordsPlayed, 1);
}

TEST_F(RulesTest, CharactersOtherThanLettersCanNeverBeRevealed)
{
    Go("NEW YORK");
    Click("NEWYORK");
    EXPECT_FALSE(state.WordDone);
    EXPECT_EQ(MaskText(state), "NEW*YORK");
    Click("ABCDFGHIJL");
    EXPECT_TRUE(state.WordLost);
    EXPECT_EQ(window.caption(Caption::Word), "NEW YORK");

    // Seventeen letters and a space: all 26 letters leave it open with nine misses.
    Go("ABCDEFGH IJKLMNOPQ");
    window.buttons.clear();
    Click("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_FALSE(state.WordDone);
    EXPECT_EQ(state.MissCount, 9);
    EXPECT_FALSE(window.button(CommandButton::Go).has_value()) << "Go! stays disabled";

    // An empty word is never won either.
    Go("");
    Click("A");
    EXPECT_FALSE(state.WordDone);
}

TEST_F(RulesTest, ClicksAfterTheTenthMissChangeNothingButRedraw)
{
    Go("CAT");
    Click("BDEFGHIJKL");
    const int score = state.Score;
    const int draws = window.drawCount;
    window.guessedLetters.clear();
    window.SetCaption(Caption::Word, "");
    Click("M");
    EXPECT_EQ(state.Score, score);
    EXPECT_EQ(state.MissCount, 10);
    EXPECT_TRUE(window.guessedLetters.empty());
    EXPECT_EQ(window.drawCount, draws + 1);
    EXPECT_EQ(window.caption(Caption::Word), "CAT");
    EXPECT_EQ(state.WordsPlayed, 1);
}

TEST_F(RulesTest, LetterWithNoWordOpenOnlyRefreshesTheDisplays)
{
    ResetGame(state, window);
    window.captions.clear();
    Click("A");
    EXPECT_EQ(state.Score, 1000);
    EXPECT_TRUE(window.guessedLetters.empty());
    EXPECT_EQ(window.caption(Caption::Score), "Score: 1000");
}

TEST_F(RulesTest, ResetBeginsANewGame)
{
    PlayWord(true);
    ResetGame(state, window);
    EXPECT_EQ(state.Score, 1000);
    EXPECT_EQ(state.WordsPlayed, 0);
    EXPECT_EQ(state.StatsText.str(), "0/0 guessed");
    EXPECT_TRUE(state.SecretWord.empty());
    EXPECT_TRUE(state.LastWord.empty());
    EXPECT_TRUE(state.WordDone);
    EXPECT_FALSE(state.WordInPlay);
    EXPECT_EQ(window.caption(Caption::Word), "");
    EXPECT_EQ(window.caption(Caption::Statistics), "0/0 guessed");
    EXPECT_EQ(window.button(CommandButton::Go), true);
    EXPECT_FALSE(window.lettersEnabled);

    // Before the pictures are loaded nothing is drawn.
    GameState fresh;
    SetProgramStartValues(fresh, 1);
    RecordingWindow freshWindow;
    ResetGame(fresh, freshWindow);
    EXPECT_EQ(freshWindow.stage, -1);
}

TEST_F(RulesTest, NewGameOnlyWhenConfirmed)
{
    Go("CAT");
    Click("C");
    window.answers = {MessageResult::No};
    NewGameClick(fake.game);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Are you sure you want to start a new game?");
    EXPECT_EQ(window.messages[0].kind, MessageKind::Confirm);
    EXPECT_EQ(window.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(state.Score, 1020);
    EXPECT_FALSE(state.WordDone);

    EXPECT_EQ(window.news.back().id, NewsId::LetterInWord) << "no news when New is answered No";
    NewGameClick(fake.game);
    EXPECT_EQ(state.Score, 1000);
    EXPECT_TRUE(state.WordDone);
    EXPECT_EQ(window.news.back(), (News{.id = NewsId::NewSeries, .score = 1000}));
}

TEST_F(RulesTest, EveryNewGameClearsTheGallowsAtOnceNotAtTheNextGo)
{
    const struct {
        const char* what;
        std::function<void()> endGame;
    } cases[] = {
        {"New confirmed with three misses on the word", [&] {
             Go("CAT");
             Click("BDE");
             NewGameClick(fake.game);
         }},
        {"a new list chosen with three misses on the word", [&] {
             Go("CAT");
             Click("BDE");
             window.chosenFiles = {folder.File("list.hwl")};
             WordlistClick(fake.game);
         }},
        {"the fiftieth word won after three misses", [&] {
             for (int i = 0; i < 49; ++i) PlayWord(true);
             Go("CAT");
             Click("BDECAT");
         }},
    };
    for (const auto& c : cases) {
        Restart();
        c.endGame();
        ASSERT_EQ(state.WordsPlayed, 0) << c.what << ": a new game has begun";
        EXPECT_EQ(state.MissCount, 0) << c.what;
        EXPECT_EQ(window.stage, 0) << c.what << ": the empty gallows is drawn";
    }
}

TEST_F(RulesTest, AWordWonAfterALostOneCountsAsWonWhateverCameBetween)
{
    const struct {
        const char* between;
        int scoreBeforeTheLoss;
        std::function<void()> afterTheLoss;
        int scoreBeforeTheWin;
        int played;
    } cases[] = {
        {"nothing", StartScore, [] {}, 750, 1},
        {"New confirmed with a word half played", StartScore, [&] {
             Go("DOG");
             Click("DB");
             NewGameClick(fake.game);
         }, StartScore, 0},
        {"the restart below zero", 30, [] {}, StartScore, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        Restart();
        state.Score = c.scoreBeforeTheLoss;
        PlayWord(false);
        c.afterTheLoss();
        ASSERT_EQ(state.Score, c.scoreBeforeTheWin);

        // Letters clicked with no word open, as the buttons still allow after a word's end.
        const auto newsBefore = window.news.size();
        window.guessedLetters.clear();
        Click("CATZ");
        EXPECT_EQ(state.Score, c.scoreBeforeTheWin) << "a click after the word's end scores nothing";
        EXPECT_EQ(state.WordsPlayed, c.played);
        EXPECT_TRUE(window.guessedLetters.empty());
        EXPECT_EQ(window.news.size(), newsBefore) << "and has no news";

        PlayWord(true);
        const int won = c.scoreBeforeTheWin + 3 * HitPoints + WinPoints;
        EXPECT_EQ(state.Score, won);
        EXPECT_EQ(window.caption(Caption::Score), "Score: " + std::to_string(won));
        EXPECT_EQ(state.WordsGuessed, 1);
        EXPECT_EQ(state.WordsPlayed, c.played + 1);
        EXPECT_EQ(window.caption(Caption::Statistics), "1/" + std::to_string(c.played + 1) + " guessed");
        EXPECT_EQ(window.caption(Caption::Word), "CAT");
        EXPECT_EQ(window.news.back(), (News{.id = NewsId::WordWon, .letter = 'T', .score = won, .wordsGuessed = 1,
                                            .wordsPlayed = c.played + 1}));
    }
}

TEST_F(RulesTest, EveryNewSeriesEmptiesTheGaugeAtOnceNotAtTheEndOfTheNextWord)
{
    const struct {
        const char* what;
        std::function<void()> newSeries;
    } cases[] = {
        {"New confirmed", [&] { NewGameClick(fake.game); }},
        {"a new list chosen", [&] {
             window.chosenFiles = {folder.File("list.hwl")};
             WordlistClick(fake.game);
         }},
        {"the restart below zero", [&] {
             state.Score = 30;
             PlayWord(false);
             ASSERT_EQ(window.messages.back().gauge, 50) << "the lost word was counted before the restart";
         }},
        {"the end of the series", [&] {
             for (int i = 1; i < SeriesLength; ++i) PlayWord(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        window.messages.clear();
        PlayWord(true);
        ASSERT_EQ(window.gauge, 100);
        c.newSeries();
        ASSERT_EQ(state.WordsPlayed, 0) << "a new series has begun";
        EXPECT_EQ(window.gauge, 0);
    }
}

TEST_F(RulesTest, GoOpensAWordAndLoadsThePicturesOnce)
{
    Go("cat");
    EXPECT_EQ(window.caption(Caption::Message), "GO through 50 words for highscore.");
    EXPECT_EQ(window.caption(Caption::Word), "***");
    EXPECT_TRUE(state.WordInPlay);
    EXPECT_EQ(window.button(CommandButton::Go), false);
    EXPECT_TRUE(window.lettersEnabled);
    EXPECT_EQ(window.stage, 0);
    Click("AEIOUB");
    Go("dog");
    EXPECT_EQ(window.pictureLoads, 1) << "the pictures are loaded by the first Go! only";
    EXPECT_EQ(window.stage, 0);
    EXPECT_TRUE(window.guessedLetters.empty()) << "every letter is usable again";
}

TEST_F(RulesTest, GoAndEachGuessTellTheirNews)
{
    Go("cats");
    EXPECT_EQ(window.news, (std::vector<News>{{.id = NewsId::NewWord, .letters = 4}}));
    window.news.clear();
    Click("BS");
    EXPECT_EQ(window.news, (std::vector<News>{
                               {.id = NewsId::LetterNotInWord, .letter = 'B', .misses = 1, .score = 980},
                               {.id = NewsId::LetterInWord, .letter = 'S', .misses = 1, .score = 1000},
                           }));
    window.news.clear();
    Click("CATZ");
    EXPECT_EQ(window.news.size(), 3u) << "a click after the word's end has no news";
    EXPECT_EQ(window.news.back(),
              (News{.id = NewsId::WordWon, .letter = 'T', .score = 1110, .wordsGuessed = 1, .wordsPlayed = 1}))
        << "the score and the series once the word is counted";

    Go("DOG");
    window.news.clear();
    Click("ABCEFHIJKL");
    EXPECT_EQ(window.news.size(), 10u);
    EXPECT_EQ(window.news.back(), (News{.id = NewsId::WordLost, .letter = 'L', .misses = 10, .score = 860,
                                        .wordsGuessed = 1, .wordsPlayed = 2}));
}

TEST_F(RulesTest, FailingGoOpensNoWord)
{
    Go("CAT");
    Click("CAT");
    std::filesystem::remove(folder.File("list.hwl"));
    window.news.clear();
    GoClick(fake.game);
    EXPECT_TRUE(window.news.empty()) << "no new word to announce";
    EXPECT_EQ(window.errorReports, std::vector<std::string>{"File not found."});
    EXPECT_EQ(window.caption(Caption::Message), "GO through 50 words for highscore.");
    EXPECT_EQ(window.button(CommandButton::Go), true) << "Go! stays enabled";
    EXPECT_FALSE(state.WordInPlay);
    EXPECT_EQ(window.caption(Caption::Word), "CAT");
}

TEST_F(RulesTest, FiftiethWordEndsTheSeriesOnce)
{
    for (int i = 0; i < 49; ++i) PlayWord(true);
    EXPECT_EQ(MessagesWith("You went through 50 words!"), 0);
    PlayWord(true);
    EXPECT_EQ(MessagesWith("You went through 50 words! Last word was: CAT."), 1);
    const auto& last = window.messages.front();
    EXPECT_EQ(last.captions.at(Caption::Statistics), "50/50 guessed") << "the statistics are shown first";
    EXPECT_EQ(state.WordsPlayed, 0) << "a new series follows";
}

TEST_F(RulesTest, FiftiethWordBelowZeroEndsTheSeriesOnlyWhenTheMessageIsClosed)
{
    for (const auto answer : {MessageResult::Ok, MessageResult::Cancel}) {
        Restart();
        window.messages.clear();
        for (int i = 0; i < 49; ++i) PlayWord(true);
        state.Score = 10;
        window.answers = {answer};
        PlayWord(false);
        EXPECT_EQ(MessagesWith("You went through 50 words!"), answer == MessageResult::Ok ? 0 : 1);
        EXPECT_EQ(state.WordsPlayed, 0);
    }
}

}  // namespace
}  // namespace tarvolin
