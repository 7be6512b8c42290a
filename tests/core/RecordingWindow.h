// Fake windows that record what the game's actions asked of them and answer from a script.
#pragma once

#include "ErrorReportText.h"
#include "game/Game.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvolin {

// Failures show a piece of news by its values.
inline void PrintTo(const News& news, std::ostream* out)
{
    *out << "{id " << static_cast<int>(news.id) << ", letter '" << (news.letter ? news.letter : ' ') << "', letters "
         << news.letters << ", misses " << news.misses << ", score " << news.score << ", words " << news.wordsGuessed
         << " of " << news.wordsPlayed << ", rank " << news.rank << ", list \"" << news.listName << "\"}";
}

}  // namespace tarvolin

namespace tarvolin::testing {

class RecordingWindow : public MainWindowOps {
public:
    struct Message {
        MessageKind kind;
        MessageButtons buttons;
        std::string text;
        // What the screen showed while the box was up.
        std::map<Caption, std::string> captions;
        int gauge;
        int stage;
        std::size_t newsTold;  // how many pieces of news had been told when it opened
    };

    void SetCaption(Caption which, const PlayerText& text) override { captions[which] = text.English(); }
    void SetGaugeProgress(int percent) override { gauge = percent; }
    void SetButtonEnabled(CommandButton which, bool enabled) override { buttons[which] = enabled; }
    void ShowLetterGuessed(char letter, bool inWord) override { guessedLetters[letter] = inWord; }
    void SetLettersEnabled(bool enabled) override
    {
        lettersEnabled = enabled;
        guessedLetters.clear();
    }
    void LoadStagePictures() override { ++pictureLoads; }
    void DrawStage(int misses) override
    {
        ++drawCount;
        stage = misses;
    }
    void Announce(const News& told) override { news.push_back(told); }

    MessageResult ShowMessage(MessageKind kind, MessageButtons buttonSet, const PlayerText& text) override
    {
        messages.push_back({kind, buttonSet, text.English(), captions, gauge, stage, news.size()});
        if (answers.empty()) return buttonSet == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string PromptName(const PlayerText& caption, const PlayerText& prompt, const std::string& defaultText) override
    {
        prompts.push_back(caption.English() + "|" + prompt.English() + "|" + defaultText);
        if (onPrompt) onPrompt();
        if (names.empty()) return defaultText;
        const auto name = names.front();
        names.pop_front();
        return name;
    }
    std::optional<std::string> ChooseListFile() override
    {
        ++dialogCount;
        if (onDialog) onDialog();
        if (chosenFiles.empty()) return std::nullopt;
        const auto file = chosenFiles.front();
        chosenFiles.pop_front();
        return file;
    }
    void ReportError(const PlayerText& error) override { errorReports.push_back(ErrorReportText(error.English())); }

    std::string caption(Caption which) const
    {
        const auto it = captions.find(which);
        return it == captions.end() ? std::string() : it->second;
    }
    std::optional<bool> button(CommandButton which) const
    {
        const auto it = buttons.find(which);
        return it == buttons.end() ? std::nullopt : std::optional<bool>(it->second);
    }

    // Recorded screen.
    std::map<Caption, std::string> captions;
    std::map<CommandButton, bool> buttons;
    std::map<char, bool> guessedLetters;  // disabled since the letters were last enabled: in the word?
    bool lettersEnabled = false;
    int gauge = 0;
    int stage = -1;  // the last picture drawn; -1 while none
    int drawCount = 0;
    int pictureLoads = 0;
    int dialogCount = 0;
    std::vector<News> news;  // every piece of news told, in order
    std::vector<Message> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> errorReports;

    // Scripted answers, used in order; without one, OK or Yes is pressed.
    std::deque<MessageResult> answers;
    std::deque<std::string> names;
    std::deque<std::string> chosenFiles;
    std::function<void()> onDialog;
    // Run while the name prompt waits for the player, before it is answered.
    std::function<void()> onPrompt;
};

// The high-score window: each showing runs the window's showing handler, as the real one does,
// then the test's step for it (pressing its button, say).
class RecordingScoresWindow : public HighScoreWindowOps {
public:
    RecordingScoresWindow(GameState& state, HighScoreTable& table, MainWindowOps& mainWindow)
        : game_{state, table, mainWindow, *this}
    {
    }

    void SetTitle(const PlayerText& text) override { title = text.English(); }
    void SetButtonCaption(const PlayerText& caption) override { buttonCaption = caption.English(); }
    void ShowTable(const HighScoreTable& table) override { shown = table; }
    void Announce(const News& told) override { news.push_back(told); }
    void ShowModally() override;
    void Close() override { open = false; }
    void ReportError(const PlayerText& error) override { errorReports.push_back(ErrorReportText(error.English())); }

    std::string title;
    std::string buttonCaption;
    HighScoreTable shown;
    std::vector<News> news;
    bool open = false;
    int showings = 0;
    std::vector<std::string> errorReports;
    // Run while the window is up, one per showing; without one the window is closed unsaved.
    std::deque<std::function<void()>> whileShown;

private:
    Game game_;
};

// A game with both fakes, the way the main window wires the real ones.
struct FakeGame {
    GameState state;
    HighScoreTable table;
    RecordingWindow window;
    RecordingScoresWindow scores{state, table, window};
    Game game{state, table, window, scores};
};

}  // namespace tarvolin::testing

#include "game/Events.h"

inline void tarvolin::testing::RecordingScoresWindow::ShowModally()
{
    ++showings;
    open = true;
    HighScoreWindowShown(game_);
    if (!whileShown.empty()) {
        const auto step = whileShown.front();
        whileShown.pop_front();
        step();
    }
    open = false;
}
