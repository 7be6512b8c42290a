// The windows as a screen reader meets them, through Qt's own accessibility interfaces: roles,
// names and values of the controls, the update events of a guess, and the news spoken by
// moving the focus without changing what Enter and Tab do.
#include "tests/windows/Notifications.h"
#include "tests/windows/StartedGame.h"

#include "windows/Accessibility.h"
#include "windows/Announcements.h"
#include "windows/Translation.h"

#include <QAccessible>
#include <algorithm>
#include <dlfcn.h>
#include <vector>

namespace tarvolin {
namespace {

using testing::KeyClick;
using testing::StartedGame;

// Plays the program with clicks and keys, then reads its widgets back through QAccessible, so the
// expected strings are what assistive software is handed. ScreenReaderView holds the shared steps:
// a guess goes in through TypeLetters, and its news comes back as the word panel's description, as
// a notification's name (Notified) or as the notification's braille text (Flashed). Which of these
// is used depends on where the focus was, so the tests place it with care. UpdateEvents adds the
// events sent on the way, fed by the definition of QAccessible::updateAccessibility at the end,
// which also passes them to Qt. News that waits for the event loop needs processEvents before it
// is looked for.
struct Expected {
    const char* control;  // the object name; "" for the window itself
    QAccessible::Role role;
    QString name;                // the text where the control has one (the word panel), else the name
    QString valueOrDescription;  // the value where the control has one, else the description
};

// The window, the game state, the scripted dialogs and the folder come from StartedGame. Widgets
// are looked up by object name at each call and not kept, so the helpers still work after a test
// resets the window and starts the program again.
class ScreenReaderView : public StartedGame {
protected:
    // The program started with a one-word list and Go! pressed, its series at the last word.
    void StartAtTheLastWordOfASeries(const std::string& word = "CAT")
    {
        WriteOneWordList(word);
        StartProgram();
        Click("goButton");
        // With 49 words played and 49 guessed, winning the word on show makes 50 of 50 and ends
        // the series.
        state.WordsPlayed = 49;
        state.WordsGuessed = 49;
    }

    QAccessibleInterface* Interface(QWidget* widget) const { return QAccessible::queryAccessibleInterface(widget); }

    QWidget* Control(QWidget& window, const char* name) const
    {
        // findChild searches the descendants of the window and not the window itself, so the
        // window needs a name of its own in the tables: the empty one.
        if (!*name) return &window;
        return window.findChild<QWidget*>(QString::fromLatin1(name));
    }

    // A missing widget or interface ends this table at its row, but ASSERT returns only from this
    // function, so the calling test goes on. A wrong role or text is reported and the next row is
    // still checked.
    void ExpectControls(QWidget& window, const std::vector<Expected>& table) const
    {
        for (const Expected& expected : table) {
            SCOPED_TRACE(*expected.control ? expected.control : "the window");
            QWidget* widget = Control(window, expected.control);
            ASSERT_NE(widget, nullptr);
            QAccessibleInterface* iface = Interface(widget);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), expected.role);
            EXPECT_EQ(SpokenName(iface), expected.name);
            // The gauge has a value interface, so its rows expect a value such as "0%". A control
            // without one is judged by its description, such as "not used" for a letter.
            const QString value = iface->valueInterface() ? iface->text(QAccessible::Value)
                                                          : iface->text(QAccessible::Description);
            EXPECT_EQ(value, expected.valueOrDescription);
        }
    }

    // What a screen reader reads for a control: the text of one that has a text, else the name.
    static QString SpokenName(QAccessibleInterface* iface)
    {
        if (QAccessibleTextInterface* text = iface->textInterface()) {
            // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that
            // returns void.
            EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty()) << "the text is not read twice";
            return text->text(0, text->characterCount());
        }
        return iface->text(QAccessible::Name);
    }

    // The notification that speaks news while the focus stays where it is: what it last said,
    // or nothing while it has not appeared, or another has appeared since.
    QString Notified() const
    {
        // Reads the first notification found inside the word panel. With none there the result is
        // a null QString, for which isEmpty is true, so a test can ask for silence with
        // Notified().isEmpty().
        const QList<QWidget*> shown = Notifications(wordPanel());
        return shown.isEmpty() ? QString() : Interface(shown[0])->text(QAccessible::Name);
    }

    // What a braille display flashes as a notification inside `speaker` (the word panel when not
    // given) appears.
    QString Flashed(QWidget* speaker = nullptr) const { return testing::Flashed(speaker ? *speaker : *wordPanel()); }
    // The qualified call reaches the free function, which this member would otherwise hide by
    // having the same name.
    QList<QWidget*> Notifications(QWidget* speaker) const { return testing::Notifications(*speaker); }

    // Asks the application and not the window, so it also sees the focus in a dialog, and is null
    // when no widget has it.
    QWidget* focused() const { return QApplication::focusWidget(); }
    QWidget* wordPanel() const { return window->findChild<QWidget*>("wordPanel"); }
    QWidget* statusBox() const { return window->findChild<QWidget*>("statusBox"); }

    // Counts the buttons themselves rather than the game state. A used letter is disabled, so 26
    // means that no letter of the word is used, and 25 after one guess means that no further
    // letter was pressed.
    int EnabledLetterCount() const
    {
        int count = 0;
        for (char c = 'A'; c <= 'Z'; ++c) count += letter(c)->isEnabled() ? 1 : 0;
        return count;
    }

    // The letter buttons pressed from the keyboard: Tab to each, then Space.
    void TypeLetters(const char* letters)
    {
        for (const char* c = letters; *c; ++c) {
            // The focus is set anew for each letter because the guess before may have moved it to
            // the word panel, where Space would press no letter. Having it on the letter also
            // matters for the news, which moves the focus to the panel from a letter but not from
            // another button.
            letter(*c)->setFocus(Qt::TabFocusReason);
            KeyClick(window.get(), Qt::Key_Space);
        }
    }
};

