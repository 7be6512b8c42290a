// The line end of the game's text files: every line is written ending in CR LF, and a reader
// takes a CR, with or without the LF after it, as the end of a line.
#pragma once

#include <string>
#include <string_view>

namespace tarvolin {

inline constexpr char CarriageReturn = '\r';
inline constexpr char LineFeed = '\n';
inline constexpr char LineEndBytes[] = {CarriageReturn, LineFeed};
inline constexpr std::string_view LineEnd(LineEndBytes, sizeof LineEndBytes);

// Adds `line` and its line end to the bytes of a file being formed.
inline void AppendLine(std::string& bytes, std::string_view line)
{
    bytes += line;
    bytes += LineEnd;
}

}  // namespace tarvolin
