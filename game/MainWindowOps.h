// The operations through which the rules and file routines change the main window.
#pragma once

#include <optional>
#include <string>

namespace tarvolin {

enum class Caption { Panel1, Panel2, Panel3, Guess, Window };
enum class CommandButton { Start, About, New, Button27 };
enum class MessageKind { Warning, Error, Information, Confirm };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No, Cancel };

class MainWindowOps {
public:
    virtual ~MainWindowOps() = default;

    // Panel1 is the word panel, Panel2 the score, Panel3 the message line, Guess the statistics.
    virtual void SetCaption(Caption which, const std::string& text) = 0;
    virtual void SetGaugeProgress(int percent) = 0;
    virtual void SetButtonEnabled(CommandButton which, bool enabled) = 0;
    virtual void DisableLetter(char letter) = 0;
    // Applies the state's LettersEnabled to all 26 letter buttons.
    virtual void SetLettersEnabled() = 0;
    // Draws the gallows picture for the state's MissCount, once the pictures are loaded.
    virtual void DrawStage() = 0;

    // A modal box; closed by its close box it returns Cancel.
    virtual MessageResult ShowMessage(MessageKind kind, MessageButtons buttons, const std::string& text) = 0;
    // OK returns the typed text; Cancel or closing returns the default.
    virtual std::string PromptName(const std::string& caption, const std::string& prompt, const std::string& defaultText) = 0;
    // The word-list file dialog: the chosen path, or nothing when the player cancels.
    virtual std::optional<std::string> ChooseListFile() = 0;

    // The end of a 50-word series, which the high-score window carries out.
    virtual void EndOfSeries() = 0;
};

}  // namespace tarvolin
