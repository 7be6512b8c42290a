// The word-list maker and checker on large inputs, run side by side with `sort -u` of the
// same bytes: 100 MB of one repeated word, where memory must stay flat, and 12.5 million
// distinct words, where it may grow to a few times the list written. Then the maker
// alone on 1 GiB of one line and 1 GiB of repeats, where memory stays flat and standard
// error holds a line or two. Peak resident memory comes from the kernel's account of
// each finished child.
#include "BenchSupport.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvolin::bench {
namespace {

constexpr int Rounds = 3;
constexpr double MiB = 1024.0 * 1024.0;
constexpr std::size_t InputBytes = 100'000'000;
// The largest inputs, run once: a line as long as a file, and a file of repeats.
constexpr std::size_t HugeBytes = std::size_t{1} << 30;
// What a run that reports nothing line by line may write to standard error.
constexpr double SummaryBytes = 1024;
constexpr std::size_t DistinctWords = 12'500'000;

struct Run {
    double ms = 0;
    double peakMiB = 0;
    double stderrBytes = 0;
};

// Runs a program with its output thrown away and returns its time, peak memory and the
// bytes it wrote to standard error, counted through a pipe so that no amount fills a disk.
Run RunProgram(const std::vector<std::string>& arguments)
{
    ThrowIfInterrupted();
    int errors[2];
    if (pipe(errors) != 0) throw std::runtime_error("pipe failed");
    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        close(errors[1]);
        setenv("LC_ALL", "C", 1);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(errors[1]);
    double stderrBytes = 0;
    std::vector<char> buffer(1 << 16);
    for (ssize_t count; (count = read(errors[0], buffer.data(), buffer.size())) != 0;) {
        if (count > 0) stderrBytes += static_cast<double>(count);
        else if (errno != EINTR) break;
    }
    close(errors[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const double ms = NowMs() - start;
    ThrowIfInterrupted();
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        throw std::runtime_error(arguments[0] + " failed with status " + std::to_string(status));
    return {ms, static_cast<double>(usage.ru_maxrss) * 1024.0 / MiB, stderrBytes};
}

// Writes `bytes` in pieces from `next`, which fills a buffer and returns how much it filled.
void WriteFile(const std::string& path, const std::function<std::size_t(char*, std::size_t)>& next)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + path);
    std::vector<char> buffer(1 << 20);
    for (std::size_t filled; (filled = next(buffer.data(), buffer.size() - 64)) > 0;) {
        if (write(fd, buffer.data(), filled) != static_cast<ssize_t>(filled)) throw std::runtime_error("write failed");
        ThrowIfInterrupted();
    }
    close(fd);
}

// `line` (with its end) repeated up to `total` bytes.
void WriteRepeated(const std::string& path, const std::string& header, const std::string& line, std::size_t total)
{
    std::size_t written = 0;
    bool headerDone = false;
    WriteFile(path, [&](char* buffer, std::size_t room) {
        std::size_t filled = 0;
        if (!headerDone) {
            std::memcpy(buffer, header.data(), header.size());
            filled = header.size();
            headerDone = true;
        }
        while (written + line.size() <= total && filled + line.size() <= room) {
            std::memcpy(buffer + filled, line.data(), line.size());
            filled += line.size();
            written += line.size();
        }
        return filled;
    });
}

// One line of `total` letters, without a line end.
void WriteOneLine(const std::string& path, std::size_t total)
{
    std::size_t written = 0;
    WriteFile(path, [&](char* buffer, std::size_t room) {
        const std::size_t filled = std::min(room, total - written);
        std::memset(buffer, 'a', filled);
        written += filled;
        return filled;
    });
}

// Distinct seven-letter words: i times a number prime to 26 is a bijection modulo 26^7.
void WriteDistinct(const std::string& path, std::size_t count)
{
    constexpr std::uint64_t Words = 26ull * 26 * 26 * 26 * 26 * 26 * 26;
    std::size_t next = 0;
    WriteFile(path, [&](char* buffer, std::size_t room) {
        std::size_t filled = 0;
        for (; next < count && filled + 8 <= room; ++next) {
            std::uint64_t value = (next * 1'000'003ull + 17) % Words;
            for (int letter = 0; letter < 7; ++letter, value /= 26) buffer[filled++] = static_cast<char>('a' + value % 26);
            buffer[filled++] = '\n';
        }
        return filled;
    });
}

struct Comparison {
    double ms = 0;
    double peakMiB = 0;
    double sortMs = 0;
};

// The program and `sort -u` of the same input, taking turns, so a busy machine slows both alike.
Comparison Compare(const std::vector<std::string>& program, const std::string& sortInput)
{
    std::vector<double> times, sortTimes;
    Comparison result;
    for (int round = 0; round < Rounds; ++round) {
        const Run run = RunProgram(program);
        times.push_back(run.ms);
        result.peakMiB = std::max(result.peakMiB, run.peakMiB);
        sortTimes.push_back(RunProgram({"sort", "-u", sortInput}).ms);
    }
    result.ms = Median(times);
    result.sortMs = Median(sortTimes);
    return result;
}

double SizeMiB(const std::string& path)
{
    return static_cast<double>(std::filesystem::file_size(path)) / MiB;
}

}  // namespace
}  // namespace tarvolin::bench

