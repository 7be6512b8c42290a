// A main window that shows nothing, for timing the game's events without drawing.
#pragma once

#include "game/MainWindowOps.h"

namespace tarvolin::bench {

// Lets game code that needs a main window run with no user and no screen: notifications are
// dropped, and calls that need an answer return a fixed one at once, so a timed event never waits.
class NullWindow : public MainWindowOps {
public:
    void SetCaption(Caption, const PlayerText&) override {}
    void SetGaugeProgress(int) override {}
    void SetButtonEnabled(CommandButton, bool) override {}
    void ShowLetterGuessed(char, bool) override {}
    void SetLettersEnabled(bool) override {}
    void LoadStagePictures() override {}
    void DrawStage(int) override {}
    void Announce(const News&) override {}
    MessageResult ShowMessage(MessageKind, MessageButtons, const PlayerText&) override { return MessageResult::Ok; }
    // Hands back the third argument, as if the offered text were accepted unchanged.
    std::string PromptName(const PlayerText&, const PlayerText&, const std::string& d) override { return d; }
    // An empty optional means that no file was chosen.
    std::optional<std::string> ChooseListFile() override { return std::nullopt; }
    void ReportError(const PlayerText&) override {}
};

}  // namespace tarvolin::bench
