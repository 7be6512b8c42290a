// Startup, choosing a word list and drawing words: the header and settings parsers from bytes,
// and the actions on real files.
#include "files/Errors.h"
#include "files/Settings.h"
#include "files/WordList.h"
#include "game/ActionSteps.h"
#include "game/Events.h"
#include "game/Series.h"
#include "game/Word.h"
#include "RecordingWindow.h"
#include "TempFolder.h"
#include "FormattedLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace tarvolin {
namespace {

using testing::RecordingWindow;
using testing::TempFolder;

const std::string AnimalsList = "Animals\r\nHWL\r\n3\r\nCAT\r\nDOG\r\nEMU\r\n";

class WordListTest : public ::testing::Test {
protected:
    WordListTest()
    {
        SetProgramStartValues(state, 12345);
        start.Write("keep", "");
        std::filesystem::current_path(start.path());
        state.StartDir = start.path();
        other.Write("Animals.hwl", AnimalsList);
    }

    // The real dialog makes the chosen file's folder current; so does this one.
    void ChooseInDialog(const std::string& path)
    {
        window.chosenFiles.push_back(path);
        window.onDialog = [path] { std::filesystem::current_path(std::filesystem::path(path).parent_path()); };
    }
    void WriteSettingsFile(const std::string& listPath, const std::string& count)
    {
        start.Write("Tarvolin.ini", listPath + "\r\n" + count + "\r\n*** DO NOT EDIT ***\r\n");
    }
    std::string GoError()
    {
        try {
            DrawWord(state, window);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    testing::CurrentDirectoryGuard directoryGuard;
    TempFolder start;
    TempFolder other;
    testing::FakeGame fake;
    GameState& state = fake.state;
    RecordingWindow& window = fake.window;
};

TEST(WordListFormat, OnlyTheExactTagLineMakesAList)
{
    struct Case {
        std::string bytes;
        ListHeader header;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"Animals\r\nHWL\r\n3\r\nCAT\r\n", {"Animals", "HWL", "3"}, true},
        {"Animals\r\nHWL\x1a" "3\r\n", {"Animals", "HWL", ""}, true},
        {"Animals\r\nhwl\r\n3\r\n", {"Animals", "hwl", "3"}, false},
        {"Animals\r\nHWLX\r\n3\r\n", {"Animals", "HWLX", "3"}, false},
        {"Animals\r\nHWL \r\n3\r\n", {"Animals", "HWL ", "3"}, false},
        {"Animals\r\n HWL\r\n3\r\n", {"Animals", " HWL", "3"}, false},
        {"Animals\r\nHWL\n3\r\n", {"Animals", "HWL\n3", ""}, false},
        {"Animals\r\nHW", {"Animals", "HW", ""}, false},
        {"", {"", "", ""}, false},
    };
    for (const auto& c : cases) {
        StringSource bytes(c.bytes);
        LineReader lines(bytes);
        const ListHeader header = ParseListHeader(lines);
        EXPECT_EQ(header.Name, c.header.Name) << c.bytes;
        EXPECT_EQ(header.Tag, c.header.Tag) << c.bytes;
        EXPECT_EQ(header.CountText, c.header.CountText) << c.bytes;
        EXPECT_EQ(IsValidListTag(header.Tag), c.valid) << c.bytes;
    }
}

TEST(WordListFormat, SettingsRoundTripAsThreeLines)
{
    const Settings settings{"/home/p/Animals.hwl", " $10"};
    EXPECT_EQ(FormatLines(SettingsLines(settings)), "/home/p/Animals.hwl\r\n $10\r\n*** DO NOT EDIT ***\r\n");
    StringSource bytes(FormatLines(SettingsLines(settings)));
    LineReader lines(bytes);
    const Settings read = ParseSettings(lines);
    EXPECT_EQ(read.ListPath, settings.ListPath);
    EXPECT_EQ(read.CountText, settings.CountText);
}

TEST(WordListFormat, DrawnLineNumberCountsFromTheStart)
{
    struct Case {
        std::uint32_t line;
        std::string word;
    };
    const std::vector<Case> cases = {{1, "Name"}, {4, "cat"}, {5, "dog\nfox"}, {6, ""}, {100, ""}};
    for (const auto& c : cases) {
        StringSource bytes("Name\r\nHWL\r\n2\r\ncat\rdog\nfox\r\n");
        LineReader lines(bytes);
        EXPECT_EQ(ReadLineNumber(lines, c.line), c.word) << c.line;
    }
}

TEST_F(WordListTest, StartUpWithoutUsableListEntersTheNoListState)
{
    for (const bool settingsExist : {false, true}) {
        if (settingsExist) WriteSettingsFile(other.File("deleted.hwl"), "3");
        window.buttons.clear();
        StartUp(fake.game);
        EXPECT_EQ(window.caption(Caption::Message), "Please choose a wordlist to play.");
        for (auto button : {CommandButton::Go, CommandButton::Help, CommandButton::New, CommandButton::Scores})
            EXPECT_EQ(window.button(button), false);
        EXPECT_TRUE(state.NoWordList);
        EXPECT_TRUE(window.messages.empty());
        EXPECT_EQ(window.news.back(), News{.id = NewsId::ChooseAList});
    }
    // An empty first line names no file.
    WriteSettingsFile("", "3");
    state.NoWordList = false;
    StartUp(fake.game);
    EXPECT_TRUE(state.NoWordList);
}

TEST_F(WordListTest, StartUpNamesTheListOfThePreviousRun)
{
    WriteSettingsFile(other.File("Animals.hwl"), "3");
    StartUp(fake.game);
    EXPECT_EQ(state.StartDir, start.path());
    EXPECT_EQ(state.WordListName, "Animals");
    EXPECT_EQ(window.caption(Caption::Message), "You are playing with the Animals wordlist.");
    EXPECT_EQ(window.caption(Caption::Window), "Tarvolin v1.01 - Animals");
    EXPECT_EQ(window.news, (std::vector<News>{{.id = NewsId::PlayingWith, .listName = "Animals"}}));
    EXPECT_FALSE(state.NoWordList);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(start.path()));
}

TEST_F(WordListTest, ValidChoiceIsStoredInTheStartDirectoryAndStartsANewGame)
{
    state.NoWordList = true;
    BeginWord(state, "OPEN");
    state.WordInPlay = true;
    state.Score = 40;
    ChooseInDialog(other.File("Animals.hwl"));
    WordlistClick(fake.game);

    EXPECT_EQ(start.Read("Tarvolin.ini"), other.File("Animals.hwl") + "\r\n3\r\n*** DO NOT EDIT ***\r\n");
    EXPECT_FALSE(other.Exists("Tarvolin.ini"));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(start.path()));
    EXPECT_FALSE(state.NoWordList);
    EXPECT_EQ(state.WordListName, "Animals");
    EXPECT_EQ(state.Score, 1000);
    EXPECT_TRUE(state.WordDone);
    EXPECT_FALSE(state.WordInPlay);
    EXPECT_EQ(window.caption(Caption::Message), "You are playing with the Animals wordlist.");
    EXPECT_EQ(window.caption(Caption::Window), "Tarvolin v1.01 - Animals");
    EXPECT_EQ(window.caption(Caption::Statistics), "0/0 guessed");
    for (auto button : {CommandButton::Go, CommandButton::Help, CommandButton::New, CommandButton::Scores})
        EXPECT_EQ(window.button(button), true);
    EXPECT_TRUE(window.messages.empty()) << "no confirmation while no list is loaded";
    EXPECT_EQ(window.news, (std::vector<News>{{.id = NewsId::PlayingWith, .listName = "Animals"}}))
        << "the list chosen, and no new series of its own: the player asked for it";
}

