// Startup: the list of the previous run, or the no-list state.
#include "game/Events.h"

#include "files/FileSystem.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "game/Texts.h"

namespace tarvolin {

namespace {

// "Please choose a wordlist to play.": only the Wordlist button stays usable.
void EnterNoListState(GameState& state, MainWindowOps& window)
{
    window.SetCaption(Caption::Message, PlayerText(GameWordings::ChooseAWordlist));
    SetCommandButtonsEnabled(window, false);
    state.NoWordList = true;
    window.Announce(News{.id = NewsId::ChooseAList});
}

}  // namespace

void StartUp(Game& game)
{
    GameState& state = game.state;
    MainWindowOps& window = game.window;
    RunReportingErrors(window, [&] {
        // Taken before any file is opened: the game's own files always live here.
        state.StartDir = CurrentDirectory();
        // Saves that a crash or power cut cut short left their temporary files here.
        RemoveLeftoverTemporaryFiles(state.StartDir);
        // A settings file or list that cannot be opened at all is no error: the game then
        // waits for a list. An empty first line names no file and ends the same way.
        const auto listPath = ReadFirstLineIfOpenable(SettingsPath(state.StartDir));
        if (!listPath) return EnterNoListState(state, window);
        const auto name = ReadFirstLineIfOpenable(*listPath);
        if (!name) return EnterNoListState(state, window);

        state.WordListName = *name;
        window.SetCaption(Caption::Message, PlayingWithText(*name));
        window.SetCaption(Caption::Window, WindowCaptionFor(*name));
        window.Announce(News{.id = NewsId::PlayingWith, .listName = *name});
        ChangeDirectory(state.StartDir);
    });
}

}  // namespace tarvolin
