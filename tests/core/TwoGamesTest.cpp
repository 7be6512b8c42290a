// Two or three games started in one folder, each in a process of its own and each driven step
// by step, so that every order of ending a series, answering the name prompt, opening the
// high-score window, saving and closing can be played, and one save can be held between its
// read and its rename while the other game saves.
#include "files/Settings.h"
#include "files/SystemCalls.h"
#include "game/Events.h"
#include "game/Series.h"
#include "game/Texts.h"
#include "RecordingWindow.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin {
namespace {

using testing::TempFolder;

std::string Rows(int count, const std::string& name, const std::string& score, const std::string& guessed = "50")
{
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += name + "\r\n" + score + "\r\n" + guessed + "\r\n";
    return bytes;
}
const std::string DefaultFile = Rows(10, "Nobody", "1000", "0");

void Tell(int fd, const std::string& text)
{
    (void)!write(fd, text.data(), text.size());
}

char Await(int fd)
{
    char c = '?';
    return read(fd, &c, 1) == 1 ? c : '?';
}

// The child's file calls: the real ones, with a stop before the rename of a chosen file and
// word to the test when a lock is found taken.
class SteppedCalls : public SystemCalls {
public:
    SteppedCalls(int in, int out) : in_(in), out_(out) {}

    int Rename(const char* from, const char* to) override
    {
        const std::string target = to;
        if (!holdBefore.empty() && target.size() >= holdBefore.size() &&
            target.compare(target.size() - holdBefore.size(), holdBefore.size(), holdBefore) == 0) {
            holdBefore.clear();
            Tell(out_, "H");
            Await(in_);
        }
        return SystemCalls::Rename(from, to);
    }
    int Flock(int fd, int operation) override
    {
        const int result = SystemCalls::Flock(fd, operation);
        const int err = errno;
        if (result != 0 && err == EWOULDBLOCK && saving && !toldWaiting) {
            toldWaiting = true;
            Tell(out_, "W");
        }
        errno = err;
        return result;
    }

