// The high-score window's save, when another game in the same folder may have changed the
// file since the window loaded it.
#pragma once

#include "files/HighScores.h"

#include <optional>
#include <string>

namespace tarvolin {

// What the high-score window knows of the file its cells came from.
struct HighScoresAsLoaded {
    // False while no list is named: no file was read, and a save writes the cells as they stand.
    bool fromFile = false;
    // The file's 30 lines as the window read them, one per cell, before any entry went in.
    // Nothing while the cells are not that table with the entry in its place (a load that did
    // not finish, or an entry that found no place): a save then keeps what is on disk.
    std::optional<HighScoreTable> lines;
};

struct HighScoreSave {
    // What the window shows.
    HighScoreTable cells;
    HighScoresAsLoaded loaded;
    // Saving a new entry: the row the window inserted. Nothing when it was opened for viewing.
    std::optional<HighScoreRow> entry;
};

enum class HighScoreSaveOutcome {
    Saved,
    // Another game's save pushed the entry out of the ten places: nothing was written.
    EntryNoLongerPlaced,
    // A window opened for viewing leaves another game's change as it is.
    LeftAsAnotherGameSavedIt,
};

struct HighScoreSaveResult {
    HighScoreSaveOutcome outcome;
    // What the file holds now.
    HighScoreTable table;
};

// Holding the folder lock across reading the file and replacing it: while the file holds what
// the window loaded (or nothing), the cells are written; otherwise what is on disk now is
// kept, with the new entry ranked again against it and inserted. Throws IoError.
HighScoreSaveResult SaveHighScores(const std::string& path, const HighScoreSave& save);

}  // namespace tarvolin
