// The high-score window's save, when another game in the same folder may have changed the
// file since the window loaded it.
#pragma once

#include "files/FileFingerprint.h"
#include "files/HighScores.h"

#include <optional>
#include <string>

namespace tarvolin {

struct THighScoreSave {
    // What the window shows.
    THighScoreTable cells;
    // What the file held when the window loaded it; nothing when it loaded no file, and
    // then the cells are written as they stand.
    std::optional<FileFingerprint> loaded;
    // Saving a new entry: the row the window inserted. Nothing when it was opened for viewing.
    std::optional<THighScoreRow> entry;
};

enum class HighScoreSaveOutcome {
    Saved,
    // Another game's save pushed the entry out of the ten places: nothing was written.
    EntryNoLongerPlaced,
    // A window opened for viewing leaves another game's change as it is.
    LeftAsAnotherGameSavedIt,
};

struct THighScoreSaveResult {
    HighScoreSaveOutcome outcome;
    // What the file holds now, and its fingerprint.
    THighScoreTable table;
    FileFingerprint fingerprint;
};

// Holding the folder lock across reading the file and replacing it: while the file holds what
// the window loaded (or nothing), the cells are written; otherwise what is on disk now is
// kept, with the new entry ranked again against it and inserted. Throws IoError.
THighScoreSaveResult SaveHighScores(const std::string& path, const THighScoreSave& save);

}  // namespace tarvolin
