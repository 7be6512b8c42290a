// The high-score window and the end of a series, through the real windows.
#include "core/TempFolder.h"
#include "ScriptedDialogs.h"
#include "ModalDriver.h"
#include "game/Rules.h"
#include "windows/spel.h"
#include "windows/Unit3.h"

#include <QPushButton>
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>

namespace tarvolin {
namespace {

using testing::ScriptedDialogs;
using testing::TempFolder;

std::string Rows(const std::vector<std::array<std::string, 3>>& rows)
{
    std::string bytes;
    for (const auto& row : rows) bytes += row[0] + "\r\n" + row[1] + "\r\n" + row[2] + "\r\n";
    return bytes;
}

std::string DefaultRows(int count = 10)
{
    return Rows(std::vector<std::array<std::string, 3>>(static_cast<std::size_t>(count), {"Nobody", "1000", "0"}));
}

QPushButton* ButtonOf(QWidget& window, const char* name)
{
    auto* button = window.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
}

class HighScoreWindowTest : public ::testing::Test {
protected:
    HighScoreWindowTest()
    {
        SetProgramStartValues(state, 7);
        std::filesystem::current_path(folder.path());
        state.StartDir = folder.path();
    }

    testing::CurrentDirectoryGuard directoryGuard;
    TempFolder folder;
    ScriptedDialogs dialogs;
    TGameState state;
    THighScoreTable table;
};

TEST_F(HighScoreWindowTest, ScoresShowsTheListsTableAndCloseRewritesTheSameLines)
{
    const std::string stored = Rows({{"Ann", "1500", "40"}, {"Bob", "1200", "33"}}) + DefaultRows(8);
    folder.Write("Animals.hsc", stored);
    state.WordListName = "Animals";
    TForm3 form3(state, table);
    EXPECT_FALSE(form3.isVisible());

    std::filesystem::remove(folder.File("Animals.hsc"));
    folder.Write("Animals.hsc", stored);
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tarvolin HighScores - Animals");
        EXPECT_EQ(form3.ButtonCaption(), "&Close");
        EXPECT_EQ(form3.CellText(1, 0), "Name");
        EXPECT_EQ(form3.CellText(2, 0), "Score");
        EXPECT_EQ(form3.CellText(3, 0), "# / 50");
        EXPECT_EQ(form3.CellText(0, 1), "1.");
        EXPECT_EQ(form3.CellText(0, 10), "10.");
        EXPECT_EQ(form3.CellText(1, 1), "Ann");
        EXPECT_EQ(form3.CellText(2, 2), "1200");
        EXPECT_EQ(form3.CellText(3, 2), "33");
        EXPECT_EQ(form3.CellText(1, 10), "Nobody");
        testing::MouseClick(ButtonOf(dialog, "Button1"));
        EXPECT_FALSE(dialog.isVisible());
    });
    state.PendingEntry = true;
    Button27Click(state, form3);
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_FALSE(state.PendingEntry);
    EXPECT_EQ(folder.Read("Animals.hsc"), stored);
    EXPECT_TRUE(dialogs.errorReports.empty());
}

TEST_F(HighScoreWindowTest, CaptionNamesTheListCurrentWhenLastShown)
{
    state.WordListName = "Animals";
    TForm3 form3(state, table);
    EXPECT_EQ(form3.windowTitle(), "Tarvolin HighScores - Animals") << "before its first showing: the list at start-up";
    EXPECT_TRUE(folder.Exists("Animals.hsc")) << "creation loads the table and writes the default file";

    state.WordListName = "Fruit";
    EXPECT_EQ(form3.windowTitle(), "Tarvolin HighScores - Animals");
    Button27Click(state, form3);
    EXPECT_EQ(form3.windowTitle(), "Tarvolin HighScores - Fruit");
    EXPECT_EQ(folder.Read("Fruit.hsc"), DefaultRows());
}

