// How fast Go! draws a word from a large list, and how a line is skipped.
#include "files/LineReader.h"
#include "files/Settings.h"
#include "files/TextFile.h"
#include "files/WordList.h"
#include "game/Events.h"
#include "game/Series.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tarvolin {
namespace {

class NullWindow : public MainWindowOps {
public:
    void SetCaption(Caption, const std::string&) override {}
    void SetGaugeProgress(int) override {}
    void SetButtonEnabled(CommandButton, bool) override {}
    void ShowLetterGuessed(char, bool) override {}
    void SetLettersEnabled(bool) override {}
    void LoadStagePictures() override {}
    void DrawStage(int) override {}
    MessageResult ShowMessage(MessageKind, MessageButtons, const std::string&) override { return MessageResult::Ok; }
    std::string PromptName(const std::string&, const std::string&, const std::string& d) override { return d; }
    std::optional<std::string> ChooseListFile() override { return std::nullopt; }
    void ReportError(const std::string&) override {}
};

// A list of `words` words in a fresh folder that also holds the settings file naming it.
std::string MakeList(int words)
{
    const auto folder = std::filesystem::temp_directory_path() / ("tarvolin-bench-" + std::to_string(words));
    std::filesystem::create_directories(folder);
    const auto list = folder / "big.hwl";
    if (!std::filesystem::exists(list)) {
        std::ofstream out(list, std::ios::binary);
        out << "Big\r\nHWL\r\n" << words << "\r\n";
        for (int i = 0; i < words; ++i) out << "WORD" << i << "\r\n";
    }
    WriteTextFile((folder / SettingsFileName).string(), {list.string(), std::to_string(words), "*** DO NOT EDIT ***"});
    return folder.string();
}

void BM_DrawWord(benchmark::State& run)
{
    TGameState state;
    SetProgramStartValues(state, 42);
    state.StartDir = MakeList(static_cast<int>(run.range(0)));
    NullWindow window;
    for (auto _ : run) {
        DrawWord(state, window);
        benchmark::DoNotOptimize(state.LastWord);
    }
}
BENCHMARK(BM_DrawWord)->Arg(1000)->Arg(100000)->Arg(2000000)->Unit(benchmark::kMillisecond);

void BM_SkipLine(benchmark::State& run)
{
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "SOMEWORD\r\n";
    for (auto _ : run) {
        StringSource source(bytes);
        LineReader reader(source);
        for (int i = 0; i < 100000; ++i) reader.SkipLine();
    }
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_SkipLine);

}  // namespace
}  // namespace tarvolin

BENCHMARK_MAIN();