TEST_F(ScreenReaderView, ControlsWithNoListAreNamedAndDescribed)
{
    // WriteOneWordList is not called first, so the program starts without a list: no word, the
    // starting score of 1000, and the message line asking for a list.
    StartProgram();
    ExpectControls(*window,
                   {{"", QAccessible::Window, "Tarvolin v1.01", ""},
                    {"wordPanel", QAccessible::Paragraph, "Word: none", "Click a letter to guess"},
                    {"scorePanel", QAccessible::Paragraph, "Score: 1000", ""},
                    {"messageLine", QAccessible::Paragraph, "Please choose a wordlist to play.", ""},
                    {"statisticsLabel", QAccessible::Paragraph, "0/0 guessed", "Statistics"},
                    {"guessedGauge", QAccessible::ProgressBar, "Percentage of words guessed", "0%"},
                    {"statusBox", QAccessible::Graphic, "0 of 10 misses", "Your status"},
                    {"titlePicture", QAccessible::Graphic, "Tarvolin title", ""},
                    {"statisticsFrame", QAccessible::Grouping, "Statistics", "Statistics"},
                    {"letterButtonA", QAccessible::Button, "Letter A", "not used"},
                    {"letterButtonZ", QAccessible::Button, "Letter Z", "not used"},
                    {"goButton", QAccessible::Button, "Go!", "Click here to begin, shortcut G"},
                    {"helpButton", QAccessible::Button, "Help", "Help info, shortcut H"},
                    {"wordlistButton", QAccessible::Button, "Wordlist", "Choose wordlist, shortcut W"},
                    {"scoresButton", QAccessible::Button, "Scores", "View highscores, shortcut S"},
                    {"newGameButton", QAccessible::Button, "New", "Start a new game, shortcut N"}});
}

TEST_F(ScreenReaderView, AHitAndAMissShowInTheWordTheLettersAndTheMisses)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    // One hit and one miss in CAT. The hit adds 20 and the miss takes 20, so the score is 1000
    // again, and the news in the panel's description is that of B, the later guess.
    TypeLetters("CB");
    const QString news = "B is not in the word. 1 of 10 misses. Score: 1000.";
    ExpectControls(*window, {{"", QAccessible::Window, "Tarvolin v1.01 - Animals", ""},
                             {"wordPanel", QAccessible::Paragraph,
                              "Word: C, hidden, hidden. Letters used: C in the word, B not in the word.", news},
                             {"scorePanel", QAccessible::Paragraph, "Score: 1000", ""},
                             {"statusBox", QAccessible::Graphic, "1 of 10 misses", "Your status"},
                             {"letterButtonA", QAccessible::Button, "Letter A", "not used"},
                             {"letterButtonB", QAccessible::Button, "Letter B", "not in the word"},
                             {"letterButtonC", QAccessible::Button, "Letter C", "in the word"}});
    EXPECT_TRUE(Interface(letter('B'))->state().disabled) << "a used letter is also disabled";
}

TEST_F(ScreenReaderView, ALostWordIsSpelledOutWithTheEndOfTheWord)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    // The used letters below run from B to L without C, so L is the tenth miss. Ten misses take
    // 200 and the lost word another 50: 1000 - 200 - 50 = 750.
    TypeLetters(TenMisses);
    const QString news = "L is not in the word. 10 of 10 misses: the word is lost. Score: 750. "
                         "Words guessed: 0 of 1. Press Enter for the next word.";
    const QString used = "Letters used: B not in the word, D not in the word, E not in the word, F not in the word, "
                         "G not in the word, H not in the word, I not in the word, J not in the word, "
                         "K not in the word, L not in the word.";
    // No letter of CAT was found, yet the panel spells the whole word once it is lost. The word
    // counts as played but not guessed, so the statistics go to 0/1 and the gauge stays at 0%.
    ExpectControls(*window, {{"wordPanel", QAccessible::Paragraph, "Word: C, A, T. " + used, news},
                             {"statusBox", QAccessible::Graphic, "10 of 10 misses", "Your status"},
                             {"statisticsLabel", QAccessible::Paragraph, "0/1 guessed", "Statistics"},
                             {"guessedGauge", QAccessible::ProgressBar, "Percentage of words guessed", "0%"}});
}

