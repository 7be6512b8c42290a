// The main window played through its real widgets: start-up, Go!, the button states and the keyboard.
#include "windows/MainWindow.h"

#include "game/Series.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/StartedGame.h"
#include "windows/Gauge.h"
#include "windows/HelpViewer.h"
#include "windows/HighScoreWindow.h"
#include "windows/Panel.h"
#include "windows/Pictures.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

constexpr char AnimalsList[] = "Animals\r\nHWL\r\n3\r\nCAT\r\nDOG\r\nEMU\r\n";
// Letters in none of CAT, DOG and EMU: ten of them lose any word of the list.
constexpr char MissingLetters[] = "BFHIJKLNPQ";

QString LetterButtonName(char letter)
{
    return QStringLiteral("letterButton%1").arg(QChar(letter));
}

// Builds the program as its program block does, in a fresh current folder.
class MainWindowTest : public testing::StartedGame {
protected:
    void WriteAnimalsList(const std::string& listName = "animals.hwl")
    {
        folder.Write(listName, AnimalsList);
        folder.Write("Tarvolin.ini", folder.File(listName) + "\r\n3\r\n*** DO NOT EDIT ***\r\n");
    }

    template <class Control = QWidget>
    Control* control(const QString& name) const
    {
        return window->findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    }
    QString caption(const QString& panelName) const { return control<Panel>(panelName)->caption(); }

