// The player's own folder, where the desktop launcher starts the game so that its
// settings and high-score files have a home, and the sample lists copied into it.
#pragma once

#include "files/LineEnd.h"
#include "files/LineReader.h"
#include "files/WordList.h"
#include "game/GameState.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

// The largest file a word list can need: its header lines as long as a line read keeps, and
// as many words as its count can name, each as long as a word played, with their line ends.
// A sample list larger than that is not copied, nor is one that grows past it, so that a
// file that never ends cannot fill the player's disk.
inline constexpr std::uint64_t LargestSampleList = [] {
    constexpr std::uint64_t lineEnd = LineEnd.size();
    constexpr std::uint64_t headerLines = FirstWordLine - 1;
    constexpr std::uint64_t mostWords = std::numeric_limits<std::int32_t>::max();
    return headerLines * (DefaultLineLimit + lineEnd) + mostWords * (MaxWordLength + lineEnd);
}();

// "$XDG_DATA_HOME/tarvolin", or "$HOME/.local/share/tarvolin" when XDG_DATA_HOME is
// unset, empty or relative (the base-directory rules ignore a relative one). Empty
// when neither gives a folder. Either argument may be null.
std::string PlayerFolder(const char* xdgDataHome, const char* home);

// Makes the folder and any missing parent, new ones readable by the player only.
// Throws IoError.
void MakeFolders(const std::string& path);

struct SampleListCopy {
    std::vector<std::string> copied;    // names of the lists copied
    std::vector<std::string> problems;  // "NAME: error text" for each that failed
};

// Whether the sample list `name` is for a player of `language` ("" for English): a list of
// another language is named for it ("animals.de.hwl"); every other list is English.
bool SampleListIsFor(const std::string& name, const std::string& language);

// Copies each ".hwl" file of `samples` for a player of `language` (SampleListIsFor) into
// `folder` unless a file of that name is there already: a player's own list, or one they
// changed, is never replaced. Only regular files (or links to them) of no more than
// LargestSampleList bytes are copied, and a FIFO is never waited on; anything else is a
// problem reported. A missing samples folder copies nothing. A list gets its name (by a
// link, a rename that never replaces, or a new O_EXCL file) only once it is copied whole, so a full disk or a killed launcher never leaves
// half a list under it; what a killed launcher left in `folder` is removed first.
SampleListCopy CopyMissingSampleLists(const std::string& samples, const std::string& folder,
                                      const std::string& language = {});

}  // namespace tarvolin