    // The ending of the file whose rename waits for the test's word; empty for none.
    std::string holdBefore;
    bool saving = false;
    bool toldWaiting = false;

private:
    int in_;
    int out_;
};

// One game's part: its player, and how many wrong letters it guesses in each word.
struct Player {
    std::string name;
    int missesPerWord;
};

// Fifty words of the one-word list "A": 1000 + 50 × (20 + 50 − 20 × misses) points.
void PlaySeries(testing::FakeGame& game, int missesPerWord)
{
    for (int word = 0; word < SeriesLength; ++word) {
        GoClick(game.game);
        for (int miss = 0; miss < missesPerWord; ++miss) LetterClick(game.game, static_cast<char>('B' + miss));
        LetterClick(game.game, 'A');
    }
}

// What the player was shown besides the end-of-series message.
std::string Seen(const testing::FakeGame& game)
{
    std::string seen;
    for (const auto& message : game.window.messages)
        if (message.text.rfind("You went through", 0) != 0) seen += "message: " + message.text + "; ";
    for (const auto& report : game.window.errorReports) seen += "report: " + report + "; ";
    for (const auto& report : game.scores.errorReports) seen += "scores report: " + report + "; ";
    return seen.empty() ? "nothing" : seen;
}

// The game's side of the conversation: each command byte runs one step and answers.
//   'e' ends a series, 'v' presses Scores; both answer "O" once the window is open and wait
//   there for 'f' (press the button) or 'h' (press it, holding the save before its rename
//   until 'g'), then answer "D" and what the player saw, on one line. 'p' ends a series as
//   'e' does, but answers "P" at the name prompt and waits there for 'n' to type the name.
//   A series end that opens no window answers "D" at once.
//   'w' and 'x' write the settings (the latter held the same way), then answer "D".
[[noreturn]] void RunGame(const std::string& folder, const Player& player, int in, int out)
{
    alarm(30);
    if (chdir(folder.c_str()) != 0) _exit(1);
    SteppedCalls calls(in, out);
    ScopedSystemCalls scoped(calls);
    testing::FakeGame game;
    SetProgramStartValues(game.state, 7);
    StartUp(game.game);
    HighScoreWindowShown(game.game);
    Tell(out, "R");
    for (;;) {
        const char command = Await(in);
        if (command == 'e' || command == 'v' || command == 'p') {
            game.scores.whileShown.push_back([&] {
                Tell(out, "O");
                if (Await(in) == 'h') calls.holdBefore = ".hsc";
                calls.saving = true;
                SaveAndCloseClick(game.game);
                calls.saving = false;
            });
            if (command == 'v') {
                ScoresClick(game.game);
            } else {
                game.window.names.push_back(player.name);
                if (command == 'p') {
                    game.window.onPrompt = [&] {
                        Tell(out, "P");
                        Await(in);
                    };
                }
                PlaySeries(game, player.missesPerWord);
                game.window.onPrompt = nullptr;
            }
            // Left over when no window opened.
            game.scores.whileShown.clear();
            Tell(out, "D" + Seen(game) + "\n");
        } else if (command == 'w' || command == 'x') {
            if (command == 'x') calls.holdBefore = ".ini";
            calls.saving = true;
            std::string outcome = "nothing";
            try {
                WriteSettings(SettingsPath(folder), {player.name + ".hwl", std::to_string(player.missesPerWord)});
            } catch (const IoError& error) {
                outcome = error.text();
            }
            calls.saving = false;
            Tell(out, "D" + outcome + "\n");
        } else {
            _exit(0);
        }
    }
}

// A game started in its own process in `folder`; the test speaks for its player.
class GameProcess {
public:
    GameProcess(const TempFolder& folder, const Player& player)
    {
        int down[2], up[2];
        if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            close(down[1]);
            close(up[0]);
            RunGame(folder.path(), player, down[0], up[1]);
        }
        close(down[0]);
        close(up[1]);
        to_ = down[1];
        from_ = up[0];
        started_ = Next() == 'R';
    }
    ~GameProcess()
    {
        Send('q');
        close(to_);
        close(from_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return started_; }
    void Send(char command) { Tell(to_, std::string(1, command)); }
    char Next() { return Await(from_); }
    // The rest of a "D" answer: what the player saw.
    std::string Rest()
    {
        std::string line;
        for (char c; (c = Next()) != '\n' && c != '?';) line += c;
        return line;
    }
    // Reads answers up to the end of the step, noting whether the game waited for the lock.
    std::string Finished()
    {
        for (char c;;) {
            c = Next();
            if (c == 'W') waited = true;
            else if (c == 'D') return Rest();
            else return std::string("unexpected answer '") + c + "'";
        }
    }

    bool waited = false;

private:
    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
    bool started_ = false;
};

// A start folder holding a list of the one word "A", named by the settings.
void LayOutStartFolder(const TempFolder& folder)
{
    folder.Write("one.hwl", "One\r\nHWL\r\n1\r\nA\r\n");
    folder.Write("Tarvolin.ini", folder.File("one.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
}

const Player Ann{"Ann", 0};  // 4500 points
const Player Bob{"Bob", 1};  // 3500 points
const Player Cy{"Cy", 2};    // 2500 points

struct Step {
    int game;    // 0 or 1
    bool opens;  // opens the window, or presses its button
};

std::string OrderName(const std::vector<Step>& order)
{
    std::string name;
    for (const auto& step : order) name += std::string(step.game == 0 ? "A " : "B ") + (step.opens ? "opens, " : "closes, ");
    return name;
}

// Every order of the two games' steps in which each game opens its window before closing it.
std::vector<std::vector<Step>> EveryOrder()
{
    return {
        {{0, true}, {0, false}, {1, true}, {1, false}}, {{0, true}, {1, true}, {0, false}, {1, false}},
        {{0, true}, {1, true}, {1, false}, {0, false}}, {{1, true}, {0, true}, {0, false}, {1, false}},
        {{1, true}, {0, true}, {1, false}, {0, false}}, {{1, true}, {1, false}, {0, true}, {0, false}},
    };
}

struct Modes {
    const char* name;
    bool entry[2];  // ends a series with an entry, or only views the table
    std::string expected;
};

std::vector<Modes> EveryMode()
{
    const std::string ann = Rows(1, "Ann", "4500");
    const std::string bob = Rows(1, "Bob", "3500");
    return {
        {"both save an entry", {true, true}, ann + bob + Rows(8, "Nobody", "1000", "0")},
        {"A saves an entry while B views", {true, false}, ann + Rows(9, "Nobody", "1000", "0")},
        {"A views while B saves an entry", {false, true}, bob + Rows(9, "Nobody", "1000", "0")},
        {"both view", {false, false}, DefaultFile},
    };
}

TEST(TwoGamesTest, EveryOrderOfOpeningAndClosingTheWindowKeepsEachEntry)
{
    for (const auto& modes : EveryMode()) {
        for (const auto& order : EveryOrder()) {
            const std::string context = std::string(modes.name) + ": " + OrderName(order);
            TempFolder folder;
            LayOutStartFolder(folder);
            GameProcess a(folder, Ann);
            GameProcess b(folder, Bob);
            ASSERT_TRUE(a.started() && b.started()) << context;
            GameProcess* games[] = {&a, &b};
            for (const auto& step : order) {
                GameProcess& game = *games[step.game];
                if (step.opens) {
                    game.Send(modes.entry[step.game] ? 'e' : 'v');
                    EXPECT_EQ(game.Next(), 'O') << context;
                } else {
                    game.Send('f');
                    EXPECT_EQ(game.Finished(), "nothing") << context;
                }
            }
            EXPECT_EQ(folder.Read("One.hsc"), modes.expected) << context;
        }
    }
}

TEST(TwoGamesTest, ASaveHeldBetweenItsReadAndItsRenameMakesTheOtherWaitAndLosesNothing)
{
    for (const auto& modes : EveryMode()) {
        TempFolder folder;
        LayOutStartFolder(folder);
        GameProcess a(folder, Ann);
        GameProcess b(folder, Bob);
        ASSERT_TRUE(a.started() && b.started()) << modes.name;
        a.Send(modes.entry[0] ? 'e' : 'v');
        b.Send(modes.entry[1] ? 'e' : 'v');
        ASSERT_EQ(a.Next(), 'O') << modes.name;
        ASSERT_EQ(b.Next(), 'O') << modes.name;

        a.Send('h');
        ASSERT_EQ(a.Next(), 'H') << modes.name << ": A stops before its rename";
        b.Send('f');
        // B either waits for A's lock, or (without one) saves right away.
        const char bFirst = b.Next();
        a.Send('g');
        EXPECT_EQ(a.Finished(), "nothing") << modes.name;
        EXPECT_EQ(bFirst, 'W') << modes.name << ": B saved while A was between its read and its rename";
        if (bFirst == 'W') {
            EXPECT_EQ(b.Finished(), "nothing") << modes.name;
        } else if (bFirst == 'D') {
            b.Rest();
        }
        EXPECT_EQ(folder.Read("One.hsc"), modes.expected) << modes.name;
    }
}

TEST(TwoGamesTest, EqualScoresKeepTheEarlierSaveAboveAndAPushedOutEntryIsToldNotWritten)
{
    struct Case {
        const char* name;
        std::string before;  // the table both games load
        Player second;       // the player whose game saves last
        std::string secondSees;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"equal scores", DefaultFile, {"Cy", 0}, "nothing",
         Rows(1, "Ann", "4500") + Rows(1, "Cy", "4500") + Rows(8, "Nobody", "1000", "0")},
        {"the last place taken by the first save", Rows(9, "Pro", "5000") + Rows(1, "Nobody", "1000", "0"), Bob,
         "message: Score: 3500 ...You did not get a highscore; ", Rows(9, "Pro", "5000") + Rows(1, "Ann", "4500")},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        LayOutStartFolder(folder);
        folder.Write("One.hsc", c.before);
        GameProcess first(folder, Ann);
        GameProcess second(folder, c.second);
        first.Send('e');
        second.Send('e');
        ASSERT_EQ(first.Next(), 'O') << c.name;
        ASSERT_EQ(second.Next(), 'O') << c.name;
        first.Send('f');
        EXPECT_EQ(first.Finished(), "nothing") << c.name;
        second.Send('f');
        EXPECT_EQ(second.Finished(), c.secondSees) << c.name;
        EXPECT_EQ(folder.Read("One.hsc"), c.after) << c.name;
    }
}

// The points a player's series ends with.
int ScoreOf(const Player& player)
{
    return 1000 + SeriesLength * (HitPoints + WinPoints - MissPoints * player.missesPerWord);
}

std::vector<HighScoreRow> RowsOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    std::vector<HighScoreRow> rows;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) rows.push_back({lines[i], lines[i + 1], lines[i + 2]});
    return rows;
}

