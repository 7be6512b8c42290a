// Texts and button groups that more than one action shows.
#include "game/Texts.h"

#include "game/Series.h"

namespace tarvolin {

PlayerText WindowCaptionFor(const std::string& listName)
{
    // Built as plain text, not from a wording, so the title has no translation. The std::string is
    // needed because two character pointers cannot be added.
    return std::string(ProgramTitle) + " - " + listName;
}

PlayerText PlayingWithText(const std::string& listName)
{
    return PlayerText(GameWordings::PlayingWith, {listName});
}

PlayerText NoHighScoreText(std::int32_t score)
{
    return PlayerText(GameWordings::NoHighScore, {std::to_string(score)});
}

void SetCommandButtonsEnabled(MainWindowOps& window, bool enabled)
{
    // Wordlist is left out, so a player without a list can still choose one.
    for (auto button : {CommandButton::Help, CommandButton::New, CommandButton::Scores, CommandButton::Go})
        window.SetButtonEnabled(button, enabled);
}

}  // namespace tarvolin
