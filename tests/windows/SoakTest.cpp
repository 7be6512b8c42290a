// Random play through the real main window: clicks, key presses and answers to every box,
// over several series, checking after each event what the rules promise. The test keeps its own
// account of the game from what it pressed, how it answered and what the window showed, and
// never reads the game's state for what it checks. The seed is fixed and printed with any
// failure, so a failure replays; SOAK_EVENTS and SOAK_SEED change the run.
#include "windows/MainWindow.h"

#include "game/Series.h"
#include "game/Texts.h"
#include "tests/core/TempFolder.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/ScriptedDialogs.h"
#include "windows/Gauge.h"
#include "windows/HighScoreWindow.h"
#include "windows/Panel.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace tarvolin {
namespace {

using testing::MouseClick;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : fallback;
}

// A list file the test writes, with what the game makes of it.
struct SoakList {
    std::string bytes;
    std::string name;                // its first line; empty for a list the game rejects
    std::vector<std::string> words;  // as played: cut to 18 characters, a..z upper-cased
    bool drawable = true;            // false when Go! reports its count
};

// What the player knows of the game: the test's own account, kept from its presses and answers.
struct Account {
    std::int32_t score = StartScore;
    std::int32_t guessed = 0;
    std::int32_t played = 0;
    std::string list = "animals.hwl";
    std::string word;         // the word last begun, as played
    std::string mask;         // its cells: '*' or the letter found
    std::set<char> used;      // letters pressed since the letters were last enabled
    std::int32_t misses = 0;
    bool open = false;        // begun and not yet counted
    bool lettersOn = false;
    bool go = true;
    int gauge = 0;
    std::string panel;        // what the word panel shows

