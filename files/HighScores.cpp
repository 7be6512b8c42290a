// Parsing, formatting, loading, saving, ranking and inserting into a high-score table.
#include "files/HighScores.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/FolderLock.h"
#include "files/IntegerText.h"
#include "files/LineEnd.h"
#include "files/TextFile.h"

#include <algorithm>

namespace tarvolin {

namespace {

// A blank or damaged Score cell is a place any final score beats, so a damaged
// table keeps taking entries and is repaired by the next save.
bool ScoreCellBelow(const std::string& cell, std::int32_t score)
{
    try {
        return IntegerFromText(cell) < score;
    } catch (const ConversionError&) {
        return true;
    }
}

}  // namespace

std::string HighScoreFileNameFor(const std::string& listName)
{
    // A longer name could not be a file name, and that list's table could never be saved.
    std::string name = listName.substr(0, MaxFileNameLength - std::string(".hsc").size());
    for (char& c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || code < 32 || code == 127) c = '_';
    }
    return name + ".hsc";
}

std::string CleanPlayerName(const std::string& name)
{
    std::string cleaned;
    cleaned.reserve(std::min(name.size(), DefaultLineLimit));
    for (char c : name) {
        // Each of these would end a line in the file and shift every later cell.
        if (c != CarriageReturn && c != LineFeed && c != '\x1a') cleaned += c;
    }
    // The high-score window tells its own save from another game's by the cells it reads back.
    cleaned.resize(std::min(cleaned.size(), DefaultLineLimit));
    return cleaned;
}

void ParseHighScores(LineReader& lines, HighScoreTable& table)
{
    for (auto& row : table) {
        row.Name = lines.ReadLine();
        row.Score = lines.ReadLine();
        row.Guessed = lines.ReadLine();
    }
}

std::vector<std::string> HighScoreLines(const HighScoreTable& table)
{
    std::vector<std::string> lines;
    lines.reserve(HighScoreRows * 3);
    for (const auto& row : table) {
        lines.push_back(row.Name);
        lines.push_back(row.Score);
        lines.push_back(row.Guessed);
    }
    return lines;
}

void ReadHighScoreFile(const std::string& path, HighScoreTable& table)
{
    TextFileReader file(path);
    ParseHighScores(file.Lines(), table);
    file.Close();
}

void LoadHighScoreFile(const std::string& path, HighScoreTable& table)
{
    if (FileExists(path)) {
        ReadHighScoreFile(path, table);
        // Tested again: a file that vanished while it was read is made anew.
        if (FileExists(path)) return;
    }
    // Under the lock, so that a table another game saved in the meantime is read, not replaced.
    const FolderLock lock(ParentFolder(path));
    if (FileExists(path)) return ReadHighScoreFile(path, table);
    table.fill(DefaultHighScoreRow);
    WriteHighScoreFile(path, table);
}

void WriteHighScoreFile(const std::string& path, const HighScoreTable& table)
{
    WriteTextFile(path, HighScoreLines(table));
}

int RankScore(const HighScoreTable& table, std::int32_t score)
{
    int rank = 0;
    for (int row = HighScoreRows; row >= 1; --row) {
        if (ScoreCellBelow(table[row - 1].Score, score)) rank = row;
    }
    return rank;
}

void InsertEntry(HighScoreTable& table, int rank, const HighScoreRow& entry)
{
    if (rank < 1 || rank > HighScoreRows) return;
    const int index = rank - 1;
    for (int k = HighScoreRows - 1; k > index; --k) table[k] = table[k - 1];
    table[index] = entry;
}

}  // namespace tarvolin
