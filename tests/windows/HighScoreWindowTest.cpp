// The high-score window through its real widgets, and one whole series end to end.
#include "core/TempFolder.h"
#include "ScriptedDialogs.h"
#include "ModalDriver.h"
#include "game/Series.h"
#include "windows/HighScoreWindow.h"
#include "windows/MainWindow.h"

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

    // The program's windows: the main window creates the high-score window after its start-up.
    HighScoreWindow& StartProgram()
    {
        window = std::make_unique<MainWindow>(state, table, dialogs);
        return window->highScoreWindow();
    }

    testing::CurrentDirectoryGuard directoryGuard;
    TempFolder folder;
    ScriptedDialogs dialogs;
    GameState state;
    HighScoreTable table;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HighScoreWindowTest, ScoresShowsTheListsTableAndCloseRewritesTheSameLines)
{
    const std::string stored = Rows({{"Ann", "1500", "40"}, {"Bob", "1200", "33"}}) + DefaultRows(8);
    folder.Write("Animals.hsc", stored);
    state.WordListName = "Animals";
    HighScoreWindow& highScoreWindow = StartProgram();
    EXPECT_FALSE(highScoreWindow.isVisible());

    std::filesystem::remove(folder.File("Animals.hsc"));
    folder.Write("Animals.hsc", stored);
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tarvolin HighScores - Animals");
        EXPECT_EQ(highScoreWindow.ButtonCaption(), "&Close");
        EXPECT_EQ(highScoreWindow.CellText(1, 0), "Name");
        EXPECT_EQ(highScoreWindow.CellText(2, 0), "Score");
        EXPECT_EQ(highScoreWindow.CellText(3, 0), "# / 50");
        EXPECT_EQ(highScoreWindow.CellText(0, 1), "1.");
        EXPECT_EQ(highScoreWindow.CellText(0, 10), "10.");
        EXPECT_EQ(highScoreWindow.CellText(1, 1), "Ann");
        EXPECT_EQ(highScoreWindow.CellText(2, 2), "1200");
        EXPECT_EQ(highScoreWindow.CellText(3, 2), "33");
        EXPECT_EQ(highScoreWindow.CellText(1, 10), "Nobody");
        testing::MouseClick(ButtonOf(dialog, "saveButton"));
        EXPECT_FALSE(dialog.isVisible());
    });
    state.PendingEntry = true;
    window->scoresClicked();
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_FALSE(state.PendingEntry);
    EXPECT_EQ(folder.Read("Animals.hsc"), stored);
    EXPECT_TRUE(dialogs.errorReports.empty());
}

TEST_F(HighScoreWindowTest, CaptionNamesTheListCurrentWhenLastShown)
{
    state.WordListName = "Animals";
    HighScoreWindow& highScoreWindow = StartProgram();
    EXPECT_EQ(highScoreWindow.windowTitle(), "Tarvolin HighScores - Animals") << "before its first showing: the list at start-up";
    EXPECT_TRUE(folder.Exists("Animals.hsc")) << "creation loads the table and writes the default file";

    state.WordListName = "Fruit";
    EXPECT_EQ(highScoreWindow.windowTitle(), "Tarvolin HighScores - Animals");
    window->scoresClicked();
    EXPECT_EQ(highScoreWindow.windowTitle(), "Tarvolin HighScores - Fruit");
    EXPECT_EQ(folder.Read("Fruit.hsc"), DefaultRows());
}

TEST_F(HighScoreWindowTest, WithoutAListTheTableIsEmptyAndCloseWritesEmptyLines)
{
    HighScoreWindow& highScoreWindow = StartProgram();
    EXPECT_EQ(highScoreWindow.windowTitle(), "Tarvolin HighScores - ");
    EXPECT_EQ(highScoreWindow.CellText(0, 3), "3.");
    EXPECT_EQ(highScoreWindow.CellText(1, 0), "Name");
    EXPECT_EQ(highScoreWindow.CellText(1, 1), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "no file is created";

    dialogs.modalSteps.push_back([&](QDialog& dialog) { testing::MouseClick(ButtonOf(dialog, "saveButton")); });
    window->scoresClicked();
    std::string empty;
    for (int i = 0; i < 30; ++i) empty += "\r\n";
    EXPECT_EQ(folder.Read(".hsc"), empty);
}

TEST_F(HighScoreWindowTest, FailedSaveKeepsTheWindowOpen)
{
    state.WordListName = "Animals";
    StartProgram();
    bool stillOpen = false;
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // A folder where the file should be cannot be written over.
        std::filesystem::remove(folder.File("Animals.hsc"));
        std::filesystem::create_directory(folder.File("Animals.hsc"));
        testing::MouseClick(ButtonOf(dialog, "saveButton"));
        stillOpen = dialog.isVisible();
        // Once the obstacle is gone, pressing the button again saves.
        std::filesystem::remove(folder.File("Animals.hsc"));
        testing::MouseClick(ButtonOf(dialog, "saveButton"));
    });
    window->scoresClicked();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(dialogs.errorReports.size(), 1u);
    EXPECT_EQ(dialogs.errorReports[0], "File access denied.");
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultRows());
}