TEST_F(ScreenReaderView, AWonWordGivesTheGaugeItsNewValue)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    // Guessed in neither word order nor alphabetical order: the list of used letters follows the
    // guesses, T, A, C, while the word keeps its own order. Three hits add 60 and the won word 50,
    // which gives 1110.
    TypeLetters("TAC");
    ExpectControls(*window, {{"wordPanel", QAccessible::Paragraph,
                              "Word: C, A, T. Letters used: T in the word, A in the word, C in the word.",
                              "C is in the word. You guessed the word! Score: 1110. Words guessed: 1 of 1. "
                              "Press Enter for the next word."},
                             {"guessedGauge", QAccessible::ProgressBar, "Percentage of words guessed", "100%"}});
    // The table compared the text "100%"; the numbers behind it have to agree with it, since a
    // reader may take either.
    QAccessibleValueInterface* value = Interface(window->findChild<QWidget*>("guessedGauge"))->valueInterface();
    EXPECT_EQ(value->currentValue().toInt(), 100);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
}

TEST_F(ScreenReaderView, EveryLetterIsNotUsedAgainOnANewWord)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    // B is a miss and the other three are hits that end the word, so the second Go! has to clear a
    // letter of each kind.
    TypeLetters("BCAT");
    Click("goButton");
    ExpectControls(*window, {{"letterButtonB", QAccessible::Button, "Letter B", "not used"},
                             {"letterButtonC", QAccessible::Button, "Letter C", "not used"}});
}

TEST_F(ScreenReaderView, NewsThatNoWholeGameShowsIsWordedToo)
{
    // SpokenNews is called directly, without a window. The first case needs "letter" in the
    // singular for a count of 1, and the second a hit that comes after two misses, where the miss
    // count is still told.
    const std::vector<std::pair<News, std::string>> cases{
        {{.id = NewsId::NewWord, .letters = 1}, "New word of 1 letter."},
        {{.id = NewsId::LetterInWord, .letter = 'S', .misses = 2, .score = 1000},
         "S is in the word. 2 of 10 misses. Score: 1000."},
    };
    for (const auto& [news, spoken] : cases) EXPECT_EQ(SpokenNews(news).toStdString(), spoken);
}

TEST_F(ScreenReaderView, EachGuessIsBrailledWithWhatItFoundFirstThenTheWord)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    const std::vector<std::pair<const char*, QString>> guesses{
        {"B", "B missed: ___ 1 of 10 misses. Score: 980."},
        {"C", "C found: C__ 1 of 10 misses. Score: 1000."},
        {"AT", "T found: CAT You guessed the word! Score: 1090. Words guessed: 1 of 1. Press Enter for the next word."},
    };
    // The guesses build on each other within one word: B takes the score to 980, C back to 1000,
    // then A and T add 40 and the won word 50, which gives 1090. The flash is read after the last
    // key of each entry, so "AT" expects the line of T alone.
    for (const auto& [letters, brailled] : guesses) {
        SCOPED_TRACE(letters);
        TypeLetters(letters);
        EXPECT_EQ(Flashed(), brailled);
        EXPECT_TRUE(Notified().isEmpty()) << "the focus landing on the word panel speaks the news";
    }
    int start = -1, end = -1;
    EXPECT_EQ(Interface(wordPanel())->textInterface()->attributes(0, &start, &end), "language:en;")
        << "the word panel's text is in the player's language, for the screen reader's voice";
    KeyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(Flashed(), "___ New word of 3 letters.");
    // The focus was already on the word panel, so no change of focus can speak the new word and a
    // notification has to. Speech says "hidden" where braille shows an underscore.
    EXPECT_EQ(Notified(), "Word: hidden, hidden, hidden. New word of 3 letters.") << "speech keeps its words";
    TypeLetters(TenMisses);
    // The score goes on from the 1090 of the first word: ten misses take 200 and the lost word 50,
    // which leaves 840.
    EXPECT_EQ(Flashed().toStdString(), "L missed: CAT 10 of 10 misses: the word is lost. Score: 840. Words guessed: 1 of 2. "
                         "Press Enter for the next word.");
}

TEST_F(ScreenReaderView, NewsThatIsBrailledAsSpokenIsStillFlashed)
{
    WriteOneWordList();
    StartProgram();
    // The message of the start is held back until the event loop runs, so without this there would
    // be no notification to read yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(Notified(), "You are playing with the Animals wordlist.");
    // The expected text has a no-break space after "You" and is otherwise the spoken one. It looks
    // the same on the display, but the notification's name no longer contains it.
    EXPECT_EQ(Flashed(), QString("You\u00A0are playing with the Animals wordlist."))
        << "a screen reader leaves out a label whose text the notification's name holds";
}

