// Saving the high-score window's table without losing another game's entry.
//
// Whether another game saved since the window loaded is told by the table's 30 lines: the file
// is read again by the same parser and compared line by line with what the window read. Every
// save, ours or another game's, writes exactly these 30 lines and nothing after them, so any
// change another game makes shows in them, one that keeps the file's length too (two entries
// swapped, a row of the same width). Lines after the thirtieth, which only a hand-edited file
// holds, are neither compared nor kept: any save drops them.
#include "files/HighScoreSave.h"

#include "files/FileSystem.h"
#include "files/FolderLock.h"
#include "files/IntegerText.h"

namespace tarvolin {

namespace {

HighScoreSaveResult WriteTable(const std::string& path, const HighScoreTable& table)
{
    WriteHighScoreFile(path, table);
    return {HighScoreSaveOutcome::Saved, table};
}

// What another game left: the new entry goes where it ranks among the rows on disk now.
HighScoreSaveResult MergeAndWrite(const std::string& path, const HighScoreRow& entry, HighScoreTable onDisk)
{
    const int rank = RankScore(onDisk, IntegerFromText(entry.Score));
    if (rank == 0) return {HighScoreSaveOutcome::EntryNoLongerPlaced, onDisk};
    InsertEntry(onDisk, rank, entry);
    return WriteTable(path, onDisk);
}

}  // namespace

HighScoreSaveResult SaveHighScores(const std::string& path, const HighScoreSave& save)
{
    const FolderLock lock(ParentFolder(path));
    if (!save.loaded.fromFile) return WriteTable(path, save.cells);

    // No file at all holds nothing of another game's to keep.
    if (!PathExists(path)) return WriteTable(path, save.cells);
    HighScoreTable onDisk;
    ReadHighScoreFile(path, onDisk);
    // The file as loaded, or already as this window would write it (a save of ours that
    // landed before it reported an error): again nothing to keep. Cells that are not the
    // loaded table with the entry in its place may equal the file without holding the entry.
    if (save.loaded.lines && (onDisk == *save.loaded.lines || onDisk == save.cells)) return WriteTable(path, save.cells);
    if (!save.entry) return {HighScoreSaveOutcome::LeftAsAnotherGameSavedIt, onDisk};
    return MergeAndWrite(path, *save.entry, onDisk);
}

}  // namespace tarvolin
