// The maker's and checker's reports on a line: "FILE:LINE: " and what was found there.
#pragma once

#include "tools/wordlist/WordListMaker.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace tarvolin {

// What follows the closing quote of a line that is quoted only by its start.
constexpr std::string_view CutMark = "...";

// Writes "FILE:LINE: ", the pieces and a line end to `out` as one report.
void ReportAtLine(std::FILE* out, std::string_view file, std::uint64_t line,
                  std::initializer_list<std::string_view> rest);

// "FILE:LINE: skipped 'WORD': REASON", the quote followed by CutMark when the line
// was longer than the maker holds.
void ReportSkipped(std::FILE* out, const SkippedWord& skipped);

}  // namespace tarvolin
