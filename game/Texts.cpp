// Texts and button groups that more than one action shows.
#include "game/Texts.h"

#include "game/Series.h"

namespace tarvolin {

std::string WindowCaptionFor(const std::string& listName)
{
    return std::string(ProgramTitle) + " - " + listName;
}

std::string PlayingWithText(const std::string& listName)
{
    return "You are playing with the " + listName + " wordlist.";
}

std::string NoHighScoreText(std::int32_t score)
{
    return ScoreText(score) + " ...You did not get a highscore";
}

void SetCommandButtonsEnabled(MainWindowOps& window, bool enabled)
{
    for (auto button : {CommandButton::Help, CommandButton::New, CommandButton::Scores, CommandButton::Go})
        window.SetButtonEnabled(button, enabled);
}

}  // namespace tarvolin
