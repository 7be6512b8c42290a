// The operations through which the game's events change the main window and ask the player.
#pragma once

#include "files/PlayerText.h"
#include "game/ErrorReporter.h"
#include "game/News.h"

#include <optional>
#include <string>

namespace tarvolin {

// The main window's captions: the word panel, the score, the message line, the statistics and
// the window's title.
enum class Caption { Word, Score, Message, Statistics, Window };
// The five command buttons. The game enables and disables all but Wordlist, which is always usable.
enum class CommandButton { Go, Help, Wordlist, New, Scores };
enum class MessageKind { Warning, Error, Information, Confirm };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No, Cancel };

class MainWindowOps : public ErrorReporter {
public:
    virtual void SetCaption(Caption which, const PlayerText& text) = 0;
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
    // Tells a screen reader what the action just did; the window words it.
    virtual void Announce(const News& news) = 0;

    // A modal box; closed by its close box it returns Cancel.
    virtual MessageResult ShowMessage(MessageKind kind, MessageButtons buttons, const PlayerText& text) = 0;
    // OK returns the typed text; Cancel or closing returns the default.
    virtual std::string PromptName(const PlayerText& caption, const PlayerText& prompt,
                                   const std::string& defaultText) = 0;
    // The word-list file dialog: the chosen path, or nothing when the player cancels.
    virtual std::optional<std::string> ChooseListFile() = 0;
};

}  // namespace tarvolin
