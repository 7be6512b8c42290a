// Checks a word list file as the game will read and play it.
#pragma once

#include <string>
#include <vector>

namespace tarvolin {

struct ListFinding {
    enum class Kind { Error, Warning };
    Kind kind;
    int line;  // as the game counts lines
    std::string text;  // in UTF-8
};

// Errors: a tag other than "HWL", a count that is not an integer text or differs from
// the number of word lines, a word that cannot be won (anything but A to Z once
// upper-cased, or nothing at all) or would be played cut, a line end other than CR LF.
// Warnings: a word that repeats an earlier one, a word in lower case.
std::vector<ListFinding> CheckWordList(const std::string& bytes);

}  // namespace tarvolin
