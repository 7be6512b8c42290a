// The end of a 50-word series, played through Go! and the letters against fake windows.
#include "game/Events.h"
#include "game/Series.h"
#include "RecordingWindow.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvolin {
namespace {

using testing::FakeGame;
using testing::TempFolder;

std::string Rows(int count, const std::string& name, const std::string& score, const std::string& guessed)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += name + "\r\n" + score + "\r\n" + guessed + "\r\n";
    return bytes;
}
const std::string DefaultFile = Rows(10, "Nobody", "1000", "0");

class EndOfSeriesTest : public ::testing::Test {
protected:
    EndOfSeriesTest()
    {
        SetProgramStartValues(state, 3);
        std::filesystem::current_path(folder.path());
        folder.Write("one.hwl", "One\r\nHWL\r\n1\r\nA\r\n");
        folder.Write("Tarvolin.ini", folder.File("one.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
        StartUp(fake.game);
        HighScoreWindowShown(fake.game);  // its creation at start-up
    }

    // Fifty one-letter words, all won: 1000 + 50 × (20 + 50) = 4500. The last `lost` of
    // them are lost by ten misses instead, each 70 + 200 + 50 = 320 below a win.
    void PlaySeries(int lost = 0)
    {
        for (int word = 0; word < 50; ++word) {
            GoClick(fake.game);
            for (char letter : std::string(word < 50 - lost ? "A" : "BCDEFGHIJK")) LetterClick(fake.game, letter);
        }
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : fake.window.messages) texts.push_back(message.text);
        return texts;
    }
    void PressSaveAndClose()
    {
        fake.scores.whileShown.push_back([this] { SaveAndCloseClick(fake.game); });
    }

    testing::CurrentDirectoryGuard directoryGuard;
    TempFolder folder;
    FakeGame fake;
    GameState& state = fake.state;
};

TEST_F(EndOfSeriesTest, GoodSeriesAsksANameShowsTheEntryAndSavesIt)
{
    ASSERT_EQ(folder.Read("One.hsc"), DefaultFile);
    fake.window.names.push_back("Zo\xeb\r\n");
    HighScoreTable shownWhileOpen;
    fake.scores.whileShown.push_back([&] {
        shownWhileOpen = fake.scores.shown;
        EXPECT_EQ(fake.scores.buttonCaption, "&Save and Close");
        EXPECT_EQ(fake.scores.title, "Tarvolin HighScores - One");
        SaveAndCloseClick(fake.game);
    });
    PlaySeries();
    EXPECT_EQ(fake.scores.news, (std::vector<News>{{.id = NewsId::HighScoreEntry, .score = 4500, .rank = 1}}));
    EXPECT_EQ(fake.window.news.back(), (News{.id = NewsId::NewSeries, .score = 1000}));
    EXPECT_EQ(fake.window.news.end()[-2], (News{.id = NewsId::WordWon, .letter = 'A', .score = 4500,
                                                 .wordsGuessed = 50, .wordsPlayed = 50}))
        << "the fiftieth word is told";
    ASSERT_EQ(fake.window.messages.size(), 1u);
    EXPECT_EQ(fake.window.messages[0].newsTold, fake.window.news.size() - 1)
        << "before the box that ends the series, which would leave it untold";

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You went through 50 words! Last word was: A."});
    EXPECT_EQ(fake.window.prompts, std::vector<std::string>{"Tarvolin v1.01|Please enter your name:|"});
    EXPECT_EQ(fake.scores.showings, 1);
    EXPECT_EQ(shownWhileOpen[0], (HighScoreRow{"Zo\xeb", "4500", "50"})) << "line breaks are dropped from the name";
    EXPECT_EQ(shownWhileOpen[1], DefaultHighScoreRow);
    EXPECT_EQ(folder.Read("One.hsc"), Rows(1, "Zo\xeb", "4500", "50") + Rows(9, "Nobody", "1000", "0"));
    // A fresh game follows.
    EXPECT_EQ(state.Score, 1000);
    EXPECT_EQ(state.WordsPlayed, 0);
    EXPECT_EQ(fake.window.caption(Caption::Statistics), "0/0 guessed");
    EXPECT_FALSE(fake.window.lettersEnabled);
    EXPECT_TRUE(fake.window.errorReports.empty());
}

TEST_F(EndOfSeriesTest, CancelledNamePromptStillMakesTheEntry)
{
    PressSaveAndClose();
    PlaySeries();
    EXPECT_EQ(folder.Read("One.hsc"), Rows(1, "", "4500", "50") + Rows(9, "Nobody", "1000", "0"));
}

TEST_F(EndOfSeriesTest, ClosedWithoutSavingKeepsTheEntryOnlyInTheCells)
{
    PlaySeries();
    EXPECT_EQ(fake.scores.showings, 1);
    EXPECT_EQ(folder.Read("One.hsc"), DefaultFile);
    EXPECT_EQ(fake.table[0], (HighScoreRow{"", "4500", "50"}));
    EXPECT_TRUE(state.PendingEntry) << "cleared only by the next Scores or series end";

    ScoresClick(fake.game);
    EXPECT_FALSE(state.PendingEntry);
    EXPECT_EQ(fake.scores.buttonCaption, "&Close");
    EXPECT_EQ(fake.table[0], DefaultHighScoreRow) << "the showing reloads the file";
}

TEST_F(EndOfSeriesTest, EntryCountsTheWordsGuessedNotThosePlayed)
{
    PressSaveAndClose();
    PlaySeries(5);
    EXPECT_EQ(folder.Read("One.hsc"), Rows(1, "", "2900", "45") + Rows(9, "Nobody", "1000", "0"));
}

TEST_F(EndOfSeriesTest, SecondSeriesIsRankedAndSavedWithoutTheEntryOfTheFirst)
{
    fake.window.names = {"Ann", "Bob"};
    PressSaveAndClose();
    PressSaveAndClose();
    PlaySeries();
    PlaySeries(5);
    EXPECT_EQ(fake.scores.showings, 2);
    EXPECT_EQ(folder.Read("One.hsc"),
              Rows(1, "Ann", "4500", "50") + Rows(1, "Bob", "2900", "45") + Rows(8, "Nobody", "1000", "0"));
}

TEST_F(EndOfSeriesTest, SeriesWithoutAPlaceLeavesTheFileUnchanged)
{
    const std::string stored = Rows(10, "Pro", "9000", "50");
    folder.Write("One.hsc", stored);
    PlaySeries();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"You went through 50 words! Last word was: A.",
                                                        "Score: 4500 ...You did not get a highscore"}));
    EXPECT_TRUE(fake.window.prompts.empty());
    EXPECT_EQ(fake.scores.showings, 0);
    EXPECT_TRUE(fake.scores.news.empty());
    EXPECT_EQ(fake.window.news.back(), (News{.id = NewsId::NewSeries, .score = 1000}));
    EXPECT_EQ(folder.Read("One.hsc"), stored);
    EXPECT_EQ(state.Score, 1000);
}

