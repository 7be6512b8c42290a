// A main window that shows nothing, for timing the game's events without drawing.
#pragma once

#include "game/MainWindowOps.h"

namespace tarvolin::bench {

class NullWindow : public MainWindowOps {
public:
    void SetCaption(Caption, const std::string&) override {}
    void SetGaugeProgress(int) override {}
    void SetButtonEnabled(CommandButton, bool) override {}
    void ShowLetterGuessed(char, bool) override {}
    void SetLettersEnabled(bool) override {}
    void LoadStagePictures() override {}
    void DrawStage(int) override {}
    void Announce(const News&) override {}
    MessageResult ShowMessage(MessageKind, MessageButtons, const std::string&) override { return MessageResult::Ok; }
    std::string PromptName(const std::string&, const std::string&, const std::string& d) override { return d; }
    std::optional<std::string> ChooseListFile() override { return std::nullopt; }
    void ReportError(const std::string&) override {}
};

}  // namespace tarvolin::bench
