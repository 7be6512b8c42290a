// The English form of a player's text.
#include "files/PlayerText.h"

#include "files/Placeholders.h"

namespace tarvolin {

std::string PlayerText::English() const
{
    if (!wording_) return bytes_;
    std::vector<std::string> arguments;
    arguments.reserve(arguments_.size());
    for (const PlayerText& argument : arguments_) arguments.push_back(argument.English());
    return FillPlaceholders(std::string(wording_), arguments);
}

}  // namespace tarvolin
