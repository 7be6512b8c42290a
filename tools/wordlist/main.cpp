// tarvolin-wordlist: makes Tarvolin word lists from plain word files, and checks lists.
#include "files/Errors.h"
#include "files/SystemCalls.h"
#include "files/TextFile.h"
#include "game/GameState.h"
#include "tools/wordlist/Folding.h"
#include "tools/wordlist/InputFile.h"
#include "tools/wordlist/ListOutput.h"
#include "tools/wordlist/Reports.h"
#include "tools/wordlist/TextEncoding.h"
#include "tools/wordlist/WordListCheck.h"
#include "tools/wordlist/WordListMaker.h"
#include "Version.h"

#include <charconv>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace tarvolin;

constexpr std::string_view FoldLanguage = "--fold=";

constexpr int Failure = 1;
constexpr int UsageError = 2;

// The usage text and the manual page give the quote's bound in figures.
static_assert(HeldLineBytes == 64, "say the new bound in the usage text and the manual page");

const char* const Usage =
    "Usage: tarvolin-wordlist NAME INPUT... -o OUT.hwl [--force] [--fold[=LANG]]\n"
    "                         [--min-length N] [--skip-names] [--report-repeats]\n"
    "       tarvolin-wordlist --check FILE.hwl...\n"
    "\n"
    "Makes a Tarvolin word list named NAME from plain word files: one word per line,\n"
    "UTF-8 or Windows-1252, any line ends; blank lines and lines starting with # are\n"
    "skipped. Words are upper-cased; a word is kept when it holds only the letters\n"
    "A to Z and at most 18 of them, and only the first time it comes. Every other word\n"
    "left out is reported with the reason, quoted by its first 64 bytes at most; repeats\n"
    "are only counted. An existing OUT.hwl is replaced only with --force.\n"
    "\n"
    "With --check, checks lists as the game reads and plays them: errors (exit status 1)\n"
    "for what would spoil a game, warnings for repeated and lower-case words.\n"
    "\n"
    "  -o OUT.hwl       the list to write\n"
    "  --force          replace OUT.hwl if it exists\n"
    "  --fold           write letters with diacritics with A to Z: Ä, Ö, Ü as AE, OE,\n"
    "                   UE, ß as SS, Æ and Œ as AE and OE, É as E, Ñ as N, Ç as C\n"
    "  --fold=LANG      write them as the language LANG does (de, es, sv, ...), which\n"
    "                   may skip a word holding a letter of its own, such as Spanish Ñ;\n"
    "                   the manual page gives each language's table\n"
    "  --min-length N   skip words of fewer than N letters (1 to 18)\n"
    "  --skip-names     skip words that start with a capital letter, as names do\n"
    "  --report-repeats report each repeated word with the line it repeats\n"
    "  --check          check the lists named\n"
    "  --help           show this text\n"
    "  --version        show the version\n";

// Builds no string: there may be no memory left for one.
void ReportOutOfMemory(const std::string& path, const char* consequence)
{
    std::fprintf(stderr, "tarvolin-wordlist: out of memory; %s %s\n", path.c_str(), consequence);
}

// Anything at the path counts, a dangling symbolic link too, so nothing is replaced unasked.
bool PathTaken(const std::string& path)
{
    struct stat info {};
    return System().Lstat(path.c_str(), &info) == 0;
}

// True when one list has an error; an unreadable list has one. The errors are counted
// in 64 bits, so that no number of them wraps round to none.
bool CheckOne(const std::string& path)
{
    std::uint64_t errors = 0;
    std::uint64_t warnings = 0;
    ListChecker checker([&](const ListFinding& finding) {
        const bool isError = finding.kind == ListFinding::Kind::Error;
        errors += isError;
        warnings += !isError;
        ReportAtLine(stderr, path, finding.line, {isError ? "error: " : "warning: ", finding.text});
    });
    try {
        InputFile list(path);
        checker.CountLines(list);
        list.Rewind();
        checker.Check(list);
    } catch (const IoError& error) {
        std::fprintf(stderr, "%s: error: %s\n", path.c_str(), error.what());
        return true;
    }
    std::fflush(stderr);
    std::printf("%s: %llu error%s, %llu warning%s\n", path.c_str(), static_cast<unsigned long long>(errors),
                errors == 1 ? "" : "s", static_cast<unsigned long long>(warnings), warnings == 1 ? "" : "s");
    return errors > 0;
}

int Check(const std::vector<std::string>& paths)
{
    bool anyError = false;
    for (const std::string& path : paths) {
        try {
            // Every list is checked, also after one with errors.
            anyError = CheckOne(path) || anyError;
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory(path, "is not checked");
            return Failure;
        }
    }
    return anyError ? Failure : 0;
}

// Why the list can't have this name (in Windows-1252), or nothing when it can. The game
// shows the name when the list is chosen, so it must hold something; control
// characters would break the list's name line or the name of its high-score file, and
// so would a slash.
const char* NameProblem(const std::string& name)
{
    if (name.empty()) return "the list's name is empty; give the name the game is to show for the list";
    for (char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) return "the list's name holds a control character";
        if (c == '/') return "the list's name holds a slash";
    }
    return nullptr;
}

// The inputs' words into `maker`; false after reporting a file that cannot be read.
bool ReadInputs(const std::vector<std::string>& inputs, WordListMaker& maker)
{
    for (const std::string& path : inputs) {
        try {
            InputFile input(path);
            // The encoding is known only once the whole file is seen, and a word's letters depend on it.
            const bool utf8 = PlainFileIsUtf8(input);
            input.Rewind();
            maker.AddFile(path, utf8, input);
        } catch (const IoError& error) {
            std::fprintf(stderr, "%s: error: %s\n", path.c_str(), error.what());
            return false;
        }
    }
    return true;
}