TEST_F(ScreenReaderView, AWordOfEighteenLettersFitsTheDisplayWithItsResultInEveryLanguage)
{
    // The loaded language outlasts this test, so a destructor puts English back however the test
    // is left, for the English texts that other tests expect.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { LoadTranslations(""); }
    } englishAfterwards;
    const std::string shown(18, '*');
    for (const char* language : {"", "de", "fr", "es", "it", "nl"}) {
        SCOPED_TRACE(language);
        LoadTranslations(language);
        for (const NewsId id : {NewsId::LetterInWord, NewsId::LetterNotInWord}) {
            // Ten misses and a negative score of four digits make the rest of the line long, but
            // what counts is the first 32 characters. The word takes 18 of them, which leaves 14
            // for what stands before it. In English "W missed: " takes 10, so the word ends at 28;
            // a translation may be at most four characters longer.
            const QString cells = BrailleNews(News{.id = id, .letter = 'W', .misses = 10, .score = -1000}, shown).left(32);
            EXPECT_TRUE(cells.startsWith(u'W')) << cells.toStdString();
            EXPECT_TRUE(cells.contains(BrailleWord(shown))) << cells.toStdString();
        }
    }
    // A hidden letter turns from an asterisk into an underscore, while the space between two words
    // stays a space.
    EXPECT_EQ(BrailleWord("NEW Y*RK"), "NEW Y_RK");
}

TEST_F(ScreenReaderView, WordsAreSpelledLetterByLetter)
{
    // A hidden letter and a space make no sound of their own, so each gets a word. An empty word
    // gives "none", which is what the panel says when no word is on show.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"C**", "C, hidden, hidden"}, {"", "none"}, {"NEW YORK", "N, E, W, space, Y, O, R, K"}};
    for (const auto& [shown, spelled] : cases) EXPECT_EQ(SpelledWord(shown).toStdString(), spelled) << shown;
}

TEST_F(ScreenReaderView, TheHighScoreTableReadsAsATableOfCellsThatTakesNoInput)
{
    WriteOneWordList();
    StartProgram();
    // The ampersand marks the shortcut and must not be read out: the table below expects the name
    // "Close".
    highScoreWindow->SetButtonCaption("&Close");
    highScoreWindow->show();
    // The grid takes no focus, so the button's description carries the whole table: the
    // explanation and ten rows, joined by single spaces.
    QStringList rows{"Each row gives the place, the name, the score and the words guessed of 50."};
    for (int rank = 1; rank <= 10; ++rank) rows << QString::number(rank) + ". Nobody, 1000, 0.";
    ExpectControls(*highScoreWindow, {{"", QAccessible::Dialog, "Tarvolin HighScores - Animals", ""},
                                      {"saveButton", QAccessible::Button, "Close", rows.join(u' ')}});

    QAccessibleInterface* grid = Interface(highScoreWindow->findChild<QWidget*>("table"));
    ASSERT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "High scores");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // One header row above ten places makes 11 rows. The cells are direct children of the grid,
    // with no row objects between, so there are 11 * 4 = 44 children.
    EXPECT_EQ(table->rowCount(), 11);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(grid->childCount(), 44);
    EXPECT_FALSE(grid->state().focusable);

    struct Cell {
        int row, column;
        QAccessible::Role role;
        QString text;
    };
    // Row 0 holds the column headers and column 0 the places, so place n stands in row n. The
    // samples take a cell of each role and the last row, where a count that is off by one would
    // show.
    for (const Cell& expected : {Cell{0, 1, QAccessible::ColumnHeader, "Name"},
                                 Cell{0, 3, QAccessible::ColumnHeader, "# / 50"},
                                 Cell{10, 0, QAccessible::RowHeader, "10."},
                                 Cell{1, 1, QAccessible::Cell, "Nobody"},
                                 Cell{10, 2, QAccessible::Cell, "1000"}}) {
        SCOPED_TRACE(expected.text.toStdString());
        QAccessibleInterface* cell = table->cellAt(expected.row, expected.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), expected.role);
        EXPECT_EQ(cell->text(QAccessible::Name), expected.text);
        // A screen reader walks the tree both ways, so going up to the parent and down again by
        // index must end at the same cell.
        EXPECT_EQ(cell->parent(), grid);
        EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), expected.row);
        EXPECT_TRUE(grid->rect().contains(cell->rect()));
    }
    // The headers belong to the cell's own column and row, so a reader can say "Name" and "1."
    // along with the content of row 1, column 1.
    QAccessibleTableCellInterface* nobody = table->cellAt(1, 1)->tableCellInterface();
    EXPECT_EQ(nobody->columnHeaderCells().value(0)->text(QAccessible::Name), "Name");
    EXPECT_EQ(nobody->rowHeaderCells().value(0)->text(QAccessible::Name), "1.");
    // childAt takes screen coordinates, which is also what rect gives. The pointers are compared,
    // so asking for a cell again has to return the same object and not a new one for the same
    // place.
    EXPECT_EQ(grid->childAt(table->cellAt(2, 1)->rect().center().x(), table->cellAt(2, 1)->rect().center().y()),
              table->cellAt(2, 1));
    // The rows run from 0 to 10, so 11 is the first one past the end and gives null.
    EXPECT_EQ(table->cellAt(11, 0), nullptr);
    highScoreWindow->close();
}