TEST_F(EndOfSeriesTest, AScoreOnePointAboveTheLowestStoredOneEarnsItsPlaceAndAnEqualOneDoesNot)
{
    for (const bool onePointAbove : {true, false}) {
        fake.window.messages.clear();
        fake.window.prompts.clear();
        fake.scores.showings = 0;
        folder.Write("One.hsc", Rows(9, "Pro", "9000", "50") + Rows(1, "Low", onePointAbove ? "4499" : "4500", "50"));
        PressSaveAndClose();
        PlaySeries();
        EXPECT_EQ(fake.window.prompts.size(), onePointAbove ? 1u : 0u) << onePointAbove;
        EXPECT_EQ(fake.scores.showings, onePointAbove ? 1 : 0) << onePointAbove;
        EXPECT_EQ(folder.Read("One.hsc"), Rows(9, "Pro", "9000", "50") + (onePointAbove ? Rows(1, "", "4500", "50")
                                                                                         : Rows(1, "Low", "4500", "50")))
            << onePointAbove;
        fake.scores.whileShown.clear();
    }
}

TEST_F(EndOfSeriesTest, RanksAgainstTheCurrentListsOwnTable)
{
    // The table in memory belongs to another list; the current list's file is what counts.
    fake.table.fill({"Other", "99999", "50"});
    PressSaveAndClose();
    PlaySeries();
    EXPECT_EQ(fake.scores.showings, 1);
    EXPECT_EQ(folder.Read("One.hsc").substr(0, 12), "\r\n4500\r\n50\r\n");
}

