// Choosing a word list file and drawing words from it.
#include "files/WordList.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/IntegerText.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "game/Rules.h"

namespace tarvolin {

namespace {

constexpr const char* ListTag = "HWL";
constexpr int FirstWordLine = 4;

void EnableCommandButtons(MainWindowOps& window)
{
    window.SetButtonEnabled(CommandButton::About, true);
    window.SetButtonEnabled(CommandButton::New, true);
    window.SetButtonEnabled(CommandButton::Button27, true);
    window.SetButtonEnabled(CommandButton::Start, true);
}

// Reads the chosen list's header and, for a valid list, makes it current.
void LoadChosenList(TGameState& state, MainWindowOps& window)
{
    TextFileReader list(state.ChosenListPath);
    const std::string name = list.ReadLine();
    const std::string tag = list.ReadLine();
    const std::string countText = list.ReadLine();
    if (tag != ListTag) {
        list.Close();
        window.ShowMessage(MessageKind::Warning, MessageButtons::Ok,
                           "You did not select a valid Tarvolin v1.01 wordlist!");
        return;
    }
    state.NoWordList = false;
    list.Close();
    // The count is copied as it stands; it is checked only when a word is drawn.
    WriteSettings(state, state.ChosenListPath, countText);
    ResetGame(state, window);
    window.SetCaption(Caption::Panel3, "You are playing with the " + name + " wordlist.");
    state.WordListName = name;
    window.SetCaption(Caption::Window, "Tarvolin v1.01 - " + name);
    ChangeDirectory(state.StartDir);
}

}  // namespace

void WordlistClick(TGameState& state, MainWindowOps& window)
{
    if (!state.NoWordList) {
        const auto answer = window.ShowMessage(MessageKind::Confirm, MessageButtons::YesNo,
                                               "Are you sure you want load a new wordlist and restart game?");
        if (answer == MessageResult::Yes) ChooseWordList(state, window);
    }
    if (state.NoWordList) {
        ChooseWordList(state, window);
        EnableCommandButtons(window);
    }
}

void ChooseWordList(TGameState& state, MainWindowOps& window)
{
    const auto chosen = window.ChooseListFile();
    if (!chosen) return;
    state.ChosenListPath = *chosen;
    try {
        LoadChosenList(state, window);
    } catch (const IoError& error) {
        window.ShowMessage(MessageKind::Error, MessageButtons::Ok,
                           "Unable to open " + state.ChosenListPath + "\n\rError was " + error.what());
    }
}

void DrawWord(TGameState& state, MainWindowOps& window)
{
    window.SetCaption(Caption::Panel3, "GO through 50 words for highscore.");

    TextFileReader settings(SettingsPath(state));
    const std::string listPath = settings.ReadLine();
    const std::string countText = settings.ReadLine();
    settings.Close();

    // The list is opened before the count is converted, so a missing list is the
    // error reported even when the count is bad too.
    TextFileReader list(listPath);
    const std::int32_t count = IntegerFromText(countText);
    if (count < 0) throw ConversionError("The word count " + countText + " is below zero");
    const std::uint32_t drawnLine = FirstWordLine + state.Random.Draw(static_cast<std::uint32_t>(count));
    for (std::uint32_t line = 1; line < drawnLine; ++line) list.SkipLine();
    const std::string word = list.ReadLine();
    list.Close();

    BeginWord(state, word);
}

}  // namespace tarvolin
