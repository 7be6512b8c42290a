// The operations through which the game's events change the main window and ask the player.
#pragma once

#include "game/ErrorReporter.h"

#include <optional>
#include <string>

namespace tarvolin {

enum class Caption { Panel1, Panel2, Panel3, Guess, Window };
enum class CommandButton { Start, About, New, Button27 };
enum class MessageKind { Warning, Error, Information, Confirm };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No, Cancel };

class MainWindowOps : public ErrorReporter {
public:
    // Panel1 is the word panel, Panel2 the score, Panel3 the message line, Guess the statistics.
    virtual void SetCaption(Caption which, const std::string& text) = 0;
    virtual void SetGaugeProgress(int percent) = 0;
    virtual void SetButtonEnabled(CommandButton which, bool enabled) = 0;
    // A guessed letter's button is disabled; whether it was in the word is told with it.
    virtual void ShowLetterGuessed(char letter, bool inWord) = 0;
    // Enables or disables all 26 letter buttons together.
    virtual void SetLettersEnabled(bool enabled) = 0;
    // Removes the title picture for good and loads the gallows pictures (the first Go!).
    virtual void LoadStagePictures() = 0;
    // Draws the gallows picture for this many misses.
    virtual void DrawStage(int misses) = 0;

    // A modal box; closed by its close box it returns Cancel.
    virtual MessageResult ShowMessage(MessageKind kind, MessageButtons buttons, const std::string& text) = 0;
    // OK returns the typed text; Cancel or closing returns the default.
    virtual std::string PromptName(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) = 0;
    // The word-list file dialog: the chosen path, or nothing when the player cancels.
    virtual std::optional<std::string> ChooseListFile() = 0;
};

}  // namespace tarvolin
