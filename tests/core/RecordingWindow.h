// A fake main window that records what the rules asked of it and answers dialogs from a script.
#pragma once

#include "game/GameState.h"
#include "game/MainWindowOps.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvolin::testing {

class RecordingWindow : public MainWindowOps {
public:
    explicit RecordingWindow(const TGameState& state) : state_(state) {}

    struct Message {
        MessageKind kind;
        MessageButtons buttons;
        std::string text;
        // What the screen showed while the box was up.
        std::map<Caption, std::string> captions;
        int gauge;
        int stage;
    };

    void SetCaption(Caption which, const std::string& text) override { captions[which] = text; }
    void SetGaugeProgress(int percent) override { gauge = percent; }
    void SetButtonEnabled(CommandButton which, bool enabled) override { buttons[which] = enabled; }
    void DisableLetter(char letter) override { disabledLetters.insert(letter); }
    void SetLettersEnabled() override
    {
        lettersEnabled = state_.LettersEnabled;
        disabledLetters.clear();
    }
    void DrawStage() override
    {
        ++drawCount;
        if (state_.StagesLoaded) stage = state_.MissCount;
    }

    MessageResult ShowMessage(MessageKind kind, MessageButtons buttonSet, const std::string& text) override
    {
        messages.push_back({kind, buttonSet, text, captions, gauge, stage});
        if (answers.empty()) return buttonSet == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string PromptName(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        prompts.push_back(caption + "|" + prompt + "|" + defaultText);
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
    void EndOfSeries() override
    {
        ++endOfSeriesCount;
        if (onEndOfSeries) onEndOfSeries();
    }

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
    std::set<char> disabledLetters;
    bool lettersEnabled = false;
    int gauge = 0;
    int stage = -1;  // the last picture drawn; -1 while none
    int drawCount = 0;
    int dialogCount = 0;
    int endOfSeriesCount = 0;
    std::vector<Message> messages;
    std::vector<std::string> prompts;

    // Scripted answers, used in order; without one, OK or Yes is pressed.
    std::deque<MessageResult> answers;
    std::deque<std::string> names;
    std::deque<std::string> chosenFiles;
    std::function<void()> onDialog;
    std::function<void()> onEndOfSeries;

private:
    const TGameState& state_;
};

}  // namespace tarvolin::testing
