// Fuzz target: the settings file at start-up. The input gives what follows the list's
// path in "Tarvolin.ini" and the bytes of the list; start-up must name exactly the list
// the first line names, or wait for a list, and write nothing.
#include "core/RecordingWindow.h"
#include "game/Events.h"
#include "game/Series.h"
#include "FuzzSupport.h"

using namespace tarvolin;
using namespace tarvolin::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::string afterPath = input.Bytes(input.Byte());
    const std::string list = input.Rest();

    const ScratchFolder& folder = ScratchFolder::Get();
    folder.Clear();
    const std::string listPath = folder.File("list.hwl");
    const std::string settings = listPath + afterPath;
    WriteFile(folder.File("Tarvolin.ini"), settings);
    WriteFile(listPath, list);
    // The game changes the current folder; libFuzzer writes its corpus relative to it.
    const CurrentFolderKept keep;
    FUZZ_CHECK(chdir(folder.path().c_str()) == 0);

    testing::FakeGame game;
    SetProgramStartValues(game.state, 1);
    StartUp(game.game);

    const bool namesTheList = ReferenceLines(settings, DefaultLineLimit)[0] == listPath;
    FUZZ_CHECK(game.window.errorReports.empty() && game.window.messages.empty());
    FUZZ_CHECK(game.state.NoWordList == !namesTheList);
    if (namesTheList) {
        const std::string name = ReferenceLines(list, DefaultLineLimit)[0];
        FUZZ_CHECK(game.state.WordListName == name);
        FUZZ_CHECK(game.window.caption(Caption::Message) == "You are playing with the " + name + " wordlist.");
        FUZZ_CHECK(game.window.caption(Caption::Window) == "Tarvolin v1.01 - " + name);
    } else {
        FUZZ_CHECK(game.window.caption(Caption::Message) == "Please choose a wordlist to play.");
    }
    FUZZ_CHECK(ReadFile(folder.File("Tarvolin.ini")) == settings);
    FUZZ_CHECK(ReadFile(listPath) == list);
    return 0;
}
