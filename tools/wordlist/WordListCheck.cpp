// Word-list checking: the game's own line reading, then the rules of each line.
#include "tools/wordlist/WordListCheck.h"

#include "files/Errors.h"
#include "files/IntegerText.h"
#include "game/GameState.h"
#include "tools/wordlist/TextEncoding.h"
#include "tools/wordlist/WordStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>
#include <memory>

namespace tarvolin {

namespace {

constexpr char CtrlZ = '\x1a';

// The bytes that end a run of a line's plain text: one look-up a byte, where a list
// of millions of short lines is scanned twice.
constexpr std::array<bool, 256> EndsPlainText = [] {
    std::array<bool, 256> ends{};
    ends['\r'] = ends['\n'] = ends[static_cast<unsigned char>(CtrlZ)] = true;
    return ends;
}();

// One line as the game reads it, with what is odd about its end.
struct GameLine {
    std::uint64_t number = 0;
    std::string text;  // cut as the game cuts a line it reads
    bool bareLineFeed = false;  // a line feed without a carriage return before it
    bool carriageReturnAlone = false;
};

// Splits bytes into the game's lines: a line ends at a carriage return, a line feed
// right after it belongs to that end, a bare line feed stays inside the line, and
// Ctrl+Z ends the text. Returns the number of lines. Without `keepText` the lines
// are only counted. A template, so that the visit of each of millions of lines is inlined.
template <typename Visit>
std::uint64_t ForEachGameLine(ByteSource& source, bool keepText, const Visit& visit)
{
    GameLine line;
    std::uint64_t lines = 0;
    bool lineHasBytes = false;
    bool carriageReturnPending = false;
    const auto finishLine = [&] {
        line.number = ++lines;
        visit(line);
        line.text.clear();
        line.bareLineFeed = line.carriageReturnAlone = false;
        lineHasBytes = false;
    };
    std::vector<char> buffer(64 * 1024);
    for (bool ended = false; !ended;) {
        const std::size_t count = source.Read(buffer.data(), buffer.size());
        if (count == 0) break;
        for (std::size_t i = 0; i < count && !ended;) {
            if (carriageReturnPending) {
                carriageReturnPending = false;
                line.carriageReturnAlone = buffer[i] != '\n';
                finishLine();
                if (buffer[i] == '\n') ++i;
                continue;
            }
            // The bytes up to the next CR, LF or Ctrl+Z are plain text of the line.
            std::size_t plain = i;
            while (plain < count && !EndsPlainText[static_cast<unsigned char>(buffer[plain])]) ++plain;
            if (plain > i) {
                lineHasBytes = true;
                const std::size_t room = DefaultLineLimit - std::min(line.text.size(), DefaultLineLimit);
                if (keepText) line.text.append(buffer.data() + i, std::min(plain - i, room));
                i = plain;
                continue;
            }
            const char c = buffer[i++];
            if (c == CtrlZ) {
                ended = true;
            } else if (c == '\r') {
                carriageReturnPending = true;
            } else {
                line.bareLineFeed = true;
                lineHasBytes = true;
                if (keepText && line.text.size() < DefaultLineLimit) line.text += c;
            }
        }
    }
    if (carriageReturnPending) {
        line.carriageReturnAlone = true;
        finishLine();
    } else if (lineHasBytes) {
        finishLine();
    }
    return lines;
}

// Control characters as \xHH, the rest as it is.
std::string Visible(std::string_view bytes)
{
    std::string visible;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x20) {
            visible += c;
        } else {
            constexpr char Hex[] = "0123456789ABCDEF";
            visible += {'\\', 'x', Hex[c >> 4], Hex[c & 0xF]};
        }
    }
    return visible;
}

// A line's text for a message, added to `out`; control characters such as a stray
// line feed are spelled out so the message stays on one line.
void AppendQuoted(std::string& out, std::string_view bytes)
{
    const auto plain = [](char c) { return c >= 0x20 && c < 0x7F; };
    out += '\'';
    if (std::all_of(bytes.begin(), bytes.end(), plain)) {
        out += bytes;
    } else {
        out += Utf8FromWindows1252(Visible(bytes));
    }
    out += '\'';
}

std::string Quoted(std::string_view bytes)
{
    std::string quoted;
    AppendQuoted(quoted, bytes);
    return quoted;
}

}  // namespace

