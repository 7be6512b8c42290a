// Random play through the real main window: clicks, key presses and answers to every box,
// over several series, checking after each event what the rules promise. The seed is fixed
// and printed with any failure, so a failure replays; SOAK_EVENTS and SOAK_SEED change the run.
#include "windows/spel.h"

#include "game/Series.h"
#include "game/Word.h"
#include "tests/core/TempFolder.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/ScriptedDialogs.h"
#include "windows/Gauge.h"
#include "windows/Panel.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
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

struct Counters {
    std::int32_t score, played, guessed, found, misses;
    bool inPlay;
};

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::current_path(folder.path());
        folder.Write("animals.hwl", "Animals\r\nHWL\r\n3\r\nCAT\r\nDOG\r\nEMU\r\n");
        // Words that cannot be won, an empty one and mixed case.
        folder.Write("odd.hwl", "Odd\r\nHWL\r\n4\r\nNEW YORK\r\n\r\na-b\r\nzZ\r\n");
        folder.Write("badtag.hwl", "Bad\r\nhwl\r\n3\r\nCAT\r\n");
        folder.Write("badcount.hwl", "Count\r\nHWL\r\nabc\r\nCAT\r\n");
        folder.Write("Tarvolin.ini", folder.File("animals.hwl") + "\r\n3\r\n*** DO NOT EDIT ***\r\n");
        SetProgramStartValues(state, 7);
        window = std::make_unique<ROdivuv>(state, table, dialogs);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    QPushButton* button(const QString& name) const
    {
        return window->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
    }
    QPushButton* letter(char c) const { return button(QStringLiteral("Button%1").arg(c - 'A' + 1)); }
    Counters Snapshot() const
    {
        return {state.Score, state.WordsPlayed, state.WordsGuessed, state.FoundCount, state.MissCount, state.WordInPlay};
    }

    // Queues the answers of whatever boxes the next event brings, at random.
    void AnswerAtRandom()
    {
        const MessageResult results[] = {MessageResult::Yes, MessageResult::No, MessageResult::Ok, MessageResult::Cancel};
        for (int i = 0; i < 3; ++i) dialogs.answers.push_back(results[Pick(4)]);
        // Mostly the good list; each other one brings its own trouble.
        const char* files[] = {"animals.hwl", "animals.hwl", "animals.hwl", "odd.hwl", "badtag.hwl", "badcount.hwl", "missing.hwl"};
        if (Pick(5) == 0) {
            dialogs.files.push_back(std::nullopt);
        } else {
            dialogs.files.push_back(QString::fromStdString(folder.File(files[Pick(7)])));
        }
        const char* names[] = {"Ann", "", "Bo\r\nb", "  ", "Zo\x1a"};
        dialogs.names.push_back(QString::fromLatin1(names[Pick(5)]));
        // The high-score window: saved and closed, or closed unsaved.
        if (Pick(2) == 0) {
            dialogs.modalSteps.push_back([](QDialog& dialog) {
                if (auto* save = dialog.findChild<QPushButton*>(QStringLiteral("Button1"))) MouseClick(save);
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
            // Often a letter of the word, as a good player finds them, so that series run to their
            // end; else a letter that can still be pressed, and sometimes any letter at all.
            std::vector<char> hidden, enabled;
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (letter(c)->isEnabled()) enabled.push_back(c);
                if (letter(c)->isEnabled() && state.SecretWord.find(c) != std::string::npos) hidden.push_back(c);
            }
            const std::size_t kind = Pick(10);
            char c = static_cast<char>('A' + Pick(26));
            if (kind < 6 && !hidden.empty()) c = hidden[Pick(hidden.size())];
            else if (kind < 9 && !enabled.empty()) c = enabled[Pick(enabled.size())];
            MouseClick(letter(c));
        } else if (roll < 900) {
            MouseClick(button(QStringLiteral("Start")));
        } else if (roll < 902) {
            MouseClick(button(QStringLiteral("New")));
        } else if (roll < 904) {
            MouseClick(button(QStringLiteral("Help")));
        } else if (roll < 930) {
            MouseClick(button(QStringLiteral("Button27")));
        } else {
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_G, Qt::Key_S, Qt::Key_Tab, Qt::Key_A};
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), keys[Pick(6)]);
        }
        ForgetAnswers();
    }

    // What the rules promise after every event; the first broken promise, or "".
    std::string BrokenPromise(const Counters& before)
    {
        const Counters after = Snapshot();
        const bool reset = after.played < before.played || (after.played == 0 && !after.inPlay && after.score == 1000);
        if (reset) {
            tally = 0;
        } else if (before.inPlay) {
            tally += HitPoints * (after.found - before.found) - MissPoints * (after.misses - before.misses);
            if (after.played > before.played) tally += state.WordLost ? -LossPoints : WinPoints;
        }
        if (state.Score != StartScore + tally)
            return "score " + std::to_string(state.Score) + " is not 1000 + " + std::to_string(tally);
        if (window->findChild<TPanel*>(QStringLiteral("Panel2"))->caption() != QString::fromStdString(ScoreText(state.Score).English()))
            return "the score panel does not show the score";
        if (!(0 <= state.WordsGuessed && state.WordsGuessed <= state.WordsPlayed && state.WordsPlayed < SeriesLength))
            return "series counters out of bounds";
        if (state.MissCount < 0 || state.MissCount > MaxMisses) return "misses out of bounds";
        // The reset leaves FoundCount as it was; the bound holds while a word is open.
        if (state.WordInPlay && (state.FoundCount < 0 || state.FoundCount > static_cast<int>(state.SecretWord.size())))
            return "letters found out of bounds";
        const int gauge = window->findChild<TGauge*>(QStringLiteral("Gauge1"))->progress();
        if (gauge < 0 || gauge > 100) return "gauge out of bounds";

        if (!button(QStringLiteral("Help"))->isEnabled()) return "the Wordlist button was disabled";
        const bool help = button(QStringLiteral("About"))->isEnabled();
        if (button(QStringLiteral("New"))->isEnabled() != help || button(QStringLiteral("Button27"))->isEnabled() != help)
            return "Help, New and Scores differ";
        if (state.WordInPlay) {
            if (button(QStringLiteral("Start"))->isEnabled()) return "Go! enabled during a word";
            // Each guess is a different letter: a hit shows in the mask, a miss is counted.
            const std::string mask = MaskText(state);
            std::set<char> revealed(mask.begin(), mask.end());
            revealed.erase('*');
            int enabled = 0;
            for (char c = 'A'; c <= 'Z'; ++c) enabled += letter(c)->isEnabled() ? 1 : 0;
            if (enabled != 26 - static_cast<int>(revealed.size()) - state.MissCount) return "letters enabled wrongly";
        } else if (!state.NoWordList && !button(QStringLiteral("Start"))->isEnabled()) {
            return "Go! disabled with no word open";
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
    testing::ScriptedDialogs dialogs;
    TGameState state;
    THighScoreTable table;
    std::unique_ptr<ROdivuv> window;
    std::mt19937_64 random;
    std::int64_t tally = 0;
};

TEST_F(SoakTest, RandomPlayKeepsEveryPromiseOfTheRules)
{
    const std::uint64_t seed = FromEnvironment("SOAK_SEED", 20261222);
    const std::uint64_t events = FromEnvironment("SOAK_EVENTS", 5000);
    random.seed(seed);
    int seriesEnded = 0;
    for (std::uint64_t event = 0; event < events; ++event) {
        const Counters before = Snapshot();
        PlayOneEvent();
        if (state.WordsPlayed < before.played && before.played == SeriesLength - 1) ++seriesEnded;
        const std::string broken = BrokenPromise(before);
        ASSERT_EQ(broken, "") << "seed " << seed << ", event " << event << " (replay with SOAK_SEED=" << seed
                              << " SOAK_EVENTS=" << event + 1 << ")";
    }
    std::printf("soak: %llu events, %d series ended, seed %llu\n", static_cast<unsigned long long>(events), seriesEnded,
                static_cast<unsigned long long>(seed));
}

}  // namespace
}  // namespace tarvolin