// Records the update events sent while it lives. Qt drops every update event before its update
// handler unless a screen reader is active, and the offscreen platform never has one; so the
// test program stands in for Qt's own function, below, records, and passes each event on.
class UpdateEvents {
public:
    // One recorder lives at a time: a second would take the events from the first, and its end
    // would leave neither recording.
    UpdateEvents() { current = this; }
    ~UpdateEvents() { current = nullptr; }
    // A copy would set `current` to null when it is destroyed, while the original was still meant
    // to record.
    UpdateEvents(const UpdateEvents&) = delete;
    UpdateEvents& operator=(const UpdateEvents&) = delete;

    // Both the type and the object must match one recorded event. How often it was sent, and in
    // what order, is not looked at.
    bool Sent(QAccessible::Event type, QObject* object) const
    {
        return std::find(events_.begin(), events_.end(), std::make_pair(type, object)) != events_.end();
    }
    void Clear() { events_.clear(); }

    static void Record(const QAccessibleEvent& event)
    {
        // Events sent while no recorder lives are let go. The type and the object pointer are
        // copied out because the event belongs to the caller and may be gone after the call; the
        // pointer is later compared but not followed.
        if (current) current->events_.emplace_back(event.type(), event.object());
    }

private:
    static inline UpdateEvents* current = nullptr;
    std::vector<std::pair<QAccessible::Event, QObject*>> events_;
};

TEST_F(ScreenReaderView, EachGuessSendsTheUpdatesOfWhatItChanged)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    QObject* score = window->findChild<QObject*>("scorePanel");
    QObject* gauge = window->findChild<QObject*>("guessedGauge");
    // Made after Go! is pressed, so the events of the start and of the new word are not taken for
    // those of the guess.
    UpdateEvents events;

    TypeLetters("C");
    EXPECT_TRUE(events.Sent(QAccessible::NameChanged, wordPanel()));
    EXPECT_TRUE(events.Sent(QAccessible::NameChanged, score));
    // The letter's name stays "Letter C"; its description goes from "not used" to "in the word",
    // so that is the event to expect.
    EXPECT_TRUE(events.Sent(QAccessible::DescriptionChanged, letter('C')));
    EXPECT_TRUE(events.Sent(QAccessible::DescriptionChanged, wordPanel()));
    EXPECT_TRUE(events.Sent(QAccessible::Focus, wordPanel()));
    EXPECT_FALSE(events.Sent(QAccessible::NameChanged, statusBox())) << "no miss yet";

    // Without this the score's event from the first guess would still be found, and the check
    // after B would pass whatever B sent.
    events.Clear();
    TypeLetters("B");
    EXPECT_TRUE(events.Sent(QAccessible::NameChanged, statusBox()));
    EXPECT_TRUE(events.Sent(QAccessible::NameChanged, score));

    events.Clear();
    TypeLetters("AT");
    EXPECT_FALSE(events.Sent(QAccessible::ValueChanged, gauge)) << "the news tells it; a screen reader would say it too";
    // The value itself has changed to 100%; it is the event alone that is held back.
    EXPECT_EQ(Interface(static_cast<QWidget*>(gauge))->text(QAccessible::Value), "100%");
    EXPECT_TRUE(events.Sent(QAccessible::NameChanged, window->findChild<QObject*>("statisticsLabel")));
}

TEST_F(ScreenReaderView, ThePercentageBarTellsItsChangeOnlyWhileItHasTheFocus)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    auto* gauge = window->findChild<QWidget*>("guessedGauge");
    // The panel's news would take the focus from a letter, so the gauge is given a focus to hold
    // that the news leaves alone.
    gauge->setFocusPolicy(Qt::StrongFocus);
    gauge->setFocus(Qt::TabFocusReason);
    UpdateEvents events;
    // letterClicked makes the guess without touching the focus. TypeLetters would first move it to
    // a letter, and the gauge would no longer have it.
    for (const char c : {'C', 'A', 'T'}) window->letterClicked(c);
    ASSERT_EQ(focused(), gauge);
    EXPECT_TRUE(events.Sent(QAccessible::ValueChanged, gauge));
}

TEST_F(ScreenReaderView, TheNewsOfAGuessTakesTheFocusAndEnterStillGuessesNothing)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    TypeLetters("C");
    EXPECT_EQ(focused(), wordPanel());
    KeyClick(window.get(), Qt::Key_Return);
    // C alone is used: 26 - 1 = 25. The word is not over, so Enter on the panel does not press Go!
    // either, which would enable C again.
    EXPECT_EQ(EnabledLetterCount(), 25) << "Enter guesses no letter";

    // The next guess moves the focus again, from the letter back to the word panel.
    TypeLetters("B");
    EXPECT_EQ(focused(), wordPanel());
    EXPECT_EQ(wordPanel()->focusPolicy(), Qt::NoFocus) << "Tab never stops at the panel";
}

