// Go!: draws a random word from the current list and opens it for play.
#include "game/Events.h"

#include "game/ActionSteps.h"

#include "files/Errors.h"
#include "files/IntegerText.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/WordList.h"
#include "game/Word.h"

namespace tarvolin {

void GoClick(TGame& game)
{
    TGameState& state = game.state;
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

void DrawWord(TGameState& state, MainWindowOps& window)
{
    window.SetCaption(Caption::Message, "GO through 50 words for highscore.");
    // Nothing is cached: each draw reads the settings and the list again.
    const TSettings settings = ReadSettings(SettingsPath(state.StartDir));

    // The list is opened before the count is converted, so a missing list is the
    // error reported even when the count is bad too.
    TextFileReader list(settings.ListPath);
    const std::int32_t count = IntegerFromText(settings.CountText);
    if (count < 0) throw ConversionError("The word count " + settings.CountText + " is below zero");
    const std::uint32_t line = FirstWordLine + state.Random.Draw(static_cast<std::uint32_t>(count));
    // Only a word's first characters are ever played, so no more of the line is kept.
    const std::string word = ReadLineNumber(list.Lines(), line, MaxWordLength);
    list.Close();

    BeginWord(state, word);
}

}  // namespace tarvolin