    // Keys as the keyboard gives them: to the focused widget, shortcuts first.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), key, modifiers);
    }

    int EnabledLetterCount() const
    {
        int count = 0;
        for (char c = 'A'; c <= 'Z'; ++c) count += letter(c)->isEnabled() ? 1 : 0;
        return count;
    }

    // The status box shows exactly stage picture `stage`.
    bool ShowsStage(int stage) const
    {
        const QImage shown = control(QStringLiteral("statusBox"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = LoadPicture(QStringLiteral(":/BITMAP%1").arg(stage), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
        return !picture.isNull() && shown == picture;
    }
};

// Which buttons can be pressed, as the states of the main window name them.
struct ButtonStates {
    int letters;
    bool go;
    bool helpNewScores;
    bool wordlist;
    friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ButtonStates& s)
    {
        return out << "{letters " << s.letters << ", go " << s.go << ", help/new/scores " << s.helpNewScores
                   << ", wordlist " << s.wordlist << "}";
    }
};

class MainWindowStates : public MainWindowTest {
protected:
    ButtonStates Buttons() const
    {
        const bool help = button("helpButton")->isEnabled();
        const bool others = button("newGameButton")->isEnabled() && button("scoresButton")->isEnabled();
        EXPECT_EQ(help, others) << "Help, New and Scores always change together";
        return {EnabledLetterCount(), button("goButton")->isEnabled(), help && others, button("wordlistButton")->isEnabled()};
    }
};

constexpr ButtonStates NoList{0, false, false, true};
constexpr ButtonStates NoListWithButtons{0, true, true, true};
constexpr ButtonStates Idle{0, true, true, true};

TEST_F(MainWindowTest, FirstRunInAnEmptyFolderAsksForAWordListAndWritesNothing)
{
    StartProgram();

    EXPECT_EQ(window->windowTitle(), "Tarvolin v1.01");
    EXPECT_EQ(caption("messageLine"), "Please choose a wordlist to play.");
    EXPECT_EQ(caption("wordPanel"), "");
    EXPECT_EQ(caption("scorePanel"), "Score: 1000");
    EXPECT_EQ(caption("statisticsLabel"), "0/0 guessed");
    EXPECT_EQ(control<Gauge>("guessedGauge")->progress(), 0);
    for (const char* name : {"goButton", "helpButton", "newGameButton", "scoresButton"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(button("wordlistButton")->isEnabled());
    EXPECT_EQ(EnabledLetterCount(), 0);
    EXPECT_EQ(state.StartDir, folder.path());
    EXPECT_EQ(window->helpFile(), "Tarvolin.HLP");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.errorReports.empty());
}

TEST_F(MainWindowTest, StartUpWithASettingsFileNamesTheListAndCoversTheStatusBoxWithTheTitle)
{
    WriteAnimalsList();
    StartProgram();

    EXPECT_EQ(window->windowTitle(), "Tarvolin v1.01 - Animals");
    EXPECT_EQ(caption("messageLine"), "You are playing with the Animals wordlist.");
    for (const char* name : {"goButton", "helpButton", "newGameButton", "scoresButton", "wordlistButton"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(folder.Exists("Animals.hsc"));

    // The status box is centred in its frame, and the title picture lies exactly over it.
    EXPECT_EQ(control("statusBox")->pos(), QPoint(12, 12));
    auto* title = control<QLabel>("titlePicture");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->geometry(), QRect(12, 12, 117, 157));
    EXPECT_TRUE(title->toolTip().isEmpty());
}

TEST_F(MainWindowTest, AHugeListNameStartsTheGameWithCaptionsCutToFit)
{
    // A first line of 17 MB: its name is kept to the line limit, and every caption and
    // title that quotes it shows only its start, which the window system accepts.
    folder.Write("huge.hwl", std::string(17 * 1024 * 1024, 'N') + "\r\nHWL\r\n3\r\nCAT\r\n");
    folder.Write("Tarvolin.ini", folder.File("huge.hwl") + "\r\n3\r\n*** DO NOT EDIT ***\r\n");
    StartProgram();

    const auto cutAfter = [](const QString& shown, const char* start) {
        return shown.size() == 303 && shown.startsWith(QString(start) + "NNN") && shown.endsWith("N...");
    };
    EXPECT_TRUE(cutAfter(window->windowTitle(), "Tarvolin v1.01 - "));
    EXPECT_TRUE(cutAfter(caption("messageLine"), "You are playing with the "));
    EXPECT_TRUE(cutAfter(window->highScoreWindow().windowTitle(), "Tarvolin HighScores - "));
    EXPECT_TRUE(dialogs.errorReports.empty()) << "the list's table is made under a name cut to fit";
    Click("goButton");
    EXPECT_EQ(caption("wordPanel"), "***");
}

TEST_F(MainWindowTest, AnErrorDuringStartUpIsReportedAndTheWindowStillComesUp)
{
    // The "list" opens but cannot be read: an I/O error after the open.
    folder.Write("Tarvolin.ini", "/proc/self/mem\r\n3\r\n*** DO NOT EDIT ***\r\n");
    StartProgram();

    EXPECT_EQ(dialogs.errorReports, std::vector<QString>{"I/O error 5."});
    EXPECT_TRUE(window->isVisible());
    // Neither the list's captions nor the no-list state were set.
    EXPECT_EQ(window->windowTitle(), "Tarvolin v1.01");
    EXPECT_EQ(caption("messageLine"), "");
    EXPECT_FALSE(state.NoWordList);
}

TEST_F(MainWindowTest, FirstGoRemovesTheTitlePictureForGoodAndShowsTheEmptyGround)
{
    WriteAnimalsList();
    StartProgram();

    Click("goButton");

    EXPECT_EQ(control("titlePicture"), nullptr);
    EXPECT_TRUE(state.StagesLoaded);
    EXPECT_TRUE(state.WordInPlay);
    EXPECT_TRUE(ShowsStage(0));
    EXPECT_EQ(caption("wordPanel"), "***");
    EXPECT_EQ(caption("messageLine"), "GO through 50 words for highscore.");
    EXPECT_FALSE(button("goButton")->isEnabled());
    EXPECT_EQ(EnabledLetterCount(), 26);
    EXPECT_EQ(control("statusBox")->toolTip(), "Your status");
}

TEST_F(MainWindowTest, ALostWordShowsEveryStageAndTheNextGoEnablesAllLettersAgain)
{
    WriteAnimalsList();
    StartProgram();
    Click("goButton");

    ClickLetters("BFH");
    EXPECT_TRUE(ShowsStage(3));
    EXPECT_EQ(caption("scorePanel"), "Score: 940");

    ClickLetters("IJKLNPQ");
    EXPECT_TRUE(ShowsStage(10));
    EXPECT_EQ(caption("wordPanel"), QString::fromStdString(state.LastWord));
    EXPECT_EQ(caption("scorePanel"), "Score: 750");
    EXPECT_EQ(caption("statisticsLabel"), "0/1 guessed");
    EXPECT_TRUE(button("goButton")->isEnabled());
    EXPECT_EQ(EnabledLetterCount(), 16);

    // A letter clicked after the loss changes nothing but redrawing the same.
    ClickLetters("A");
    EXPECT_EQ(caption("scorePanel"), "Score: 750");
    EXPECT_TRUE(letter('A')->isEnabled());

    Click("goButton");
    EXPECT_EQ(EnabledLetterCount(), 26);
    EXPECT_FALSE(button("goButton")->isEnabled());
    EXPECT_TRUE(ShowsStage(0));
    EXPECT_EQ(caption("wordPanel"), "***");
}

TEST_F(MainWindowTest, AFailingGoIsReportedAndLeavesGoEnabledWithNoWordBegun)
{
    WriteAnimalsList();
    StartProgram();
    std::filesystem::remove(folder.File("animals.hwl"));

    Click("goButton");

    EXPECT_EQ(dialogs.errorReports, std::vector<QString>{"File not found."});
    EXPECT_EQ(caption("messageLine"), "GO through 50 words for highscore.");
    EXPECT_TRUE(button("goButton")->isEnabled());
    EXPECT_EQ(EnabledLetterCount(), 0);
    EXPECT_FALSE(state.WordInPlay);
    EXPECT_NE(control("titlePicture"), nullptr) << "the title picture goes only when a word begins";

    // The program goes on: once the list is back, Go! begins a word.
    WriteAnimalsList();
    Click("goButton");
    EXPECT_EQ(dialogs.errorReports.size(), 1u);
    EXPECT_EQ(caption("wordPanel"), "***");
}

TEST_F(MainWindowTest, ListNamesAreShownAsWindows1252AndPathsKeepTheirBytes)
{
    // "Caf\xe9" is Café in Windows-1252; the folder name is the file system's UTF-8.
    std::filesystem::create_directories(folder.File("W\xc3\xb6rter"));
    folder.Write("W\xc3\xb6rter/caf\xc3\xa9.hwl", "Caf\xe9\r\nHWL\r\n3\r\nCAT\r\nDOG\r\nEMU\r\n");
    StartProgram();
    dialogs.files.push_back(QString::fromUtf8(folder.File("W\xc3\xb6rter/caf\xc3\xa9.hwl")));

    Click("wordlistButton");

    ASSERT_EQ(dialogs.openSettings.size(), 1u);
    EXPECT_EQ(dialogs.openSettings[0].filter, "Hangman Word List (*.hwl)");
    EXPECT_EQ(dialogs.openSettings[0].defaultSuffix, "hwl");
    EXPECT_EQ(dialogs.openSettings[0].initialName, "*.hwl");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Tarvolin v1.01 - Caf\xc3\xa9"));
    EXPECT_EQ(caption("messageLine"), QString::fromUtf8("You are playing with the Caf\xc3\xa9 wordlist."));
    EXPECT_EQ(folder.Read("Tarvolin.ini").substr(0, folder.File("W\xc3\xb6rter/caf\xc3\xa9.hwl").size()),
              folder.File("W\xc3\xb6rter/caf\xc3\xa9.hwl"));
    Click("goButton");
    EXPECT_EQ(caption("wordPanel"), "***");
}

TEST_F(MainWindowStates, EveryStateEnablesExactlyItsButtons)
{
    StartProgram();
    EXPECT_EQ(Buttons(), NoList);

    // Wordlist in the no-list state, dialog cancelled: no confirmation asked.
    Click("wordlistButton");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(Buttons(), NoListWithButtons);

    WriteAnimalsList();
    dialogs.files.push_back(QString::fromStdString(folder.File("animals.hwl")));
    Click("wordlistButton");
    EXPECT_EQ(Buttons(), Idle);
    EXPECT_EQ(window->windowTitle(), "Tarvolin v1.01 - Animals");

    Click("goButton");
    EXPECT_EQ(Buttons(), (ButtonStates{26, false, true, true}));
    ClickLetters("BF");
    EXPECT_EQ(Buttons(), (ButtonStates{24, false, true, true}));

    ClickLetters("HIJKLNPQ");
    EXPECT_EQ(Buttons(), (ButtonStates{16, true, true, true})) << "word ended";

    Click("goButton");
    EXPECT_EQ(Buttons(), (ButtonStates{26, false, true, true})) << "word open again";

    dialogs.answers.push_back(MessageResult::Yes);
    Click("newGameButton");
    EXPECT_EQ(Buttons(), Idle);
    EXPECT_EQ(caption("wordPanel"), "");
    EXPECT_TRUE(ShowsStage(0));

    // A valid list chosen while a word is open starts a new game.
    Click("goButton");
    dialogs.answers.push_back(MessageResult::Yes);
    dialogs.files.push_back(QString::fromStdString(folder.File("animals.hwl")));
    Click("wordlistButton");
    EXPECT_EQ(Buttons(), Idle);
}

TEST_F(MainWindowTest, CommandLettersPressTheirButtonsAndNoOtherLetterDoesAnything)
{
    WriteAnimalsList();
    folder.Write("Tarvolin.HLP", "<html><body><a name=\"Main\"></a>How to play</body></html>");
    StartProgram();

    // Idle: A, plain or with Alt, does nothing at all.
    Type(Qt::Key_A);
    Type(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(caption("wordPanel"), "");
    EXPECT_TRUE(button("goButton")->isEnabled());

    Type(Qt::Key_G);
    EXPECT_EQ(caption("wordPanel"), "***");
    EXPECT_FALSE(button("goButton")->isEnabled());

    // A focused letter button does not take its own letter, but Enter or Space presses it.
    letter('A')->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), letter('A'));
    const int score = state.Score;
    Type(Qt::Key_A);
    Type(Qt::Key_A, Qt::ShiftModifier);
    EXPECT_TRUE(letter('A')->isEnabled());
    EXPECT_EQ(state.Score, score);
    Type(Qt::Key_G);
    EXPECT_EQ(caption("wordPanel"), "***") << "Go! is disabled during a word";
    Type(Qt::Key_Return);
    EXPECT_FALSE(letter('A')->isEnabled());
    letter('B')->setFocus();
    Type(Qt::Key_Space);
    EXPECT_FALSE(letter('B')->isEnabled());

    // Alt+W through the button's underlined letter, and plain n in upper case.
    dialogs.answers.push_back(MessageResult::No);
    Type(Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Are you sure you want load a new wordlist and restart game?");
    dialogs.answers.push_back(MessageResult::No);
    Type(Qt::Key_N, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "Are you sure you want to start a new game?");

    Type(Qt::Key_S);
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_EQ(window->highScoreWindow().ButtonCaption(), "&Close");

    Type(Qt::Key_H);
    ASSERT_NE(window->helpViewer(), nullptr);
    EXPECT_TRUE(window->helpViewer()->isVisible());
    EXPECT_EQ(window->helpViewer()->loadedPath(), QString::fromStdString(folder.File("Tarvolin.HLP")));
    window->helpViewer()->close();
}

TEST_F(MainWindowTest, CommandLettersWithCtrlDoNothing)
{
    WriteAnimalsList();
    folder.Write("Tarvolin.HLP", "<html><body><a name=\"Main\"></a>How to play</body></html>");
    StartProgram();

    for (Qt::Key key : {Qt::Key_G, Qt::Key_H, Qt::Key_W, Qt::Key_S, Qt::Key_N}) Type(key, Qt::ControlModifier);
    EXPECT_EQ(caption("wordPanel"), "") << "no word was begun";
    EXPECT_EQ(window->helpViewer(), nullptr);
    EXPECT_TRUE(dialogs.messages.empty()) << "Wordlist and New ask first";
    EXPECT_TRUE(dialogs.openSettings.empty());
    EXPECT_EQ(dialogs.modalRuns, 0) << "the high-score window was not shown";
}

TEST_F(MainWindowTest, CommandLettersDoNothingWhileTheirButtonIsDisabled)
{
    StartProgram();

    for (Qt::Key key : {Qt::Key_G, Qt::Key_H, Qt::Key_S, Qt::Key_N}) Type(key);
    Type(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.modalRuns, 0);
    EXPECT_TRUE(dialogs.errorReports.empty()) << "Go! would fail without a list";

    Type(Qt::Key_W);
    EXPECT_EQ(dialogs.openSettings.size(), 1u);
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOrGoAndNothingWithAModifier)
{
    WriteAnimalsList();
    StartProgram();
    button("newGameButton")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button("newGameButton"));

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},      {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::ShiftModifier, false},  {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},    {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        dialogs.answers.push_back(MessageResult::No);
        Type(c.key, c.modifiers);
        EXPECT_EQ(dialogs.messages.size(), c.presses ? 1u : 0u) << "key " << c.key << " modifiers " << c.modifiers;
        dialogs.answers.clear();
    }
    EXPECT_EQ(caption("wordPanel"), "") << "Enter on New never presses Go!";

    // Go! as the default button would take Shift+Enter by itself.
    button("goButton")->setFocus();
    Type(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(caption("wordPanel"), "");

    // With no push button focused, Enter presses Go!.
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    Type(Qt::Key_Return);
    EXPECT_EQ(caption("wordPanel"), "***");
}

TEST_F(MainWindowTest, AButtonDisabledByItsOwnPressLeavesTheNextEnterNothingToPress)
{
    WriteAnimalsList();
    StartProgram();
    ASSERT_EQ(QApplication::focusWidget(), button("goButton")) << "the first enabled button in tab order";

    Type(Qt::Key_Return);
    EXPECT_EQ(caption("wordPanel"), "***");
    EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr) << "no button has the focus";
    Type(Qt::Key_Return);
    EXPECT_EQ(EnabledLetterCount(), 26);
    EXPECT_TRUE(dialogs.messages.empty()) << "Help must not have taken the focus";

    letter('A')->setFocus();
    Type(Qt::Key_Return);
    Type(Qt::Key_Return);
    EXPECT_EQ(EnabledLetterCount(), 25) << "only A was pressed";
}

TEST_F(MainWindowTest, ComingBackToTheWindowWithNoFocusedButtonLeavesEnterForGo)
{
    WriteAnimalsList();
    StartProgram();
    Type(Qt::Key_Return);
    ASSERT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);

    // What the window system does when a message box closes: deactivate, then activate
    // again, where Qt gives the focus to the first enabled button.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window.get(), &deactivate);
    letter('A')->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);

    // A button the player had focused keeps the focus.
    letter('B')->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(window.get(), &deactivate);
    letter('B')->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), letter('B'));
}