// The games whose turn each step is, in every order that keeps each game's own three steps in
// order: the series end and the name typed, which only read the file, then the save. Two reads
// next to each other play the same either way round, so only one way is kept: every run of
// reads goes by game. Each order that can play differently is still there, once.
std::vector<std::vector<int>> EveryOrderOfThreeSteps(int games)
{
    constexpr int Steps = 3;
    std::vector<std::vector<int>> orders;
    std::vector<int> order;
    std::vector<int> taken(games, 0);
    int lastReader = -1;  // the game whose read is the last step so far; -1 after a save
    std::function<void()> extend = [&] {
        if (order.size() == static_cast<std::size_t>(games * Steps)) orders.push_back(order);
        for (int game = 0; game < games; ++game) {
            if (taken[game] == Steps) continue;
            const bool reads = taken[game] < Steps - 1;
            if (reads && game < lastReader) continue;
            const int before = lastReader;
            lastReader = reads ? game : -1;
            ++taken[game];
            order.push_back(game);
            extend();
            order.pop_back();
            --taken[game];
            lastReader = before;
        }
    };
    extend();
    return orders;
}

// Games that each end a series with an entry, type the name and save, in every order of those
// steps. Whatever the order, the name is asked and the window opens only while the entry has a
// place, the file is always sorted, no row ever drops below what it held, and each game's entry
// is either in the table its save wrote or that game was told it has no high score, with every
// row then at or above its score.
void PlayEveryOrderAroundTheNamePrompts(const std::vector<Player>& players, const std::string& before,
                                        const std::string& after)
{
    const int count = static_cast<int>(players.size());
    const auto orders = EveryOrderOfThreeSteps(count);
    EXPECT_EQ(orders.size(), count == 2 ? 6u : 108u) << "the orders that play differently";
    for (const auto& order : orders) {
        TempFolder folder;
        LayOutStartFolder(folder);
        folder.Write("One.hsc", before);
        std::vector<std::unique_ptr<GameProcess>> games;
        for (const auto& player : players) {
            games.push_back(std::make_unique<GameProcess>(folder, player));
            ASSERT_TRUE(games.back()->started());
        }
        std::string context;
        std::vector<int> stepsTaken(count, 0);
        std::vector<bool> finished(count, false);
        std::vector<HighScoreRow> rows = RowsOf(before);
        for (const int g : order) {
            const int step = stepsTaken[g]++;
            if (finished[g]) continue;
            const Player& player = players[g];
            GameProcess& game = *games[g];
            context += player.name + (step == 0 ? " ends a series, " : step == 1 ? " types the name, " : " saves, ");
            std::string seen;
            if (step < 2) {
                game.Send(step == 0 ? 'p' : 'n');
                const char answer = game.Next();
                if (answer == (step == 0 ? 'P' : 'O')) {
                    EXPECT_LT(std::stoi(RowsOf(folder.Read("One.hsc")).back().Score), ScoreOf(player))
                        << context << (step == 0 ? "the name is asked" : "the window opens") << " only with a place";
                    continue;
                }
                ASSERT_EQ(answer, 'D') << context;
                seen = game.Rest();
            } else {
                game.Send('f');
                seen = game.Finished();
            }
            finished[g] = true;

            const std::vector<HighScoreRow> now = RowsOf(folder.Read("One.hsc"));
            ASSERT_EQ(now.size(), 10u) << context;
            for (std::size_t i = 0; i < now.size(); ++i) {
                EXPECT_GE(std::stoi(now[i].Score), std::stoi(rows[i].Score)) << context << "row " << i + 1 << " fell";
                if (i > 0) {
                    EXPECT_GE(std::stoi(now[i - 1].Score), std::stoi(now[i].Score)) << context << "row " << i + 1;
                }
            }
            rows = now;
            const HighScoreRow entry{player.name, std::to_string(ScoreOf(player)), "50"};
            const bool inFile = std::find(rows.begin(), rows.end(), entry) != rows.end();
            if (seen == "nothing") {
                EXPECT_TRUE(inFile) << context << player.name << "'s save holds the entry";
            } else {
                EXPECT_EQ(seen, "message: " + NoHighScoreText(ScoreOf(player)).English() + "; ") << context;
                EXPECT_FALSE(inFile) << context;
                EXPECT_GE(std::stoi(rows.back().Score), ScoreOf(player)) << context << player.name << " had a place";
            }
        }
        for (int g = 0; g < count; ++g) EXPECT_TRUE(finished[g]) << context << players[g].name << " never finished";
        EXPECT_EQ(folder.Read("One.hsc"), after) << context;
    }
}

