// Word list files: the header of a list and the line drawn from it.
#pragma once

#include "files/LineReader.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tarvolin {

// Line 4 holds the first word.
inline constexpr std::uint32_t FirstWordLine = 4;

struct ListHeader {
    std::string Name;       // the display name, line 1
    std::string Tag;        // "HWL" in a valid list, line 2
    std::string CountText;  // the word count as text, line 3; converted only when a word is drawn
};

ListHeader ParseListHeader(LineReader& lines);
// The whole line, exactly: "hwl", "HWL " and "HWLX" are not lists.
bool IsValidListTag(const std::string& tag);

// Opens the list, reads its three header lines and closes it. Throws IoError.
ListHeader ReadListHeader(const std::string& path);

// Line number `line` (1-based) of text read from its start, cut to `limit` bytes;
// empty past the end.
std::string ReadLineNumber(LineReader& lines, std::uint32_t line, std::size_t limit = DefaultLineLimit);

// Reads the line a draw picks from the list at `path`, cut to `limit` bytes. The list is
// opened before `countText` is converted, so a list that cannot be opened is the error
// reported even when the count is bad too; `pickLine` gets the count and gives the line
// number (it may throw to refuse the count). Throws IoError or ConversionError, and the
// list is closed on every path.
std::string ReadDrawnLine(const std::string& path, const std::string& countText,
                          const std::function<std::uint32_t(std::int32_t count)>& pickLine, std::size_t limit);

}  // namespace tarvolin
