// Writing the list the maker made, so that neither a crash nor a game in the same folder
// finds half of it or a leftover beside it.
#pragma once

#include "files/TextFile.h"

#include <string>

namespace tarvolin {

// Replaces `output` with the lines `lines` produces. First removes what a maker or game killed in that folder
// left (under the rules of the game's own start-up clean-up); the new list is written into
// a temporary file that gets the name only when whole, holding the game's folder lock just
// for the clean-up and that final moment, never while it writes. Throws IoError.
void WriteListFile(const std::string& output, const LineProducer& lines);

}  // namespace tarvolin