int Make(const std::string& nameArgument, const std::vector<std::string>& inputs, const std::string& output,
         bool force, bool reportRepeats, const MakeOptions& options)
{
    const auto name = Windows1252FromUtf8(nameArgument);
    if (!name) {
        std::fprintf(stderr, "tarvolin-wordlist: the list's name is not UTF-8 or holds a character Windows-1252 lacks\n");
        return Failure;
    }
    if (const char* problem = NameProblem(*name)) {
        std::fprintf(stderr, "tarvolin-wordlist: %s\n", problem);
        return Failure;
    }
    if (!force && PathTaken(output)) {
        std::fprintf(stderr, "tarvolin-wordlist: %s exists; give --force to replace it\n", output.c_str());
        return Failure;
    }
    try {
        // Repeats are many in a dictionary of several spellings, and all alike: unless
        // asked for one by one, one line counts them.
        WordListMaker maker(options, [&](const SkippedWord& skipped) {
            if (reportRepeats || !skipped.repeat) ReportSkipped(stderr, skipped);
        });
        if (!ReadInputs(inputs, maker)) return Failure;
        if (!reportRepeats && maker.repeatCount() > 0) {
            const auto repeats = static_cast<unsigned long long>(maker.repeatCount());
            std::fprintf(stderr, "tarvolin-wordlist: %llu repeated word%s skipped; --report-repeats lists %s\n", repeats,
                         repeats == 1 ? "" : "s", repeats == 1 ? "it" : "each");
        }
        if (maker.wordCount() == 0) {
            std::fprintf(stderr, "tarvolin-wordlist: no word can be played; %s is not written\n", output.c_str());
            return Failure;
        }
        try {
            WriteListFile(output, [&](const std::function<void(std::string_view)>& line) { maker.ForEachLine(*name, line); });
        } catch (const IoError& error) {
            std::fprintf(stderr, "%s: error: %s\n", output.c_str(), error.what());
            return Failure;
        }
        std::fflush(stderr);
        std::printf("%s: %llu words, %llu skipped\n", output.c_str(), static_cast<unsigned long long>(maker.wordCount()),
                    static_cast<unsigned long long>(maker.skippedCount()));
    } catch (const std::bad_alloc&) {
        // Every step that writes cleans up as it unwinds, so the list is not left half made.
        ReportOutOfMemory(output, "is not written");
        return Failure;
    }
    return 0;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "tarvolin-wordlist: %s\nTry 'tarvolin-wordlist --help'.\n", message.c_str());
    return UsageError;
}

// A number of letters from 1 to the game's longest word.
std::optional<std::size_t> LetterCount(const std::string& text)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (count < 1 || count > static_cast<std::size_t>(MaxWordLength)) return std::nullopt;
    return count;
}

// A buffer for the reports, so a list with millions of skipped words is not written a
// line per system call; it is flushed before each summary and at exit.
char ReportBuffer[64 * 1024];

}  // namespace

int main(int argc, char* argv[])
{
    // A write past a file-size limit then fails with an error we report, where the
    // signal's default would end the program mid-list.
    tarvolin::IgnoreFileSizeSignal();
    std::setvbuf(stderr, ReportBuffer, _IOFBF, sizeof ReportBuffer);

    std::vector<std::string> positional;
    std::string output;
    bool check = false;
    bool force = false;
    MakeOptions options;
    bool reportRepeats = false;
    bool madeOption = false;  // a making option other than --fold, which sets options.fold
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (argument == "--version") {
            std::printf("tarvolin-wordlist %s\n%s", Version, CopyrightNotice);
            return 0;
        } else if (argument == "--check") {
            check = true;
        } else if (argument == "--force") {
            force = true;
        } else if (argument == "--fold") {
            options.fold = &PlainFolding();
        } else if (argument.starts_with(FoldLanguage)) {
            const std::string code = argument.substr(FoldLanguage.size());
            options.fold = FoldingOf(code);
            if (!options.fold) return Fail("--fold knows no language '" + code + "'; give one of " + FoldingCodes());
        } else if (argument == "--report-repeats") {
            reportRepeats = madeOption = true;
        } else if (argument == "--skip-names") {
            options.skipNames = madeOption = true;
        } else if (argument == "--min-length") {
            if (++i == argc) return Fail("--min-length needs a number of letters");
            const auto count = LetterCount(argv[i]);
            if (!count) return Fail("--min-length needs a number of letters from 1 to " + std::to_string(MaxWordLength) +
                                        ", not '" + argv[i] + "'");
            options.minLength = *count;
            madeOption = true;
        } else if (argument == "-o") {
            if (++i == argc) return Fail("-o needs a file name");
            output = argv[i];
        } else {
            return Fail("unknown option " + argument);
        }
    }
    if (check) {
        if (positional.empty()) return Fail("--check needs at least one list");
        if (!output.empty() || force) return Fail("--check takes neither -o nor --force");
        if (madeOption || options.fold) return Fail("--check takes none of --fold, --min-length, --report-repeats and --skip-names");
        return Check(positional);
    }
    if (positional.size() < 2) return Fail("give a name and at least one word file");
    if (output.empty()) return Fail("give the list to write with -o");
    return Make(positional.front(), {positional.begin() + 1, positional.end()}, output, force, reportRepeats, options);
}
