// A series in the real main window: what the percentage bar shows, to the eye and to a screen
// reader, when a new series begins, and the question before a new list is chosen.
#include "windows/MainWindow.h"

#include "tests/windows/StartedGame.h"
#include "windows/Dialogs.h"
#include "windows/Gauge.h"
#include "windows/Panel.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <functional>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

class SeriesWindow : public testing::StartedGame {
protected:
    Gauge* gauge() const { return window->findChild<Gauge*>(QStringLiteral("guessedGauge")); }
    // The bar's value as a screen reader reads it: the number, and the text it speaks.
    int spokenValue() const
    {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(gauge());
        return bar && bar->valueInterface() ? bar->valueInterface()->currentValue().toInt() : -1;
    }
    QString spokenText() const
    {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(gauge());
        return bar ? bar->text(QAccessible::Value) : QString();
    }

    void PlayWord(bool win)
    {
        Click(QStringLiteral("goButton"));
        ClickLetters(win ? "CAT" : TenMisses);
    }
};

TEST_F(SeriesWindow, EveryNewSeriesShowsAnEmptyGaugeAndSaysSoAtOnce)
{
    const struct {
        const char* what;
        std::function<void()> newSeries;
    } cases[] = {
        {"New confirmed", [&] { Click(QStringLiteral("newGameButton")); }},
        {"the restart below zero",
         [&] {
             // 1110 after the won word, 250 less for each lost one: the fifth takes it below zero.
             int gaugeUnderTheBox = -1;
             dialogs.onMessage = [&](const auto&) { gaugeUnderTheBox = gauge()->progress(); };
             for (int i = 0; i < 5; ++i) PlayWord(false);
             dialogs.onMessage = nullptr;
             EXPECT_EQ(gaugeUnderTheBox, 16) << "1 of 6 words guessed while the box was up";
         }},
        {"the end of the series",
         [&] {
             for (int i = 1; i < SeriesLength - 1; ++i) PlayWord(true);
             PlayWord(false);
             ASSERT_FALSE(dialogs.messages.empty());
             EXPECT_TRUE(dialogs.messages.front().text.startsWith(QStringLiteral("You went through 50 words!")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        SetProgramStartValues(state, 1);
        WriteOneWordList();
        StartProgram();
        dialogs.messages.clear();
        PlayWord(true);
        ASSERT_EQ(gauge()->progress(), 100);
        ASSERT_EQ(spokenValue(), 100);
        c.newSeries();
        EXPECT_EQ(window->findChild<Panel*>(QStringLiteral("statisticsLabel"))->caption(), QStringLiteral("0/0 guessed"));
        EXPECT_EQ(gauge()->progress(), 0);
        EXPECT_EQ(spokenValue(), 0);
        EXPECT_EQ(spokenText(), QStringLiteral("0%"));
    }
}

// Real message boxes, answered by the test with a key or the close box; the other dialogs scripted.
class RealMessageBoxes : public testing::ScriptedDialogs {
public:
    MessageResult Message(QWidget* parent, MessageKind kind, MessageButtons buttons, const QString& text,
                          const ToldNews& news) override
    {
        messages.push_back({kind, buttons, text, news});
        return SystemDialogs().Message(parent, kind, buttons, text, news);
    }
};

TEST(WordlistQuestion, ClosedByItsCloseBoxOrEscItOpensNoFileDialog)
{
    const struct {
        const char* how;
        std::function<void(QWidget*)> answer;
        bool dialogOpens;
    } ways[] = {
        {"the close box", [](QWidget* box) { box->close(); }, false},
        {"Esc", [](QWidget* box) { testing::KeyClick(box, Qt::Key_Escape); }, false},
        {"Enter, which is Yes", [](QWidget* box) { testing::KeyClick(box, Qt::Key_Return); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        testing::CurrentDirectoryGuard directoryGuard;
        testing::TempFolder folder;
        std::filesystem::current_path(folder.path());
        folder.Write("animals.hwl", "Animals\r\nHWL\r\n1\r\nCAT\r\n");
        folder.Write("Tarvolin.ini", folder.File("animals.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
        RealMessageBoxes dialogs;
        GameState state;
        HighScoreTable table;
        SetProgramStartValues(state, 1);
        MainWindow window(state, table, dialogs);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        testing::MouseClick(window.findChild<QPushButton*>(QStringLiteral("goButton")));
        testing::MouseClick(window.findChild<QPushButton*>(QStringLiteral("letterButtonC")));

        testing::WhenModalOpens(way.answer);
        testing::MouseClick(window.findChild<QPushButton*>(QStringLiteral("wordlistButton")));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Are you sure you want load a new wordlist and restart game?"));
        EXPECT_EQ(dialogs.openSettings.size(), way.dialogOpens ? 1u : 0u);
        if (!way.dialogOpens) {
            EXPECT_TRUE(state.WordInPlay) << "the word goes on";
            EXPECT_EQ(window.findChild<Panel*>(QStringLiteral("scorePanel"))->caption(), QStringLiteral("Score: 1020"));
        }
    }
}

}  // namespace
}  // namespace tarvolin
