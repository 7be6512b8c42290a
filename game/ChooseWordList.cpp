// The Wordlist button: choosing a word list file and starting a new game with it.
#include "game/Events.h"

#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/Settings.h"
#include "files/WordList.h"
#include "game/Series.h"
#include "game/Texts.h"

namespace tarvolin {

namespace {

// Reads the chosen list's header and, for a valid list, makes it current. Throws IoError.
void LoadChosenList(GameState& state, MainWindowOps& window)
{
    const ListHeader header = ReadListHeader(state.ChosenListPath);
    if (!IsValidListTag(header.Tag)) {
        window.ShowMessage(MessageKind::Warning, MessageButtons::Ok,
                           PlayerText(GameWordings::NotAValidList));
        return;
    }
    state.NoWordList = false;
    // The count is copied as it stands; it is checked only when a word is drawn.
    ChangeDirectory(state.StartDir);
    WriteSettings(SettingsPath(state.StartDir), {state.ChosenListPath, header.CountText});
    ResetGame(state, window);
    window.SetCaption(Caption::Message, PlayingWithText(header.Name));
    state.WordListName = header.Name;
    window.SetCaption(Caption::Window, WindowCaptionFor(header.Name));
    window.Announce(News{.id = NewsId::PlayingWith, .listName = header.Name});
    ChangeDirectory(state.StartDir);
}

// The file dialog and, for a valid list, a new game with it.
void ChooseWordList(GameState& state, MainWindowOps& window)
{
    const auto chosen = window.ChooseListFile();
    if (!chosen) return;
    state.ChosenListPath = *chosen;
    // Only I/O errors are caught here; they get a message of their own, not the general report.
    try {
        LoadChosenList(state, window);
    } catch (const IoError& error) {
        window.ShowMessage(MessageKind::Error, MessageButtons::Ok,
                           PlayerText(GameWordings::UnableToOpen, {state.ChosenListPath, error.message()}));
    }
}

}  // namespace

void WordlistClick(Game& game)
{
    GameState& state = game.state;
    MainWindowOps& window = game.window;
    RunReportingErrors(window, [&] {
        if (!state.NoWordList) {
            const auto answer = window.ShowMessage(MessageKind::Confirm, MessageButtons::YesNo,
                                                   PlayerText(GameWordings::LoadNewList));
            if (answer == MessageResult::Yes) ChooseWordList(state, window);
        }
        // Whatever the dialog brings, the buttons are usable again: Go! then reports what is missing.
        if (state.NoWordList) {
            ChooseWordList(state, window);
            SetCommandButtonsEnabled(window, true);
        }
    });
}

}  // namespace tarvolin