    void NewSeries()
    {
        score = StartScore;
        guessed = played = misses = 0;
        open = lettersOn = false;
        used.clear();
        go = true;
        gauge = 0;
        panel.clear();
        mask.clear();
        word.clear();
    }
};

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::current_path(folder.path());
        // Within a list no two words have the same length, so the mask Go! shows names the word.
        lists = {
            {"animals.hwl", {"Animals\r\nHWL\r\n3\r\nOX\r\nCAT\r\nLLAMA\r\n", "Animals", {"OX", "CAT", "LLAMA"}}},
            // Words that cannot be won, an empty one and mixed case.
            {"odd.hwl", {"Odd\r\nHWL\r\n4\r\nNEW YORK\r\n\r\na-b\r\nzZ\r\n", "Odd", {"NEW YORK", "", "A-B", "ZZ"}}},
            {"badtag.hwl", {"Bad\r\nhwl\r\n3\r\nCAT\r\n", "", {}}},
            {"badcount.hwl", {"Count\r\nHWL\r\nabc\r\nCAT\r\n", "Count", {}, false}},
        };
        for (const auto& [file, list] : lists) folder.Write(file, list.bytes);
        folder.Write("Tarvolin.ini", folder.File("animals.hwl") + "\r\n3\r\n*** DO NOT EDIT ***\r\n");
        SetProgramStartValues(state, 7);
        window = std::make_unique<MainWindow>(state, table, dialogs);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Every button the player presses, by whatever means, in order.
        for (QPushButton* pushButton : window->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = pushButton->objectName();
            QObject::connect(pushButton, &QPushButton::clicked, [this, name] { pressed.push_back(name); });
        }
        // Every box the window shows, with the answer the test gives it.
        dialogs.onMessage = [this](const testing::ScriptedDialogs::MessageCall& call) {
            const MessageResult fallback = call.buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
            boxes.push_back({call.text, dialogs.answers.empty() ? fallback : dialogs.answers.front()});
        };
        account.panel = panel("wordPanel").toStdString();
    }
    void TearDown() override { window.reset(); }

    QPushButton* button(const QString& name) const
    {
        return window->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
    }
    QPushButton* letter(char c) const { return button(QStringLiteral("letterButton%1").arg(QChar(c))); }
    QString panel(const char* name) const { return window->findChild<Panel*>(QLatin1String(name))->caption(); }

    // Queues the answers of whatever boxes the next event brings, at random.
    void AnswerAtRandom()
    {
        const MessageResult results[] = {MessageResult::Yes, MessageResult::No, MessageResult::Ok, MessageResult::Cancel};
        for (int i = 0; i < 3; ++i) dialogs.answers.push_back(results[Pick(4)]);
        // Mostly the good list; each other one brings its own trouble.
        const char* files[] = {"animals.hwl", "animals.hwl", "animals.hwl", "odd.hwl", "badtag.hwl", "badcount.hwl", "missing.hwl"};
        queuedFile.reset();
        if (Pick(5) != 0) queuedFile = files[Pick(7)];
        dialogs.files.push_back(queuedFile ? std::optional<QString>(QString::fromStdString(folder.File(*queuedFile)))
                                           : std::nullopt);
        const char* names[] = {"Ann", "", "Bo\r\nb", "  ", "Zo\x1a"};
        dialogs.names.push_back(QString::fromLatin1(names[Pick(5)]));
        // The high-score window: saved and closed, or closed unsaved.
        if (Pick(2) == 0) {
            dialogs.modalSteps.push_back([](QDialog& dialog) {
                if (auto* save = dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))) MouseClick(save);
            });
        }
    }
    void ForgetAnswers()
    {
        dialogs.answers.clear();
        dialogs.files.clear();
        dialogs.names.clear();
        dialogs.modalSteps.clear();
    }

    // One random event: mostly letters, then Go!, now and then the other buttons and keys.
    void PlayOneEvent()
    {
        AnswerAtRandom();
        const int roll = Pick(1000);
        if (roll < 760) {
            // A letter that can still be pressed, and sometimes any letter at all. A good player
            // often finds a letter of the word, so that series run to their end; a poor one mostly
            // misses, so that words are lost between won ones.
            std::vector<char> hidden, wrong, enabled;
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (!letter(c)->isEnabled()) continue;
                enabled.push_back(c);
                (account.word.find(c) != std::string::npos ? hidden : wrong).push_back(c);
            }
            const std::size_t kind = Pick(10);
            char c = static_cast<char>('A' + Pick(26));
            const std::vector<char>& likely = goodPlayer ? hidden : wrong;
            if (kind < 6 && !likely.empty()) c = likely[Pick(likely.size())];
            else if (kind < 9 && !enabled.empty()) c = enabled[Pick(enabled.size())];
            MouseClick(letter(c));
        } else if (roll < 900) {
            MouseClick(button(QStringLiteral("goButton")));
        } else if (roll < 902) {
            MouseClick(button(QStringLiteral("newGameButton")));
        } else if (roll < 904) {
            MouseClick(button(QStringLiteral("wordlistButton")));
        } else if (roll < 930) {
            MouseClick(button(QStringLiteral("scoresButton")));
        } else {
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_G, Qt::Key_S, Qt::Key_Tab, Qt::Key_A};
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), keys[Pick(6)]);
        }
        ForgetAnswers();
    }

    // The next box the event showed must be this one; gives the answer it got.
    std::optional<MessageResult> Box(const PlayerText& text)
    {
        const QString expected = QString::fromStdString(text.English());
        if (nextBox >= boxes.size()) {
            Broken("no box \"" + text.English() + "\"");
            return std::nullopt;
        }
        const auto& [shown, answer] = boxes[nextBox++];
        if (shown != expected) Broken("the box \"" + shown.toStdString() + "\" instead of \"" + text.English() + "\"");
        return answer;
    }
    void Broken(const std::string& promise)
    {
        if (broken.empty()) broken = promise;
    }

    // What the rules make of the buttons pressed in the last event, in the account.
    void Follow(int& reportsExpected, int& dialogsExpected, bool& anyBoxes)
    {
        for (const QString& name : pressed) {
            if (name.startsWith(QStringLiteral("letterButton"))) {
                Guess(name.back().toLatin1(), anyBoxes);
            } else if (name == QStringLiteral("goButton")) {
                if (!lists.at(account.list).drawable) {
                    ++reportsExpected;
                    continue;
                }
                // The mask shown is the word's length in asterisks: within a list that names the word.
                const std::string shown = panel("wordPanel").toStdString();
                const auto& words = lists.at(account.list).words;
                const auto word = std::find_if(words.begin(), words.end(), [&](const std::string& w) {
                    return shown == std::string(w.size(), '*');
                });
                if (word == words.end()) return Broken("Go! showed \"" + shown + "\", no word of " + account.list);
                account.word = *word;
                account.mask = shown;
                account.panel = shown;
                account.used.clear();
                account.misses = 0;
                account.open = account.lettersOn = true;
                account.go = false;
                goodPlayer = Pick(5) != 0;
            } else if (name == QStringLiteral("newGameButton")) {
                if (Box(PlayerText(GameWordings::StartNewGame)) == MessageResult::Yes) account.NewSeries();
            } else if (name == QStringLiteral("wordlistButton")) {
                if (Box(PlayerText(GameWordings::LoadNewList)) != MessageResult::Yes) continue;
                ++dialogsExpected;
                if (!queuedFile) continue;
                const std::string path = folder.File(*queuedFile);
                const auto chosen = lists.find(*queuedFile);
                if (chosen == lists.end()) {
                    Box(PlayerText(GameWordings::UnableToOpen, {path, PlayerText(FileErrorWordings::FileNotFound)}));
                } else if (chosen->second.name.empty()) {
                    Box(PlayerText(GameWordings::NotAValidList));
                } else {
                    account.NewSeries();
                    account.list = *queuedFile;
                }
            } else if (name == QStringLiteral("helpButton")) {
                // Without a help file here, a box may say so.
                anyBoxes = true;
            }
        }
    }

    // A letter pressed: a guess while a word is open, else nothing at all.
    void Guess(char c, bool& anyBoxes)
    {
        if (!account.open) return;
        account.used.insert(c);
        int hits = 0;
        for (std::size_t i = 0; i < account.word.size(); ++i) {
            if (account.word[i] == c && account.mask[i] == '*') {
                account.mask[i] = c;
                ++hits;
            }
        }
        if (hits == 0) {
            account.misses += 1;
            account.score -= MissPoints;
        }
        account.score += HitPoints * hits;
        account.panel = account.mask;
        const bool won = hits > 0 && account.mask.find('*') == std::string::npos;
        const bool lost = account.misses == MaxMisses;
        if (!won && !lost) return;

        account.open = false;
        account.played += 1;
        account.guessed += won ? 1 : 0;
        account.score += won ? WinPoints : -LossPoints;
        account.gauge = static_cast<int>(100LL * account.guessed / account.played);
        account.go = true;
        if (won && lastLost) ++wonAfterALoss;
        lastLost = lost;
        if (lost) account.panel = account.word;
        if (account.score < 0 && Box(PlayerText(GameWordings::BelowZero)) == MessageResult::Ok) {
            account.NewSeries();
            return;
        }
        if (account.played == SeriesLength) {
            Box(PlayerText(GameWordings::SeriesDone, {account.word}));
            // Then a place in the table or the message that there is none, and a new series.
            anyBoxes = true;
            account.NewSeries();
            ++seriesEnded;
        }
    }

    // What the window shows against the account; the first broken promise, or "".
    std::string BrokenPromise(int reportsBefore, int dialogsBefore)
    {
        int reportsExpected = 0, dialogsExpected = 0;
        bool anyBoxes = false;
        Follow(reportsExpected, dialogsExpected, anyBoxes);
        pressed.clear();
        if (!anyBoxes && nextBox < boxes.size()) Broken("an unexpected box: " + boxes[nextBox].first.toStdString());
        boxes.clear();
        nextBox = 0;
        if (static_cast<int>(dialogs.errorReports.size()) - reportsBefore != reportsExpected)
            Broken("error reports: " + std::to_string(dialogs.errorReports.size() - reportsBefore) + " instead of " +
                   std::to_string(reportsExpected));
        if (static_cast<int>(dialogs.openSettings.size()) - dialogsBefore != dialogsExpected)
            Broken("the file dialog opened " + std::to_string(dialogs.openSettings.size() - dialogsBefore) +
                   " times, not " + std::to_string(dialogsExpected));
        if (!broken.empty()) return broken;

        const auto showing = [](const QString& shown, const PlayerText& text) {
            return shown == QString::fromStdString(text.English());
        };
        if (!showing(panel("scorePanel"), ScoreText(account.score)))
            return "the score panel shows " + panel("scorePanel").toStdString() + ", not " + std::to_string(account.score);
        if (!showing(panel("statisticsLabel"), PlayerText(GameWordings::Guessed, account.guessed, {std::to_string(account.played)})))
            return "the statistics show " + panel("statisticsLabel").toStdString() + ", not " + std::to_string(account.guessed) +
                   "/" + std::to_string(account.played);
        if (panel("wordPanel").toStdString() != account.panel)
            return "the word panel shows \"" + panel("wordPanel").toStdString() + "\", not \"" + account.panel + "\"";
        auto* gauge = window->findChild<Gauge*>(QStringLiteral("guessedGauge"));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(gauge);
        if (gauge->progress() != account.gauge || bar->valueInterface()->currentValue().toInt() != account.gauge)
            return "the gauge shows " + std::to_string(gauge->progress()) + ", not " + std::to_string(account.gauge);
        if (!showing(window->windowTitle(), WindowCaptionFor(lists.at(account.list).name)))
            return "the title is " + window->windowTitle().toStdString() + ", not that of " + account.list;

        if (!button(QStringLiteral("wordlistButton"))->isEnabled()) return "the Wordlist button was disabled";
        const bool help = button(QStringLiteral("helpButton"))->isEnabled();
        if (!help || !button(QStringLiteral("newGameButton"))->isEnabled() || !button(QStringLiteral("scoresButton"))->isEnabled())
            return "Help, New or Scores disabled with a list";
        if (button(QStringLiteral("goButton"))->isEnabled() != account.go)
            return account.go ? "Go! disabled with no word open" : "Go! enabled during a word";
        for (char c = 'A'; c <= 'Z'; ++c) {
            if (letter(c)->isEnabled() != (account.lettersOn && !account.used.count(c)))
                return std::string("the letter ") + c + (letter(c)->isEnabled() ? " can" : " cannot") + " be pressed";
        }
        return FilesBroken();
    }

    std::string FilesBroken() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".tarvolin-", 0) == 0) return "a temporary file was left: " + name;
            const std::string bytes = folder.Read(name);
            const auto lines = std::count(bytes.begin(), bytes.end(), '\r');
            const bool crlf = bytes.find("\r\n") != std::string::npos || bytes.empty();
            if (name.size() > 4 && name.substr(name.size() - 4) == ".hsc" && (lines != 30 || !crlf))
                return name + " does not hold 30 lines";
            if (name == "Tarvolin.ini" && (lines != 3 || bytes.find("\r\n*** DO NOT EDIT ***\r\n") == std::string::npos))
                return "Tarvolin.ini does not hold its three lines";
        }
        return "";
    }

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    testing::CurrentDirectoryGuard directoryGuard;
    testing::TempFolder folder;
    std::map<std::string, SoakList> lists;
    testing::ScriptedDialogs dialogs;
    // Only for the window to play on; the checks never read it.
    GameState state;
    HighScoreTable table;
    std::unique_ptr<MainWindow> window;
    std::mt19937_64 random;

    Account account;
    std::optional<std::string> queuedFile;  // the file the next dialog chooses, if any
    std::vector<QString> pressed;
    std::vector<std::pair<QString, MessageResult>> boxes;
    std::size_t nextBox = 0;
    bool goodPlayer = true;  // for the word in play
    std::string broken;
    int seriesEnded = 0;
    bool lastLost = false;   // whether the word counted last was lost
    int wonAfterALoss = 0;
};

TEST_F(SoakTest, RandomPlayKeepsEveryPromiseOfTheRules)
{
    const std::uint64_t seed = FromEnvironment("SOAK_SEED", 20261222);
    const std::uint64_t events = FromEnvironment("SOAK_EVENTS", 5000);
    random.seed(seed);
    for (std::uint64_t event = 0; event < events; ++event) {
        const int reports = static_cast<int>(dialogs.errorReports.size());
        const int fileDialogs = static_cast<int>(dialogs.openSettings.size());
        PlayOneEvent();
        const std::string promise = BrokenPromise(reports, fileDialogs);
        ASSERT_EQ(promise, "") << "seed " << seed << ", event " << event << " (replay with SOAK_SEED=" << seed
                               << " SOAK_EVENTS=" << event + 1 << ")";
    }
    std::printf("soak: %llu events, %d series ended, %d words won right after a lost one, seed %llu\n",
                static_cast<unsigned long long>(events), seriesEnded, wonAfterALoss, static_cast<unsigned long long>(seed));
}

}  // namespace
}  // namespace tarvolin
