// Texts and button groups that more than one action shows.
#include "game/Texts.h"

namespace tarvolin {

std::string WindowCaptionFor(const std::string& listName)
{
    return std::string(ProgramTitle) + " - " + listName;
}

std::string PlayingWithText(const std::string& listName)
{
    return "You are playing with the " + listName + " wordlist.";
}

void SetCommandButtonsEnabled(MainWindowOps& window, bool enabled)
{
    for (auto button : {CommandButton::Help, CommandButton::New, CommandButton::Scores, CommandButton::Go})
        window.SetButtonEnabled(button, enabled);
}

}  // namespace tarvolin