TEST_F(HighScoreWindowTest, WithoutAListTheTableIsEmptyAndCloseWritesEmptyLines)
{
    TForm3 form3(state, table);
    EXPECT_EQ(form3.windowTitle(), "Tarvolin HighScores - ");
    EXPECT_EQ(form3.CellText(0, 3), "3.");
    EXPECT_EQ(form3.CellText(1, 0), "Name");
    EXPECT_EQ(form3.CellText(1, 1), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "no file is created";

    dialogs.modalSteps.push_back([&](QDialog& dialog) { testing::MouseClick(ButtonOf(dialog, "Button1")); });
    Button27Click(state, form3);
    std::string empty;
    for (int i = 0; i < 30; ++i) empty += "\r\n";
    EXPECT_EQ(folder.Read(".hsc"), empty);
}

TEST_F(HighScoreWindowTest, FailedSaveKeepsTheWindowOpen)
{
    state.WordListName = "Animals";
    TForm3 form3(state, table);
    bool stillOpen = false;
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // A folder where the file should be cannot be written over.
        std::filesystem::remove(folder.File("Animals.hsc"));
        std::filesystem::create_directory(folder.File("Animals.hsc"));
        testing::MouseClick(ButtonOf(dialog, "Button1"));
        stillOpen = dialog.isVisible();
        // Once the obstacle is gone, pressing the button again saves.
        std::filesystem::remove(folder.File("Animals.hsc"));
        testing::MouseClick(ButtonOf(dialog, "Button1"));
    });
    Button27Click(state, form3);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(dialogs.errorReports.size(), 1u);
    EXPECT_EQ(dialogs.errorReports[0], "File access denied.");
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultRows());
}

TEST_F(HighScoreWindowTest, FocusReturningDoesNotReloadTheTable)
{
    state.WordListName = "Animals";
    TForm3 form3(state, table);
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        folder.Write("Animals.hsc", Rows({{"Changed", "5000", "50"}}) + DefaultRows(9));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&dialog, &focusIn);
        EXPECT_EQ(form3.CellText(1, 1), "Nobody");
    });
    Button27Click(state, form3);
}

// A whole series through the main window: a list of one word, Go! and the letter fifty times.
class SeriesTest : public HighScoreWindowTest {
protected:
    SeriesTest()
    {
        folder.Write("one.hwl", "One\r\nHWL\r\n1\r\nA\r\n");
        folder.Write("Tarvolin.ini", folder.File("one.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
        window = std::make_unique<ROdivuv>(state, table);
        form3 = std::make_unique<TForm3>(state, table);
        window->setHighScoreWindow(form3.get());
    }

    void PlayWord(bool win)
    {
        testing::MouseClick(ButtonOf(*window, "Start"));
        if (win) {
            testing::MouseClick(ButtonOf(*window, "Button1"));
        } else {
            for (int n = 2; n <= 11; ++n) testing::MouseClick(ButtonOf(*window, ("Button" + std::to_string(n)).c_str()));
        }
    }
    bool SawMessage(const QString& text) const
    {
        return std::any_of(dialogs.messages.begin(), dialogs.messages.end(),
                           [&](const auto& message) { return message.text == text; });
    }

    std::unique_ptr<ROdivuv> window;
    std::unique_ptr<TForm3> form3;
};

TEST_F(SeriesTest, GoodSeriesEndsWithASavedEntry)
{
    ASSERT_EQ(folder.Read("One.hsc"), DefaultRows());
    // Typed names are stored as Windows-1252 and lose the characters that would break lines.
    dialogs.names.push_back(QString::fromUtf8("Zo\u00eb\r"));
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(form3->ButtonCaption(), "&Save and Close");
        EXPECT_EQ(form3->CellText(1, 1), QString::fromUtf8("Zo\u00eb"));
        EXPECT_EQ(form3->CellText(2, 1), "4500");
        EXPECT_EQ(form3->CellText(3, 1), "50");
        EXPECT_EQ(form3->CellText(1, 2), "Nobody");
        testing::MouseClick(ButtonOf(dialog, "Button1"));
    });
    for (int word = 0; word < 50; ++word) PlayWord(true);

