// Turns plain word files into the lines of a word list the game can play in full.
#pragma once

#include <string>
#include <vector>

namespace tarvolin {

// One input file as read: its name (for messages) and its bytes.
struct PlainWordFile {
    std::string name;
    std::string bytes;
};

// A word left out, with where it stood and why.
struct SkippedWord {
    std::string file;
    int line = 0;
    std::string word;  // as it stood in the file, in UTF-8
    std::string reason;
};

struct MadeWordList {
    std::vector<std::string> lines;  // name, "HWL", the count, the words
    std::vector<SkippedWord> skipped;
    int wordCount() const { return static_cast<int>(lines.size()) - 3; }
};

// Reads each file in its own encoding (UTF-8 with or without a byte-order mark, else
// Windows-1252), with any line ends; blank lines and lines starting with "#" are not
// words. A word is kept upper-cased when it holds only the letters A to Z and at most
// 18 of them, and only the first time it comes; the others are reported as skipped.
// `name` is the list's name in Windows-1252. Words keep the order they came in.
MadeWordList MakeWordList(const std::string& name, const std::vector<PlainWordFile>& files);

}  // namespace tarvolin
