// Fuzz target: choosing a list in the dialog, then several Go!s. The input gives the
// random seed, the number of draws and the list's bytes. The settings file must hold the
// chosen path and the count text exactly, and each draw the very line the generator picks.
#include "core/RecordingWindow.h"
#include "files/Errors.h"
#include "game/Events.h"
#include "game/Series.h"
#include "FuzzSupport.h"

using namespace tarvolin;
using namespace tarvolin::fuzz;

namespace {

std::string PlayedForm(std::string line)
{
    line = line.substr(0, MaxWordLength);
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    std::uint32_t seed = 0;
    for (int i = 0; i < 4; ++i) seed = seed << 8 | input.Byte();
    const int draws = input.Byte() % 8;
    const std::string list = input.Rest();

    const ScratchFolder& folder = ScratchFolder::Get();
    folder.Clear();
    const std::string listPath = folder.File("chosen.hwl");
    WriteFile(listPath, list);
    // The game changes the current folder; libFuzzer writes its corpus relative to it.
    const CurrentFolderKept keep;
    UnsyncedCalls calls;
    const ScopedSystemCalls unsynced(calls);
    FUZZ_CHECK(chdir(folder.path().c_str()) == 0);

    testing::FakeGame game;
    SetProgramStartValues(game.state, seed);
    game.state.StartDir = folder.path();
    game.state.NoWordList = true;
    game.window.chosenFiles.push_back(listPath);
    WordlistClick(game.game);

    const ReferenceLines lines(list, DefaultLineLimit);
    FUZZ_CHECK(game.window.errorReports.empty());
    if (lines[1] != "HWL") {
        FUZZ_CHECK(game.window.messages.size() == 1);
        FUZZ_CHECK(game.window.messages[0].text == "You did not select a valid Tarvolin v1.01 wordlist!");
        FUZZ_CHECK(!std::filesystem::exists(folder.File("Tarvolin.ini")));
        return 0;
    }
    FUZZ_CHECK(game.window.messages.empty());
    FUZZ_CHECK(!game.state.NoWordList && game.state.WordListName == lines[0]);
    FUZZ_CHECK(ReadFile(folder.File("Tarvolin.ini")) == listPath + "\r\n" + lines[2] + "\r\n*** DO NOT EDIT ***\r\n");

    const std::optional<std::int32_t> count = ReferenceInteger(lines[2]);
    for (int draw = 0; draw < draws; ++draw) {
        RandomGenerator model(game.state.Random.State());
        game.window.errorReports.clear();
        game.state.LastWord = "(none)";
        GoClick(game.game);
        if (!count) {
            FUZZ_CHECK(game.window.errorReports.size() == 1);
            FUZZ_CHECK(game.window.errorReports[0] == testing::ErrorReportText("'" + lines[2] + "' is not a valid integer value"));
            FUZZ_CHECK(game.state.LastWord.str() == "(none)");
        } else if (*count < 0) {
            FUZZ_CHECK(game.window.errorReports.size() == 1);
            FUZZ_CHECK(game.state.LastWord.str() == "(none)");
        } else {
            const std::uint32_t r = model.Draw(static_cast<std::uint32_t>(*count));
            FUZZ_CHECK(game.window.errorReports.empty());
            FUZZ_CHECK(game.state.LastWord.str() == PlayedForm(lines[std::uint64_t{3} + r]));
            FUZZ_CHECK(game.state.Random.State() == model.State());
        }
    }
    return 0;
}
