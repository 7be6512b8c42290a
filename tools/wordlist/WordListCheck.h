// Checks a word list file as the game will read and play it.
#pragma once

#include "files/LineReader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvolin {

struct ListFinding {
    enum class Kind { Error, Warning };
    Kind kind;
    std::uint64_t line;  // as the game counts lines
    std::string text;  // in UTF-8
};

// Errors: a tag other than "HWL", a count that is not an integer text or differs from
// the number of word lines, a word that cannot be won (anything but A to Z once
// upper-cased, or nothing at all) or would be played cut, a line end other than CR LF.
// Warnings: a word that repeats an earlier one, a word in lower case.
//
// A list is read twice from its start, so that nothing but its distinct words is held:
// once to count its lines (the count on line 3 is held against them), then to check
// it. Findings are reported as they are found, in the order of their lines.
class ListChecker {
public:
    explicit ListChecker(std::function<void(const ListFinding&)> report);
    ~ListChecker();
    ListChecker(const ListChecker&) = delete;
    ListChecker& operator=(const ListChecker&) = delete;

    void CountLines(ByteSource& list);
    void Check(ByteSource& list);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tarvolin
