// The settings file "Tarvolin.ini": the current list's path and its word count text.
#pragma once

#include "files/LineReader.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvolin {

inline constexpr const char* SettingsFileName = "Tarvolin.ini";

struct Settings {
    std::string ListPath;
    std::string CountText;
};

// The settings file's full path: always in the start directory, wherever the current
// directory has moved since.
std::string SettingsPath(const std::string& startDir);

// Lines 1 and 2; the third line is never read back.
Settings ParseSettings(LineReader& lines);
// The file's three lines.
std::vector<std::string> SettingsLines(const Settings& settings);

// Reads the file at `path`; a file that cannot be opened or read throws IoError.
Settings ReadSettings(const std::string& path);
// Replaces the file at `path` with these settings. Throws IoError.
void WriteSettings(const std::string& path, const Settings& settings);

// The first line of a file, or nothing when the file cannot be opened at all. Failures
// after a successful open throw IoError: they are errors, not a missing file.
std::optional<std::string> ReadFirstLineIfOpenable(const std::string& path);

}  // namespace tarvolin