TEST(TwoGamesTest, EveryOrderOfTwoGamesAroundTheNamePromptKeepsTheTableSortedAndEachEntryPlacedOrTold)
{
    // One place left: Ann's entry always takes it, and Bob's either loses it to her or is never written.
    PlayEveryOrderAroundTheNamePrompts({Ann, Bob}, Rows(9, "Pro", "5000") + Rows(1, "Nobody", "1000", "0"),
                                       Rows(9, "Pro", "5000") + Rows(1, "Ann", "4500"));
}

TEST(TwoGamesTest, EveryOrderOfThreeGamesAroundTheNamePromptsKeepsTheTableSortedAndEachEntryPlacedOrTold)
{
    // Two places for three entries: Cy's, the lowest, is pushed out or told.
    PlayEveryOrderAroundTheNamePrompts({Ann, Bob, Cy}, Rows(8, "Pro", "5000") + Rows(2, "Nobody", "1000", "0"),
                                       Rows(8, "Pro", "5000") + Rows(1, "Ann", "4500") + Rows(1, "Bob", "3500"));
}

TEST(TwoGamesTest, SettingsWrittenByTwoGamesAreWholeAndTheLastWriterWins)
{
    TempFolder folder;
    LayOutStartFolder(folder);
    GameProcess a(folder, Ann);
    GameProcess b(folder, Bob);
    const auto settingsOf = [](const Player& p) {
        return p.name + ".hwl\r\n" + std::to_string(p.missesPerWord) + "\r\n*** DO NOT EDIT ***\r\n";
    };
    // One after the other, each in turn the last.
    for (GameProcess* game : {&a, &b, &a}) {
        game->Send('w');
        EXPECT_EQ(game->Finished(), "nothing");
    }
    EXPECT_EQ(folder.Read("Tarvolin.ini"), settingsOf(Ann));

    // A held between its write and its rename: B waits, then writes after it.
    a.Send('x');
    ASSERT_EQ(a.Next(), 'H');
    b.Send('w');
    const char bFirst = b.Next();
    EXPECT_EQ(folder.Read("Tarvolin.ini"), settingsOf(Ann)) << "whole while A is held";
    a.Send('g');
    EXPECT_EQ(a.Finished(), "nothing");
    EXPECT_EQ(bFirst, 'W');
    if (bFirst == 'W') {
        EXPECT_EQ(b.Finished(), "nothing");
    } else if (bFirst == 'D') {
        b.Rest();
    }
    EXPECT_EQ(folder.Read("Tarvolin.ini"), settingsOf(Bob));
}

}  // namespace
}  // namespace tarvolin
