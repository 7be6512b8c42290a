// Parsing, formatting, reading and writing the settings file.
#include "files/Settings.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/TextFile.h"

namespace tarvolin {

namespace {
constexpr const char* DoNotEditLine = "*** DO NOT EDIT ***";
}  // namespace

std::string SettingsPath(const std::string& startDir)
{
    return JoinPath(startDir, SettingsFileName);
}

Settings ParseSettings(LineReader& lines)
{
    Settings settings;
    settings.ListPath = lines.ReadLine();
    settings.CountText = lines.ReadLine();
    return settings;
}

std::vector<std::string> SettingsLines(const Settings& settings)
{
    return {settings.ListPath, settings.CountText, DoNotEditLine};
}

Settings ReadSettings(const std::string& path)
{
    TextFileReader file(path);
    const Settings settings = ParseSettings(file.Lines());
    file.Close();
    return settings;
}

void WriteSettings(const std::string& path, const Settings& settings)
{
    WriteTextFile(path, SettingsLines(settings));
}

std::optional<std::string> ReadFirstLineIfOpenable(const std::string& path)
{
    std::optional<TextFileReader> file;
    try {
        file.emplace(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
    std::string line = file->ReadLine();
    file->Close();
    return line;
}

}  // namespace tarvolin