TEST_F(WordListTest, LoadedListIsReplacedOnlyAfterConfirmation)
{
    WriteSettingsFile(other.File("Animals.hwl"), "3");
    StartUp(fake.game);
    other.Write("Fruit.hwl", "Fruit\r\nHWL\r\n1\r\nFIG\r\n");
    ChooseInDialog(other.File("Fruit.hwl"));
    window.answers = {MessageResult::No};
    WordlistClick(fake.game);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Are you sure you want load a new wordlist and restart game?");
    EXPECT_EQ(window.messages[0].kind, MessageKind::Confirm);
    EXPECT_EQ(window.dialogCount, 0);
    EXPECT_EQ(state.WordListName, "Animals");

    WordlistClick(fake.game);
    EXPECT_EQ(state.WordListName, "Fruit");
    EXPECT_EQ(start.Read("Tarvolin.ini"), other.File("Fruit.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
}

TEST_F(WordListTest, WrongTagIsRejectedAndNothingChanges)
{
    WriteSettingsFile(other.File("Animals.hwl"), "3");
    StartUp(fake.game);
    const std::string settingsBefore = start.Read("Tarvolin.ini");
    TempFolder elsewhere;
    elsewhere.Write("lower.hwl", "Lower\r\nhwl\r\n1\r\nFIG\r\n");
    ChooseInDialog(elsewhere.File("lower.hwl"));
    state.Score = 777;
    WordlistClick(fake.game);
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[1].text, "You did not select a valid Tarvolin v1.01 wordlist!");
    EXPECT_EQ(window.messages[1].kind, MessageKind::Warning);
    EXPECT_EQ(state.WordListName, "Animals");
    EXPECT_EQ(state.Score, 777);
    EXPECT_EQ(start.Read("Tarvolin.ini"), settingsBefore);

    // Go! still draws from the current list through the start directory's settings.
    DrawWord(state, window);
    EXPECT_TRUE(std::set<std::string>({"CAT", "DOG", "EMU"}).count(state.LastWord));
}

TEST_F(WordListTest, UnopenableChoiceShowsTheUnableToOpenMessage)
{
    state.NoWordList = true;
    ChooseInDialog(other.File("gone.hwl"));
    WordlistClick(fake.game);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Unable to open " + other.File("gone.hwl") + "\n\rError was File not found");
    EXPECT_EQ(window.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(state.ChosenListPath, other.File("gone.hwl"));
    EXPECT_TRUE(state.NoWordList);
    EXPECT_EQ(window.button(CommandButton::Go), true) << "the four buttons are enabled whatever the outcome";
}

TEST_F(WordListTest, LongPathIsKeptWhole)
{
    const std::string folder = std::string(60, 'd') + "/" + std::string(60, 'e');
    other.Write(folder + "/Long.hwl", "Long\r\nHWL\r\n1\r\nFIG\r\n");
    const std::string path = other.File(folder + "/Long.hwl");
    ASSERT_GT(path.size(), 79u);
    state.NoWordList = true;
    ChooseInDialog(path);
    WordlistClick(fake.game);
    EXPECT_EQ(state.WordListName, "Long");
    EXPECT_EQ(start.Read("Tarvolin.ini"), path + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
    DrawWord(state, window);
    EXPECT_EQ(state.LastWord.str(), "FIG");
}

TEST_F(WordListTest, CancelledDialogChangesNothing)
{
    state.NoWordList = true;
    WordlistClick(fake.game);
    EXPECT_EQ(window.dialogCount, 1);
    EXPECT_FALSE(start.Exists("Tarvolin.ini"));
    EXPECT_EQ(window.button(CommandButton::Go), true);
    EXPECT_EQ(GoError(), "File not found");
    EXPECT_EQ(window.caption(Caption::Message), "GO through 50 words for highscore.");
}

TEST_F(WordListTest, GoReportsMissingFilesAndBadCounts)
{
    struct Case {
        const char* name;
        std::string listPath, count, error;
    };
    const std::vector<Case> cases = {
        {"deleted list", other.File("deleted.hwl"), "3", "File not found"},
        {"missing folder", other.File("nowhere/x.hwl"), "3", "Invalid filename"},
        {"list checked before the count", other.File("deleted.hwl"), "abc", "File not found"},
        {"empty path", "", "3", "File not found"},
        {"letters", other.File("Animals.hwl"), "abc", "'abc' is not a valid integer value"},
        {"trailing space", other.File("Animals.hwl"), "3 ", "'3 ' is not a valid integer value"},
        {"negative", other.File("Animals.hwl"), "-2", "The word count -2 is below zero"},
        {"minus one", other.File("Animals.hwl"), "-1", "The word count -1 is below zero"},
        {"$FFFFFFFF is minus one", other.File("Animals.hwl"), "$FFFFFFFF", "The word count $FFFFFFFF is below zero"},
    };
    for (const auto& c : cases) {
        WriteSettingsFile(c.listPath, c.count);
        state.LastWord = "BEFORE";
        EXPECT_EQ(GoError(), c.error) << c.name;
        EXPECT_EQ(state.LastWord.str(), "BEFORE") << c.name << ": no word begins";
    }
}

TEST_F(WordListTest, DrawnLinesFollowTheCount)
{
    other.Write("list.hwl", "Mixed\r\nHWL\r\n3\r\ncat\r\ndog\r\nemu\r\nYAK\r\n");
    struct Case {
        const char* name;
        std::string count;
        std::set<std::string> words;
    };
    const std::vector<Case> cases = {
        {"count 3", "3", {"CAT", "DOG", "EMU"}},
        {"leading spaces", "  3", {"CAT", "DOG", "EMU"}},
        {"hex", "$2", {"CAT", "DOG"}},
        {"edited smaller", "1", {"CAT"}},
        {"count 0 draws line 4", "0", {"CAT"}},
        {"past the end gives an empty word", "1000", {"CAT", "DOG", "EMU", "YAK", ""}},
    };
    for (const auto& c : cases) {
        WriteSettingsFile(other.File("list.hwl"), c.count);
        std::set<std::string> drawn;
        for (int i = 0; i < 300; ++i) {
            DrawWord(state, window);
            drawn.insert(state.LastWord);
        }
        if (c.words.count("")) {
            EXPECT_TRUE(drawn.count("")) << c.name;
            for (const auto& word : drawn) EXPECT_TRUE(c.words.count(word)) << c.name << ": " << word;
        } else {
            EXPECT_EQ(drawn, c.words) << c.name;
        }
    }
}

TEST_F(WordListTest, DrawUsesTheProgramsGeneratorAndCutsLongLines)
{
    other.Write("long.hwl", "L\r\nHWL\r\n1\r\n" + std::string(30, 'q') + "\r\n");
    WriteSettingsFile(other.File("long.hwl"), "1");
    const auto before = state.Random.State();
    DrawWord(state, window);
    EXPECT_EQ(state.LastWord.str(), std::string(18, 'Q'));
    EXPECT_EQ(state.Random.State(), before * 134775813u + 1u);
    EXPECT_EQ(MaskText(state), std::string(18, '*'));
}

TEST_F(WordListTest, UnwritableSettingsFileIsReportedAsUnableToOpen)
{
    start.Write("Tarvolin.ini", "old\r\n3\r\n*** DO NOT EDIT ***\r\n");
    std::filesystem::permissions(start.File("Tarvolin.ini"), std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
    std::filesystem::permissions(start.path(), std::filesystem::perms::all);
    std::filesystem::permissions(other.path(), std::filesystem::perms::all);
    std::filesystem::permissions(other.File("Animals.hwl"), std::filesystem::perms::all);
    const std::string result = testing::RunUnprivileged([&] {
        state.NoWordList = true;
        ChooseInDialog(other.File("Animals.hwl"));
        WordlistClick(fake.game);
        return window.messages.empty() ? std::string("no message") : window.messages.back().text;
    });
    EXPECT_EQ(result, "Unable to open " + other.File("Animals.hwl") + "\n\rError was File access denied");
    EXPECT_EQ(start.Read("Tarvolin.ini"), "old\r\n3\r\n*** DO NOT EDIT ***\r\n");
}

}  // namespace
}  // namespace tarvolin