// Every row has a three-letter name, a four-digit score and a two-digit count, so each change
// another game makes below keeps the file's length.
TEST_F(EndOfSeriesTest, AnotherGamesSaveThatKeepsTheFilesLengthIsStillNoticedAndNothingOfItIsOverwritten)
{
    const std::string pros = Rows(8, "Pro", "5000", "50");
    struct Case {
        const char* name;
        std::string before;
        bool whilePrompted;  // the other save lands while the name prompt waits, or while the window is open
        std::string otherSave;
        std::string after;
        bool toldNoHighScore;
    };
    const std::vector<Case> cases = {
        {"the last place taken by a higher entry while the name is typed",
         pros + Rows(1, "Pro", "5000", "50") + Rows(1, "Low", "1000", "10"), true,
         pros + Rows(1, "Pro", "5000", "50") + Rows(1, "Cyd", "4600", "50"),
         pros + Rows(1, "Pro", "5000", "50") + Rows(1, "Cyd", "4600", "50"), true},
        {"a higher entry saved above the entry's place while the name is typed",
         pros + Rows(1, "Ann", "4000", "40") + Rows(1, "Low", "1000", "10"), true,
         pros + Rows(1, "Cyd", "4600", "50") + Rows(1, "Ann", "4000", "40"),
         pros + Rows(1, "Cyd", "4600", "50") + Rows(1, "Zed", "4500", "50"), false},
        {"two entries swapped while the window is open",
         pros + Rows(1, "Ann", "4000", "40") + Rows(1, "Bob", "3000", "30"), false,
         pros + Rows(1, "Bob", "4000", "40") + Rows(1, "Ann", "3000", "30"),
         pros + Rows(1, "Zed", "4500", "50") + Rows(1, "Bob", "4000", "40"), false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.before.size(), c.otherSave.size()) << c.name;
        folder.Write("One.hsc", c.before);
        fake.window.messages.clear();
        fake.scores.showings = 0;
        fake.window.names = {"Zed"};
        const auto otherGameSaves = [&] { folder.Write("One.hsc", c.otherSave); };
        fake.window.onPrompt = c.whilePrompted ? std::function<void()>(otherGameSaves) : nullptr;
        fake.scores.whileShown = {[&] {
            if (!c.whilePrompted) otherGameSaves();
            SaveAndCloseClick(fake.game);
        }};
        PlaySeries();
        EXPECT_EQ(folder.Read("One.hsc"), c.after) << c.name;
        EXPECT_EQ(fake.scores.showings, c.toldNoHighScore ? 0 : 1) << c.name;
        EXPECT_EQ(MessageTexts().back(), c.toldNoHighScore ? "Score: 4500 ...You did not get a highscore"
                                                           : "You went through 50 words! Last word was: A.")
            << c.name;
        EXPECT_TRUE(fake.window.errorReports.empty() && fake.scores.errorReports.empty()) << c.name;
    }
}

TEST_F(EndOfSeriesTest, UnreadableTableIsReportedAndTheSeriesStillEnds)
{
    std::filesystem::remove(folder.File("One.hsc"));
    std::filesystem::create_directory(folder.File("One.hsc"));
    PlaySeries();
    ASSERT_FALSE(fake.window.errorReports.empty());
    EXPECT_EQ(fake.window.errorReports[0], "File access denied.");
    EXPECT_EQ(state.Score, 1000) << "a new game begins";
    EXPECT_EQ(state.WordsPlayed, 0);
    EXPECT_FALSE(state.SeriesDone);
}

}  // namespace
}  // namespace tarvolin