struct ListChecker::State {
    std::function<void(const ListFinding&)> report;
    std::uint64_t lineCount = 0;
    WordStore firstSeen;
    // Refilled for every finding and line, so that a list of millions of repeats
    // costs no allocation per line.
    ListFinding finding{ListFinding::Kind::Error, 0, {}};
    std::string played;
    std::string quotedWord, quotedPlayed;  // empty until a finding needs them
    std::string previous;  // the last word checked, unless it was empty
    std::uint64_t firstLine = 0;  // where the played form of `previous` first stood

    void Report(ListFinding::Kind kind, std::uint64_t line, std::initializer_list<std::string_view> text)
    {
        finding.kind = kind;
        finding.line = line;
        finding.text.clear();
        for (const std::string_view piece : text) finding.text += piece;
        report(finding);
    }
    void Error(std::uint64_t line, std::initializer_list<std::string_view> text)
    {
        Report(ListFinding::Kind::Error, line, text);
    }
    void Warning(std::uint64_t line, std::initializer_list<std::string_view> text)
    {
        Report(ListFinding::Kind::Warning, line, text);
    }

    void CheckTag(const std::string& tag)
    {
        if (tag != "HWL") Error(2, {"the tag line is ", Quoted(tag), ", not 'HWL'"});
    }

    void CheckCount(const std::string& countText)
    {
        const std::uint64_t wordLines = lineCount > 3 ? lineCount - 3 : 0;
        try {
            const int count = IntegerFromText(countText);
            if (count < 0 || static_cast<std::uint64_t>(count) != wordLines)
                Error(3, {"the count is ", std::to_string(count), " but ", std::to_string(wordLines), " word lines follow"});
        } catch (const ConversionError& error) {
            Error(3, {Utf8FromWindows1252(error.what())});
        }
    }

    void CheckWord(const std::string& word, std::uint64_t line)
    {
        // A word like the line before it gets that line's findings again: a list of
        // one word repeated is then checked at the pace of reading it.
        const bool again = !previous.empty() && word == previous;
        if (!again) {
            played.assign(word);
            for (char& c : played) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
            quotedWord.clear();
            quotedPlayed.clear();
        }
        if (played.empty()) {
            previous.clear();
            Error(line, {"an empty word, which can only be lost"});
            return;
        }
        // Each quoted form is made at most once for a run of the same word, and only
        // for a word with a finding.
        const auto quote = [](std::string& quoted, std::string_view text) -> const std::string& {
            if (quoted.empty()) AppendQuoted(quoted, text);
            return quoted;
        };
        if (!std::all_of(played.begin(), played.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            Error(line, {quote(quotedWord, word), " cannot be won: only the letters A to Z can be guessed"});
        if (played.size() > static_cast<std::size_t>(MaxWordLength))
            Error(line, {quote(quotedWord, word), " has ", std::to_string(played.size()),
                         " characters; the game plays only the first ", std::to_string(MaxWordLength)});
        if (played != word)
            Warning(line, {quote(quotedWord, word), " is not in upper case; the game plays it as ",
                           quote(quotedPlayed, played)});
        if (!again) {
            firstLine = firstSeen.Keep(played, {0, line}).first.line;
            previous.assign(word);
        }
        if (firstLine != line) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, firstLine).ptr;
            Warning(line, {quote(quotedPlayed, played), " repeats line ", {digits, static_cast<std::size_t>(end - digits)}});
        }
    }

    void CheckLine(const GameLine& line)
    {
        if (line.bareLineFeed)
            Error(line.number, {"a line feed without a carriage return; the game reads it as part of the line"});
        if (line.carriageReturnAlone) Error(line.number, {"the line ends in a carriage return alone"});
        switch (line.number) {
        case 1: break;  // the name: the game takes any text
        case 2: CheckTag(line.text); break;
        case 3: CheckCount(line.text); break;
        default: CheckWord(line.text, line.number); break;
        }
    }
};

ListChecker::ListChecker(std::function<void(const ListFinding&)> report) : state_(std::make_unique<State>())
{
    state_->report = std::move(report);
}

ListChecker::~ListChecker() = default;

void ListChecker::CountLines(ByteSource& list)
{
    state_->lineCount = ForEachGameLine(list, false, [](const GameLine&) {});
}

void ListChecker::Check(ByteSource& list)
{
    const std::uint64_t read = ForEachGameLine(list, true, [&](const GameLine& line) { state_->CheckLine(line); });
    // The game reads missing lines as empty ones.
    if (read < 2) state_->CheckTag("");
    if (read < 3) state_->CheckCount("");
}

}  // namespace tarvolin