    ASSERT_GE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "You went through 50 words! Last word was: A.");
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    ASSERT_EQ(dialogs.namePrompts.size(), 1u);
    EXPECT_EQ(dialogs.namePrompts[0].caption, "Tarvolin v1.01");
    EXPECT_EQ(dialogs.namePrompts[0].prompt, "Please enter your name:");
    EXPECT_EQ(dialogs.namePrompts[0].defaultText, "");
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_EQ(folder.Read("One.hsc"), Rows({{"Zo\xeb", "4500", "50"}}) + DefaultRows(9));
    // A fresh game follows.
    EXPECT_EQ(state.Score, 1000);
    EXPECT_EQ(state.WordsPlayed, 0);
    EXPECT_TRUE(ButtonOf(*window, "Start")->isEnabled());
    EXPECT_FALSE(ButtonOf(*window, "Button1")->isEnabled());
    EXPECT_TRUE(dialogs.errorReports.empty());
}

TEST_F(SeriesTest, CancelledNamePromptStillMakesTheEntry)
{
    dialogs.modalSteps.push_back([&](QDialog& dialog) { testing::MouseClick(ButtonOf(dialog, "Button1")); });
    for (int word = 0; word < 50; ++word) PlayWord(true);
    EXPECT_EQ(folder.Read("One.hsc"), Rows({{"", "4500", "50"}}) + DefaultRows(9));
}

TEST_F(SeriesTest, SeriesWithoutAPlaceLeavesTheFileUnchanged)
{
    const std::string stored = DefaultRows(0) + Rows(std::vector<std::array<std::string, 3>>(10, {"Pro", "9000", "50"}));
    folder.Write("One.hsc", stored);
    for (int word = 0; word < 50; ++word) PlayWord(true);
    EXPECT_TRUE(SawMessage("You went through 50 words! Last word was: A."));
    EXPECT_TRUE(SawMessage("Score: 4500 ...You did not get a highscore"));
    EXPECT_TRUE(dialogs.namePrompts.empty());
    EXPECT_EQ(dialogs.modalRuns, 0);
    EXPECT_EQ(folder.Read("One.hsc"), stored);
    EXPECT_EQ(state.Score, 1000);
}

TEST_F(SeriesTest, UnreadableTableIsReportedAndTheSeriesStillEnds)
{
    std::filesystem::remove(folder.File("One.hsc"));
    std::filesystem::create_directory(folder.File("One.hsc"));
    for (int word = 0; word < 50; ++word) PlayWord(true);
    ASSERT_FALSE(dialogs.errorReports.empty());
    EXPECT_EQ(dialogs.errorReports[0], "File access denied.");
    EXPECT_EQ(state.Score, 1000) << "a new game begins";
    EXPECT_EQ(state.WordsPlayed, 0);
    EXPECT_FALSE(state.SeriesDone);
}

TEST_F(SeriesTest, FiftiethWordBelowZeroEndsTheSeriesOnlyWhenTheMessageIsClosed)
{
    for (const auto answer : {MessageResult::Ok, MessageResult::Cancel}) {
        dialogs.messages.clear();
        for (int word = 0; word < 49; ++word) PlayWord(true);
        state.Score = 10;
        dialogs.answers.push_back(answer);
        PlayWord(false);
        EXPECT_EQ(dialogs.messages[0].text, "Your score is below zero.. Game will restart?");
        EXPECT_EQ(SawMessage("You went through 50 words! Last word was: A."), answer == MessageResult::Cancel);
        EXPECT_EQ(SawMessage("Score: -240 ...You did not get a highscore"), answer == MessageResult::Cancel);
        EXPECT_EQ(state.Score, 1000);
        EXPECT_EQ(state.WordsPlayed, 0);
    }
    EXPECT_EQ(folder.Read("One.hsc"), DefaultRows());
}

}  // namespace
}  // namespace tarvolin