TEST_F(MainWindowTest, LayoutPlacesEveryControlAsDesigned)
{
    StartProgram();

    EXPECT_EQ(window->objectName(), "MainWindow");
    EXPECT_EQ(window->size(), QSize(317, 251));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(button("goButton")->isDefault());

    const struct {
        const char* name;
        const char* className;
        QRect geometry;
        const char* text;
        const char* hint;
    } controls[] = {
        {"background", "QLabel", {0, 0, 317, 251}, "", ""},
        {"guessedGauge", "tarvolin::Gauge", {148, 40, 150, 20}, "", "Statistics"},
        {"statisticsFrame", "tarvolin::Bevel", {148, 19, 150, 41}, "", "Statistics"},
        {"statusBox", "tarvolin::StatusBox", {12, 12, 117, 157}, "", "Your status"},
        {"statusFrame", "tarvolin::Bevel", {11, 11, 119, 159}, "", "Your status"},
        {"titlePicture", "QLabel", {12, 12, 117, 157}, "", ""},
        {"wordPanel", "tarvolin::Panel", {142, 69, 162, 21}, "", "Click a letter to guess"},
        {"helpButton", "QPushButton", {12, 224, 50, 21}, "&Help", "Help info"},
        {"goButton", "QPushButton", {256, 224, 50, 21}, "&Go!", "Click here to begin"},
        {"statisticsLabel", "tarvolin::Panel", {148, 20, 150, 20}, "0/0 guessed", "Statistics"},
        {"scorePanel", "tarvolin::Panel", {11, 170, 119, 21}, "Score: 1000", ""},
        {"wordlistButton", "QPushButton", {64, 224, 55, 21}, "&Wordlist", "Choose wordlist"},
        {"scoresButton", "QPushButton", {121, 224, 50, 21}, "&Scores", "View highscores"},
        {"messageLine", "tarvolin::Panel", {11, 197, 295, 21}, "Please choose a wordlist to play.", ""},
        {"newGameButton", "QPushButton", {204, 224, 50, 21}, "&New", "Start a new game"},
    };
    for (const auto& c : controls) {
        QWidget* widget = control(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        EXPECT_EQ(widget->toolTip(), c.hint) << c.name;
        if (auto* panel = qobject_cast<Panel*>(widget)) {
            EXPECT_EQ(panel->caption(), c.text) << c.name;
        }
        if (auto* push = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(push->text(), c.text) << c.name;
        }
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        const int index = c - 'A';
        EXPECT_EQ(letter(c)->geometry(), QRect(142 + 24 * (index % 7), 98 + 24 * (index / 7), 21, 21)) << c;
        EXPECT_EQ(letter(c)->text(), QString(QChar(c)));
        EXPECT_TRUE(letter(c)->toolTip().isEmpty());
    }

    // Stacking, bottom to top.
    QStringList expectedStack{"background", "guessedGauge", "statisticsFrame",
                              "statusBox", "statusFrame", "titlePicture"};
    for (char c = 'A'; c <= 'Z'; ++c) expectedStack << LetterButtonName(c);
    expectedStack << QStringList{"wordPanel", "helpButton", "goButton", "statisticsLabel", "scorePanel",
                                 "wordlistButton", "scoresButton", "messageLine", "newGameButton"};
    QStringList stack;
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow()) stack << widget->objectName();
    }
    EXPECT_EQ(stack, expectedStack);

    // Tab order among the controls that take focus.
    QStringList expectedTabs;
    for (char c = 'A'; c <= 'Z'; ++c) expectedTabs << LetterButtonName(c);
    expectedTabs << QStringList{"goButton", "helpButton", "wordlistButton", "scoresButton", "newGameButton"};
    QStringList tabs;
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        if (w->window() == window.get() && (w->focusPolicy() & Qt::TabFocus)) tabs << w->objectName();
    EXPECT_EQ(tabs, expectedTabs);

    // Fonts: sans 11 pixels for the controls, fixed-width 12 pixels for the word panel.
    const QFontInfo buttonFont(letter('W')->font());
    EXPECT_EQ(buttonFont.pixelSize(), 11);
    EXPECT_FALSE(buttonFont.fixedPitch());
    const QFontInfo wordFont(control("wordPanel")->font());
    EXPECT_EQ(wordFont.pixelSize(), 12);
    EXPECT_TRUE(wordFont.fixedPitch());
    EXPECT_EQ(control("wordPanel")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

}  // namespace
}  // namespace tarvolin