TEST_F(ScreenReaderView, TabFromTheNewsGoesWhereItGoesFromNoFocus)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    TypeLetters("A");
    ASSERT_EQ(focused(), wordPanel());
    KeyClick(window.get(), Qt::Key_Tab);
    // Kept here and compared further down, because the next step uses up B. With A used, B is the
    // first letter that Tab can reach at this point.
    QWidget* fromNews = focused();
    TypeLetters("B");
    ASSERT_EQ(focused(), wordPanel());
    KeyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* backFromNews = focused();

    // Without a focus, Tab starts from the beginning of the order. A and B are used by now, so it
    // reaches C, which is the same rule that gave B above.
    focused()->clearFocus();
    KeyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(fromNews, letter('B')) << "the first letter still enabled then";
    EXPECT_EQ(focused(), letter('C'));
    focused()->clearFocus();
    KeyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Going back differs between the two starts: from the panel it leads to Z, the last letter,
    // while from no focus it wraps to the end of the order, the New button.
    EXPECT_EQ(backFromNews, letter('Z')) << "back to the letters, which the word panel follows";
    EXPECT_EQ(focused(), button("newGameButton"));
}

TEST_F(ScreenReaderView, EnterAfterTheEndOfAWordPressesGoAndTheNewWordIsToldLikeTheFirst)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    TypeLetters("CAT");
    ASSERT_EQ(focused(), wordPanel());
    KeyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(EnabledLetterCount(), 26) << "Go! was pressed";
    EXPECT_EQ(focused(), wordPanel()) << "the focus stays";
    EXPECT_EQ(Notified(), "Word: hidden, hidden, hidden. New word of 3 letters.");
    // With no letter guessed the panel leaves out the "Letters used" sentence, and the news of the
    // new word has replaced that of the won one in the description.
    ExpectControls(*window,
                   {{"wordPanel", QAccessible::Paragraph, "Word: hidden, hidden, hidden", "New word of 3 letters."}});
    // The panel's focus policy is NoFocus, which keeps Tab away, so the focusable state has to be
    // reported in spite of it.
    EXPECT_TRUE(Interface(wordPanel())->state().focusable) << "a screen reader sees a control that can hold it";
}

TEST_F(ScreenReaderView, NewsNeverTakesTheFocusFromAnotherButton)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    button("helpButton")->setFocus(Qt::TabFocusReason);
    // Called directly so that the focus stays on Help, as it would not with TypeLetters. The hit
    // takes the score from 1000 to 1020, and since the panel does not get the focus, a
    // notification tells the news.
    window->letterClicked('C');
    EXPECT_EQ(focused(), button("helpButton")) << "Enter must still press the focused button";
    EXPECT_EQ(Notified(), "C is in the word. 0 of 10 misses. Score: 1020.");
}

TEST_F(ScreenReaderView, GoByItsKeyIsHeardWithTheFocusLeftOnTheWordlistButton)
{
    WriteOneWordList();
    StartProgram();
    button("wordlistButton")->setFocus(Qt::TabFocusReason);
    KeyClick(button("wordlistButton"), Qt::Key_G);
    EXPECT_EQ(EnabledLetterCount(), 26) << "Go! was pressed";
    EXPECT_EQ(focused(), button("wordlistButton"));
    // The news stands alone here. While the panel has the focus, the same news is preceded by the
    // word: "Word: hidden, hidden, hidden."
    EXPECT_EQ(Notified(), "New word of 3 letters.");
    // The notification has told the news, so the button keeps its own description and does not
    // tell it a second time.
    ExpectControls(*window, {{"wordlistButton", QAccessible::Button, "Wordlist", "Choose wordlist, shortcut W"}});
}

