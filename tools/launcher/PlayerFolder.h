// The player's own folder, where the desktop launcher starts the game so that its
// settings and high-score files have a home, and the sample lists copied into it.
#pragma once

#include <string>
#include <vector>

namespace tarvolin {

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
// changed, is never replaced. A missing samples folder copies nothing. A list gets its
// name only once it is copied whole, so a full disk or a killed launcher never leaves
// half a list under it; what a killed launcher left in `folder` is removed first.
SampleListCopy CopyMissingSampleLists(const std::string& samples, const std::string& folder,
                                      const std::string& language = {});

}  // namespace tarvolin
