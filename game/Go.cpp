// Go!: draws a random word from the current list and opens it for play.
#include "game/Events.h"

#include "game/ActionSteps.h"

#include "files/Errors.h"
#include "files/Settings.h"
#include "files/WordList.h"
#include "game/Word.h"

namespace tarvolin {

void GoClick(Game& game)
{
    GameState& state = game.state;
    MainWindowOps& window = game.window;
    RunReportingErrors(window, [&] {
        // A failing draw ends Go! here: no word opens and Go! stays enabled.
        DrawWord(state, window);
        window.SetCaption(Caption::Word, MaskText(state));
        state.WordInPlay = true;
        window.SetButtonEnabled(CommandButton::Go, false);
        if (!state.StagesLoaded) window.LoadStagePictures();
        state.StagesLoaded = true;
        window.DrawStage(0);
        state.LettersEnabled = true;
        window.SetLettersEnabled(state.LettersEnabled);
        // Said only here: a failed draw has its error report instead.
        window.Announce(News{.id = NewsId::NewWord, .letters = static_cast<std::int32_t>(state.SecretWord.size())});
    });
}

void DrawWord(GameState& state, MainWindowOps& window)
{
    window.SetCaption(Caption::Message, PlayerText(GameWordings::GoThroughFifty));
    // Nothing is cached: each draw reads the settings and the list again.
    const Settings settings = ReadSettings(SettingsPath(state.StartDir));

    const std::string word = ReadDrawnLine(settings.ListPath, settings.CountText, [&](std::int32_t count) {
        if (count < 0) throw ConversionError(PlayerText(GameWordings::CountBelowZero, {settings.CountText}));
        return FirstWordLine + state.Random.Draw(static_cast<std::uint32_t>(count));
    }, MaxWordLength);  // only a word's first characters are ever played

    BeginWord(state, word);
}

}  // namespace tarvolin
