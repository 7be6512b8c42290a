// The word-list maker and checker over bytes held in memory, for the tests: the same classes
// the program runs, each input read twice as the program reads its files.
#pragma once

#include "tools/wordlist/WordListCheck.h"
#include "tools/wordlist/WordListMaker.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

struct PlainWordFile {
    std::string name;
    std::string bytes;
};

struct MadeWordList {
    std::vector<std::string> lines;  // name, "HWL", the count, the words
    std::vector<SkippedWord> skipped;
    int wordCount() const { return static_cast<int>(lines.size()) - 3; }
};

// Each file in its own encoding (UTF-8 with or without a byte-order mark, else
// Windows-1252), with any line ends. `name` is the list's name in Windows-1252.
inline MadeWordList MakeWordList(const std::string& name, const std::vector<PlainWordFile>& files,
                                 const MakeOptions& options = {})
{
    MadeWordList made;
    WordListMaker maker(options, [&](const SkippedWord& skipped) { made.skipped.push_back(skipped); });
    for (const PlainWordFile& file : files) {
        StringSource first(file.bytes);
        const bool utf8 = PlainFileIsUtf8(first);
        StringSource second(file.bytes);
        maker.AddFile(file.name, utf8, second);
    }
    maker.ForEachLine(name, [&](std::string_view line) { made.lines.emplace_back(line); });
    return made;
}

// The findings for a list held in memory.
inline std::vector<ListFinding> CheckWordList(const std::string& bytes)
{
    std::vector<ListFinding> findings;
    ListChecker checker([&](const ListFinding& finding) { findings.push_back(finding); });
    StringSource counted(bytes);
    checker.CountLines(counted);
    StringSource checked(bytes);
    checker.Check(checked);
    return findings;
}

}  // namespace tarvolin
