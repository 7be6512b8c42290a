// The English form of a player's text.
#include "files/PlayerText.h"

#include "files/Placeholders.h"

namespace tarvolin {

// Turns the arguments into English by recursion, then puts in the count before filling the
// placeholders, so a %n inside an argument stays as it is.
std::string PlayerText::English() const
{
    if (!wording_) return bytes_;
    std::vector<std::string> arguments;
    arguments.reserve(arguments_.size());
    for (const PlayerText& argument : arguments_) arguments.push_back(argument.English());
    std::string wording(wording_);
    if (count_) {
        const std::string count = std::to_string(*count_);
        // With count 3, "%n/%1 guessed" becomes "3/%1 guessed" here.
        for (std::size_t at = wording.find("%n"); at != std::string::npos; at = wording.find("%n", at + count.size()))
            wording.replace(at, 2, count);
    }
    return FillPlaceholders(wording, arguments);
}

}  // namespace tarvolin