TEST_F(ScreenReaderView, AListChosenInTheDialogIsToldByTheFocusedButtonAsTheWindowComesBack)
{
    WriteOneWordList();
    // With the settings gone the list file is still in the folder but is not opened at the start,
    // which leaves it to be chosen in the dialog.
    std::filesystem::remove(folder.File("Tarvolin.ini"));
    StartProgram();
    QCoreApplication::processEvents();
    // Queued before the click, because the dialog asks for its answer while the click is still
    // being handled.
    dialogs.files.push_back(QString::fromStdString(folder.File("animals.hwl")));
    Click("wordlistButton");
    ASSERT_EQ(focused(), button("wordlistButton"));
    EXPECT_EQ(Interface(button("wordlistButton"))->text(QAccessible::Description), "You are playing with the Animals wordlist.")
        << "a notification sent as the dialog closes is lost to the screen reader";
    EXPECT_EQ(Notified(), "Please choose a wordlist to play.") << "the last notification is still the start's";

    // The message stands in for the button's description while the button keeps the focus. Leaving
    // it and letting the events run brings the usual text back.
    KeyClick(window.get(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Interface(button("wordlistButton"))->text(QAccessible::Description), "Choose wordlist, shortcut W");
}

TEST_F(ScreenReaderView, TheMessageLineIsToldOnceTheWindowIsActive)
{
    // The round without a list has to come first, since a list once written stays in the folder
    // for the next start.
    for (const bool withList : {false, true}) {
        SCOPED_TRACE(withList ? "with a list" : "no list");
        if (withList) WriteOneWordList();
        StartProgram();
        QCoreApplication::processEvents();
        EXPECT_EQ(Notified(),
                  withList ? "You are playing with the Animals wordlist." : "Please choose a wordlist to play.");
        // The message is told by the notification alone; the word panel keeps its usual
        // description until a word is played.
        ExpectControls(*window, {{"wordPanel", QAccessible::Paragraph, "Word: none", "Click a letter to guess"}});
        window.reset();
    }
}

TEST_F(ScreenReaderView, ANewSeriesIsToldFromGoWhichThenHasTheFocus)
{
    enum class Begin { New, RestartBelowZero, EndOfSeries };
    const std::vector<std::pair<Begin, const char*>> cases{
        {Begin::New, "New"},
        {Begin::RestartBelowZero, "the restart below zero"},
        {Begin::EndOfSeries, "the end of a series"},
    };
    for (const auto& [begin, what] : cases) {
        SCOPED_TRACE(what);
        WriteOneWordList();
        // The three rounds share one state, so it is put back to its starting values; otherwise
        // the score and the counts of one round would carry over to the next.
        SetProgramStartValues(state, 1);
        StartProgram();
        Click("goButton");
        TypeLetters("C");
        switch (begin) {
        case Begin::New: Click("newGameButton"); break;
        case Begin::RestartBelowZero:
            // Set after the hit on C, which would have added to it. Ten misses and the lost word
            // take 250, so the score ends at 30 - 250 = -220 and the series starts over.
            state.Score = 30;
            TypeLetters(TenMisses);
            break;
        case Begin::EndOfSeries:
            state.WordsPlayed = 49;
            // Queued before the letters, because the guess that wins the fiftieth word opens the
            // dialog and does not return until it is closed.
            dialogs.modalSteps.push_back([](QDialog& dialog) { dialog.reject(); });
            TypeLetters("AT");
            break;
        }
        EXPECT_EQ(state.WordsPlayed, 0) << "a new series began";
        EXPECT_EQ(focused(), button("goButton"));
        EXPECT_TRUE(button("goButton")->isEnabled());
        EXPECT_EQ(Interface(button("goButton"))->text(QAccessible::Description), "A new series begins. Score: 1000.");
        EXPECT_NE(Flashed(), "A new series begins. Score: 1000.") << "not before the window coming back is shown";
        // The flash follows the focus after a delay. The wait ends as soon as the text is there;
        // three times the delay is the most it takes on a slow machine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Flashed() == "A new series begins. Score: 1000."; },
                                    Announcer::FlashAfterFocusMs * 3))
            << Flashed().toStdString();
        KeyClick(window.get(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(Interface(button("goButton"))->text(QAccessible::Description), "Click here to begin, shortcut G")
            << "its own description is back once the focus has left";
        window.reset();
    }
}

TEST_F(ScreenReaderView, AnEntryIsToldWithItsPlaceAndTheTableByTheFocusedButton)
{
    // A word of one letter is won by one guess: 1000 + 20 + 50 = 1070, above the 1000 of the ten
    // entries, so the new one comes first.
    StartAtTheLastWordOfASeries("A");
    dialogs.names.push_back("Player");
    QString description;
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // Read while the dialog is open, since the news of the entry is part of the description
        // only then. It is compared after TypeLetters returns.
        description = Interface(dialog.findChild<QWidget*>("saveButton"))->text(QAccessible::Description);
        dialog.reject();
    });
    TypeLetters("A");
    QString expected = "Your score of 1070 is number 1 in the high scores. Each row gives the place, the name, the score and the words guessed of 50. "
                       "1. Player, 1070, 50.";
    // The new entry pushes the others down by one, so nine of the ten "Nobody" rows are left, from
    // place 2 to place 10.
    for (int rank = 2; rank <= 10; ++rank) expected += " " + QString::number(rank) + ". Nobody, 1000, 0.";
    EXPECT_EQ(description, expected);
    EXPECT_FALSE(Interface(highScoreWindow->findChild<QWidget*>("saveButton"))->text(QAccessible::Description).startsWith("Your"))
        << "viewing the table later tells only the table";
}

TEST_F(ScreenReaderView, TheFiftiethWordIsToldWithTheBoxThatEndsTheSeriesAndOnlyThere)
{
    StartAtTheLastWordOfASeries();
    dialogs.modalSteps.push_back([](QDialog& dialog) { dialog.reject(); });
    // Each key as a player presses it, with the program waiting for input in between.
    for (const char* guess : {"C", "A", "T"}) {
        // Letting the events run before each guess gets the earlier news told. T opens the box
        // within its own key press, so its news is the one still waiting, and the box takes it
        // over.
        QCoreApplication::processEvents();
        TypeLetters(guess);
    }
    ASSERT_GE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.toStdString(), "You went through 50 words! Last word was: CAT.");
    const char* const standing = "Score: 1110. Words guessed: 50 of 50. Press Enter for the next word.";
    EXPECT_EQ(dialogs.messages[0].news.spoken.toStdString(), std::string("T is in the word. You guessed the word! ") + standing)
        << "told just before the box, it would be dropped with the window the box covers";
    EXPECT_EQ(dialogs.messages[0].news.brailled.toStdString(), std::string("T found: CAT You guessed the word! ") + standing);
    for (std::size_t later = 1; later < dialogs.messages.size(); ++later)
        EXPECT_TRUE(dialogs.messages[later].news.spoken.isEmpty()) << "told once";

    // News heard before the program waited for input is not given to a later box.
    dialogs.messages.clear();
    Click("goButton");
    TypeLetters("C");
    // This is the step that makes the difference: the news of C is told here, so the box that New
    // opens has nothing to take over.
    QCoreApplication::processEvents();
    Click("newGameButton");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].news.spoken.isEmpty());
    EXPECT_TRUE(dialogs.messages[0].news.brailled.isEmpty());
}

