// The bytes of a text file as the game writes it, for tests to compare files with.
#pragma once

#include "files/LineEnd.h"

#include <string>
#include <vector>

namespace tarvolin {

// The bytes of a text file holding exactly these lines, each ended by CR LF.
inline std::string FormatLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) AppendLine(bytes, line);
    return bytes;
}

}  // namespace tarvolin