int main(int argc, char* argv[])
{
    using namespace tarvolin::bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH/TO/tarvolin-wordlist\n", argv[0]);
        return 2;
    }
    const std::string tool = argv[1];
    CatchInterrupts();
    try {
        BenchFolder folder;
        const std::string repeated = folder.File("repeated.txt");
        const std::string distinct = folder.File("distinct.txt");
        const std::string repeatedList = folder.File("repeated.hwl");
        const std::string made = folder.File("made.hwl");
        WriteRepeated(repeated, "", "hangman\n", InputBytes);
        WriteDistinct(distinct, DistinctWords);
        // A list of one lower-case word, repeated: two warnings a line for the checker.
        WriteRepeated(repeatedList, "Repeated\r\nHWL\r\n" + std::to_string(InputBytes / 9) + "\r\n", "hangman\r\n",
                      InputBytes);

        const Comparison makeRepeated = Compare({tool, "Repeated", repeated, "-o", made, "--force"}, repeated);
        PrintRow("Maker, 100 MB of one word: peak memory", makeRepeated.peakMiB, 64, "MiB", Rule::AtMostRatio, 1.0);
        PrintRow("Maker, 100 MB of one word: time against sort -u", makeRepeated.ms, makeRepeated.sortMs, "ms",
                 Rule::AtMostRatio, 2.0);

        const Comparison makeDistinct = Compare({tool, "Distinct", distinct, "-o", made, "--force"}, distinct);
        const double listMiB = SizeMiB(made);
        PrintRow("Maker, 12.5 M words: peak memory against the list", makeDistinct.peakMiB, listMiB, "MiB",
                 Rule::AtMostRatio, 3.0);
        PrintRow("Maker, 12.5 M words: time against sort -u", makeDistinct.ms, makeDistinct.sortMs, "ms",
                 Rule::AtMostRatio, 2.0);

        const Comparison checkRepeated = Compare({tool, "--check", repeatedList}, repeatedList);
        PrintRow("Checker, 100 MB of one word: peak memory", checkRepeated.peakMiB, 64, "MiB", Rule::AtMostRatio, 1.0);
        PrintRow("Checker, 100 MB of one word: time against sort -u", checkRepeated.ms, checkRepeated.sortMs, "ms",
                 Rule::AtMostRatio, 2.0);

        const Comparison checkDistinct = Compare({tool, "--check", made}, made);
        PrintRow("Checker, 12.5 M words: peak memory against the list", checkDistinct.peakMiB, listMiB, "MiB",
                 Rule::AtMostRatio, 3.0);
        PrintRow("Checker, 12.5 M words: time against sort -u", checkDistinct.ms, checkDistinct.sortMs, "ms",
                 Rule::AtMostRatio, 2.0);

        // The huge inputs one after the other, so that only one takes the disk at a time.
        const std::string huge = folder.File("huge.txt");
        WriteOneLine(huge, HugeBytes);
        const Run longLine = RunProgram({tool, "Long", huge, "-o", made, "--force"});
        PrintRow("Maker, a 1 GiB line without an end: peak memory", longLine.peakMiB, 64, "MiB", Rule::AtMostRatio, 1.0);
        PrintRow("Maker, a 1 GiB line without an end: standard error", longLine.stderrBytes, SummaryBytes, "B",
                 Rule::AtMostRatio, 1.0);
        WriteRepeated(huge, "", "hangman\n", HugeBytes);
        const Run repeats = RunProgram({tool, "Repeated", huge, "-o", made, "--force"});
        PrintRow("Maker, 1 GiB of one word: peak memory", repeats.peakMiB, 64, "MiB", Rule::AtMostRatio, 1.0);
        PrintRow("Maker, 1 GiB of one word: standard error", repeats.stderrBytes, SummaryBytes, "B", Rule::AtMostRatio,
                 1.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "word-list benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
