// tarvolin-wordlist: makes Tarvolin word lists from plain word files, and checks lists.
#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/SystemCalls.h"
#include "tools/wordlist/ListOutput.h"
#include "tools/wordlist/TextEncoding.h"
#include "tools/wordlist/WordListCheck.h"
#include "tools/wordlist/WordListMaker.h"
#include "Version.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace tarvolin;

constexpr int Failure = 1;
constexpr int UsageError = 2;

const char* const Usage =
    "Usage: tarvolin-wordlist NAME INPUT... -o OUT.hwl [--force]\n"
    "       tarvolin-wordlist --check FILE.hwl...\n"
    "\n"
    "Makes a Tarvolin word list named NAME from plain word files: one word per line,\n"
    "UTF-8 or Windows-1252, any line ends; blank lines and lines starting with # are\n"
    "skipped. Words are upper-cased; a word is kept when it holds only the letters\n"
    "A to Z and at most 18 of them, and only the first time it comes. Every word left\n"
    "out is reported with the reason. An existing OUT.hwl is replaced only with --force.\n"
    "\n"
    "With --check, checks lists as the game reads and plays them: errors (exit status 1)\n"
    "for what would spoil a game, warnings for repeated and lower-case words.\n"
    "\n"
    "  -o OUT.hwl   the list to write\n"
    "  --force      replace OUT.hwl if it exists\n"
    "  --check      check the lists named\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

// The whole file, read as it stands; failures carry the game's I/O error texts.
std::string ReadWholeFile(const std::string& path)
{
    const int fd = System().Open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw IoErrorFromErrno(errno, path);
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = System().Read(fd, buffer, sizeof buffer);
        if (n < 0) {
            const int err = errno;
            System().Close(fd);
            throw IoErrorFromErrno(err, path);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    System().Close(fd);
    return bytes;
}

// Anything at the path counts, a dangling symbolic link too, so nothing is replaced unasked.
bool PathTaken(const std::string& path)
{
    struct stat info {};
    return System().LinkStat(path.c_str(), &info) == 0;
}

int Check(const std::vector<std::string>& paths)
{
    bool anyError = false;
    for (const std::string& path : paths) {
        std::vector<ListFinding> findings;
        try {
            findings = CheckWordList(ReadWholeFile(path));
        } catch (const IoError& error) {
            std::fprintf(stderr, "%s: error: %s\n", path.c_str(), error.what());
            anyError = true;
            continue;
        }
        int errors = 0;
        for (const ListFinding& finding : findings) {
            const bool isError = finding.kind == ListFinding::Kind::Error;
            errors += isError;
            std::fprintf(stderr, "%s:%d: %s: %s\n", path.c_str(), finding.line, isError ? "error" : "warning",
                         finding.text.c_str());
        }
        const std::size_t warnings = findings.size() - static_cast<std::size_t>(errors);
        std::printf("%s: %d error%s, %zu warning%s\n", path.c_str(), errors, errors == 1 ? "" : "s", warnings,
                    warnings == 1 ? "" : "s");
        anyError = anyError || errors > 0;
    }
    return anyError ? Failure : 0;
}

// Control characters would break the list's name line or the name of its high-score
// file, and so would a slash.
bool UsableName(const std::string& name)
{
    if (name.empty()) return false;
    for (char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F || c == '/') return false;
    }
    return true;
}

int Make(const std::string& nameArgument, const std::vector<std::string>& inputs, const std::string& output,
         bool force)
{
    const auto name = Windows1252FromUtf8(nameArgument);
    if (!name || !UsableName(*name)) {
        std::fprintf(stderr,
                     "tarvolin-wordlist: the name '%s' cannot be used: it must not be empty, hold a slash or a "
                     "control character, or a character Windows-1252 lacks\n",
                     nameArgument.c_str());
        return Failure;
    }
    if (!force && PathTaken(output)) {
        std::fprintf(stderr, "tarvolin-wordlist: %s exists; give --force to replace it\n", output.c_str());
        return Failure;
    }
    std::vector<PlainWordFile> files;
    for (const std::string& input : inputs) {
        try {
            files.push_back({input, ReadWholeFile(input)});
        } catch (const IoError& error) {
            std::fprintf(stderr, "%s: error: %s\n", input.c_str(), error.what());
            return Failure;
        }
    }
    const MadeWordList made = MakeWordList(*name, files);
    for (const SkippedWord& skipped : made.skipped) {
        std::fprintf(stderr, "%s:%d: skipped '%s': %s\n", skipped.file.c_str(), skipped.line, skipped.word.c_str(),
                     skipped.reason.c_str());
    }
    if (made.wordCount() == 0) {
        std::fprintf(stderr, "tarvolin-wordlist: no word can be played; %s is not written\n", output.c_str());
        return Failure;
    }
    try {
        WriteListFile(output, made.lines);
    } catch (const IoError& error) {
        std::fprintf(stderr, "%s: error: %s\n", output.c_str(), error.what());
        return Failure;
    }
    std::printf("%s: %d words, %zu skipped\n", output.c_str(), made.wordCount(), made.skipped.size());
    return 0;
}

int Fail(const char* message)
{
    std::fprintf(stderr, "tarvolin-wordlist: %s\nTry 'tarvolin-wordlist --help'.\n", message);
    return UsageError;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> positional;
    std::string output;
    bool check = false;
    bool force = false;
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
        } else if (argument == "-o") {
            if (++i == argc) return Fail("-o needs a file name");
            output = argv[i];
        } else {
            return Fail(("unknown option " + argument).c_str());
        }
    }
    if (check) {
        if (positional.empty()) return Fail("--check needs at least one list");
        if (!output.empty() || force) return Fail("--check takes neither -o nor --force");
        return Check(positional);
    }
    if (positional.size() < 2) return Fail("give a name and at least one word file");
    if (output.empty()) return Fail("give the list to write with -o");
    return Make(positional.front(), {positional.begin() + 1, positional.end()}, output, force);
}