TEST_F(HighScoreWindowTest, FocusReturningDoesNotReloadTheTable)
{
    state.WordListName = "Animals";
    HighScoreWindow& highScoreWindow = StartProgram();
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        folder.Write("Animals.hsc", Rows({{"Changed", "5000", "50"}}) + DefaultRows(9));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&dialog, &focusIn);
        EXPECT_EQ(highScoreWindow.CellText(1, 1), "Nobody");
    });
    window->scoresClicked();
}

TEST_F(HighScoreWindowTest, EnterPressesTheFocusedButtonAndEscapeClosesWithoutSaving)
{
    state.WordListName = "Animals";
    StartProgram();
    // Each key is pressed once the file the showing loaded is gone: only a save brings it back.
    const struct {
        const char* key;
        Qt::Key code;
        Qt::KeyboardModifiers modifiers;
        bool saves;
        bool closes;
    } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier, true, true},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, true},
                {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, false, false},
                {"Escape", Qt::Key_Escape, Qt::NoModifier, false, true}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.key);
        bool focusedOnTheButton = false, closed = false;
        dialogs.modalSteps.push_back([&](QDialog& dialog) {
            QApplication::setActiveWindow(&dialog);  // as a window manager does on showing it
            focusedOnTheButton = dialog.focusWidget() == ButtonOf(dialog, "saveButton");
            std::filesystem::remove(folder.File("Animals.hsc"));
            testing::KeyClick(&dialog, key.code, key.modifiers);
            closed = !dialog.isVisible();
        });
        window->scoresClicked();
        EXPECT_TRUE(focusedOnTheButton);
        EXPECT_EQ(folder.Exists("Animals.hsc"), key.saves);
        EXPECT_EQ(closed, key.closes);
    }
}

TEST_F(HighScoreWindowTest, ViewingATableWithEmptyRowsAScreenReaderHearsNoRunOfCommasForThem)
{
    // What the program, started afresh, reads when Scores shows the table: the grid takes no
    // focus, so its button, which has it, reads the table.
    const auto spokenTable = [this] {
        StartProgram();
        QString spoken;
        dialogs.modalSteps.push_back([&](QDialog& dialog) {
            spoken = ButtonOf(dialog, "saveButton")->accessibleDescription();
            dialog.reject();
        });
        window->scoresClicked();
        return spoken.toStdString();
    };
    // With no list every place is blank: the table is said to be empty, not left unsaid.
    EXPECT_EQ(spokenTable(), "The high-score table is empty.");

    // Two places taken and the rest blank, as a hand-edited file may hold.
    folder.Write("Animals.hsc", Rows({{"Ann", "1500", "40"}, {"", "", ""}, {"Bob", "1200", "33"}}) +
                                    Rows(std::vector<std::array<std::string, 3>>(7, {"", "", ""})));
    state.WordListName = "Animals";
    EXPECT_EQ(spokenTable(), "Each row gives the place, the name, the score and the words guessed of 50. 1. Ann, 1500, 40. 3. Bob, 1200, 33.");
}

// A whole series through the real windows: a list of one word, Go! and the letter fifty times.
// The other ways a series ends are played against fake windows in the core tests.
class SeriesTest : public HighScoreWindowTest {
protected:
    SeriesTest()
    {
        folder.Write("one.hwl", "One\r\nHWL\r\n1\r\nA\r\n");
        folder.Write("Tarvolin.ini", folder.File("one.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
        StartProgram();
        highScoreWindow = &window->highScoreWindow();
    }

    void PlayWord(bool win)
    {
        testing::MouseClick(ButtonOf(*window, "goButton"));
        if (win) {
            testing::MouseClick(ButtonOf(*window, "letterButtonA"));
        } else {
            for (char letter = 'B'; letter <= 'K'; ++letter)
                testing::MouseClick(ButtonOf(*window, ("letterButton" + std::string(1, letter)).c_str()));
        }
    }
    HighScoreWindow* highScoreWindow = nullptr;
};

TEST_F(SeriesTest, GoodSeriesEndsWithASavedEntry)
{
    ASSERT_EQ(folder.Read("One.hsc"), DefaultRows());
    // Typed names are stored as Windows-1252 and lose the characters that would break lines.
    dialogs.names.push_back(QString::fromUtf8("Zo\u00eb\r"));
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        EXPECT_EQ(highScoreWindow->ButtonCaption(), "&Save and Close");
        EXPECT_EQ(highScoreWindow->CellText(1, 1), QString::fromUtf8("Zo\u00eb"));
        EXPECT_EQ(highScoreWindow->CellText(2, 1), "4500");
        EXPECT_EQ(highScoreWindow->CellText(3, 1), "50");
        EXPECT_EQ(highScoreWindow->CellText(1, 2), "Nobody");
        testing::MouseClick(ButtonOf(dialog, "saveButton"));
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
    EXPECT_TRUE(ButtonOf(*window, "goButton")->isEnabled());
    EXPECT_FALSE(ButtonOf(*window, "letterButtonA")->isEnabled());
    EXPECT_TRUE(dialogs.errorReports.empty());
}

}  // namespace
}  // namespace tarvolin
