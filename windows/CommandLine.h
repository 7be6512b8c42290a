// The game's command line, and starting it where there is no display to show it on.
#pragma once

#include <optional>
#include <string>

namespace tarvolin {

// Answers "--help" or "-h" (in the player's language, "" for English) and "--version" or
// "-v" on standard output and gives the exit status; nothing for any other command line,
// whose arguments the game ignores.
std::optional<int> AnswerCommandLine(int argc, char* argv[], const std::string& language);

// Bracket the creation of the application object. When the toolkit finds no display
// and gives up, the program ends with one line saying a graphical display is needed
// (exit status 1) instead of the plug-in's text; otherwise the toolkit's messages of
// that moment are passed on unchanged.
void ExpectDisplay(const std::string& language);
void DisplayFound();

}  // namespace tarvolin
