// Reading and writing the settings file, and the state without a word list.
#include "files/Settings.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/TextFile.h"

#include <optional>

namespace tarvolin {

namespace {

constexpr const char* DoNotEditLine = "*** DO NOT EDIT ***";

// Opens a file for reading, or nothing when it cannot be opened at all.
std::optional<std::string> FirstLineIfOpenable(const std::string& path)
{
    std::optional<TextFileReader> reader;
    try {
        reader.emplace(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
    // Failures after a successful open are errors of the event, not a missing list.
    std::string line = reader->ReadLine();
    reader->Close();
    return line;
}

}  // namespace

std::string SettingsPath(const TGameState& state)
{
    return JoinPath(state.StartDir, SettingsFileName);
}

void WriteSettings(const TGameState& state, const std::string& listPath, const std::string& countText)
{
    ChangeDirectory(state.StartDir);
    WriteTextFile(SettingsPath(state), {listPath, countText, DoNotEditLine});
}

void ReadSettingsAtStartup(TGameState& state, MainWindowOps& window)
{
    const auto listPath = FirstLineIfOpenable(SettingsPath(state));
    if (!listPath) return EnterNoListState(state, window);
    // An empty first line names no file, so it ends here like a missing list.
    const auto name = FirstLineIfOpenable(*listPath);
    if (!name) return EnterNoListState(state, window);

    state.WordListName = *name;
    window.SetCaption(Caption::Panel3, "You are playing with the " + *name + " wordlist.");
    window.SetCaption(Caption::Window, "Tarvolin v1.01 - " + *name);
    ChangeDirectory(state.StartDir);
}

void EnterNoListState(TGameState& state, MainWindowOps& window)
{
    window.SetCaption(Caption::Panel3, "Please choose a wordlist to play.");
    window.SetButtonEnabled(CommandButton::About, false);
    window.SetButtonEnabled(CommandButton::New, false);
    window.SetButtonEnabled(CommandButton::Button27, false);
    window.SetButtonEnabled(CommandButton::Start, false);
    state.NoWordList = true;
}

}  // namespace tarvolin