TEST_F(ScreenReaderView, TheHighScoreWindowBraillesTheNewsThenTheTableALineAtATime)
{
    StartAtTheLastWordOfASeries("A");
    dialogs.names.push_back("Player");
    const QString news = "Your score of 1070 is number 1 in the high scores.";
    std::vector<QString> lines;
    QString flashed;
    // Starts as true so that the check at the end fails if an ASSERT leaves the step below before
    // Enter is tried.
    bool openAfterEnter = true;
    dialogs.modalSteps.push_back([&](QDialog& dialog) {
        QWidget* save = dialog.findChild<QWidget*>("saveButton");
        // The focus goes to a widget of the active window, so the dialog must be active before its
        // keys and its flash can be tested.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.focusWidget(), save) << "Enter saves as the window opens";
        KeyClick(save, Qt::Key_Tab);
        QWidget* reading = dialog.focusWidget();
        QAccessibleInterface* iface = Interface(reading);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Paragraph);
        EXPECT_TRUE(iface->state().multiLine);
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty()) << "braille would show it before each line";
        EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty()) << "braille would show it before each line";
        EXPECT_TRUE(iface->rect().size().isEmpty()) << "review would read the table a second time, from the lines over it";
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        const auto caretLine = [&] {
            int start = 0, end = 0;
            // The caret's line stands for what a braille display shows. textAtOffset may include
            // the line break, which trimmed takes off; the two offsets are required by the call
            // but not used.
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
        };
        lines.push_back(caretLine());
        // There are twelve lines: the news, the explanation and ten places. Three Downs lead to
        // place 2, End jumps to the last line, place 10, another Down stays there, and Up goes to
        // place 9.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Down, Qt::Key_Up}) {
            KeyClick(reading, key);
            lines.push_back(caretLine());
        }
        // The predicate also stores the text, so `flashed` still holds it for the check made after
        // the dialog has closed.
        const bool shown = QTest::qWaitFor([&] { return !(flashed = Flashed(&dialog)).isEmpty(); },
                                           Announcer::FlashAfterFocusMs * 3);
        EXPECT_TRUE(Notifications(reading).isEmpty()) << "a screen reader would read the lines as the flash appears";
        EXPECT_EQ(Notifications(save).size(), 1) << "inside the control focused as the window opens";
        EXPECT_TRUE(shown) << "the news is flashed as the window opens";
        KeyClick(reading, Qt::Key_Return);
        openAfterEnter = dialog.isVisible();
        // A dialog left open would keep TypeLetters from returning, so it is closed here if Enter
        // did not do it, and the failure is reported below.
        if (openAfterEnter) dialog.reject();
    });
    TypeLetters("A");
    EXPECT_EQ(lines, (std::vector<QString>{news, "Each row gives the place, the name, the score and the words guessed of 50.",
                                           "1. Player, 1070, 50.", "2. Nobody, 1000, 0.", "10. Nobody, 1000, 0.",
                                           "10. Nobody, 1000, 0.", "9. Nobody, 1000, 0."}));
    EXPECT_EQ(flashed, news) << "the button, which has the focus, brailles only its name";
    EXPECT_FALSE(openAfterEnter) << "Enter on the table's lines presses Save and Close";
    // The window is closed by Enter and not rejected, so the name must have reached the score file
    // of the list.
    EXPECT_NE(folder.Read("Animals.hsc").find("Player"), std::string::npos);
}

}  // namespace
}  // namespace tarvolin

// The dynamic linker binds Qt's own calls to this definition before the library's.
void QAccessible::updateAccessibility(QAccessibleEvent* event)
{
    // Recorded before Qt gets the event, so the record does not depend on what Qt does with it.
    tarvolin::UpdateEvents::Record(*event);
    using Update = void (*)(QAccessibleEvent*);
    // Calling the function by its name would come back here without end. RTLD_NEXT finds the next
    // definition after this one, Qt's own, under its mangled name; being static, the lookup is
    // made once.
    static const auto qtUpdate =
        reinterpret_cast<Update>(dlsym(RTLD_NEXT, "_ZN11QAccessible19updateAccessibilityEP16QAccessibleEvent"));
    // Null when the name is not found; the event is then recorded but goes no further.
    if (qtUpdate) qtUpdate(event);
}
