// Saving the high-score window's table without losing another game's entry.
#include "files/HighScoreSave.h"

#include "files/FileSystem.h"
#include "files/FolderLock.h"
#include "files/IntegerText.h"

namespace tarvolin {

namespace {

THighScoreSaveResult Written(const std::string& path, const THighScoreTable& table)
{
    return {HighScoreSaveOutcome::Saved, table, WriteHighScoreFile(path, table)};
}

// What another game left: the new entry goes where it ranks among the rows on disk now.
THighScoreSaveResult Merged(const std::string& path, const THighScoreRow& entry, THighScoreTable onDisk,
                            const FileFingerprint& print)
{
    const int rank = RankScore(onDisk, IntegerFromText(entry.Score));
    if (rank == 0) return {HighScoreSaveOutcome::EntryNoLongerPlaced, onDisk, print};
    InsertEntry(onDisk, rank, entry);
    return Written(path, onDisk);
}

}  // namespace

THighScoreSaveResult SaveHighScores(const std::string& path, const THighScoreSave& save)
{
    const FolderLock lock(ParentFolder(path));
    if (!save.loaded) return Written(path, save.cells);

    // No file at all holds nothing of another game's to keep.
    if (!PathExists(path)) return Written(path, save.cells);
    THighScoreTable onDisk;
    const FileFingerprint print = ReadHighScoreFile(path, onDisk);
    // The file as loaded, or already as this window would write it (a save of ours that
    // landed before it reported an error): again nothing to keep.
    if (print == *save.loaded || print == FingerprintOf(FormatLines(HighScoreLines(save.cells))))
        return Written(path, save.cells);
    if (!save.entry) return {HighScoreSaveOutcome::LeftAsAnotherGameSavedIt, onDisk, print};
    return Merged(path, *save.entry, onDisk, print);
}

}  // namespace tarvolin
