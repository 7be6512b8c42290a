// Word-list checking: the game's own line reading, then the rules of each line.
#include "tools/wordlist/WordListCheck.h"

#include "files/Errors.h"
#include "files/IntegerText.h"
#include "files/LineReader.h"
#include "game/GameState.h"
#include "tools/wordlist/TextEncoding.h"

#include <algorithm>
#include <unordered_map>

namespace tarvolin {

namespace {

constexpr char CtrlZ = '\x1a';

// Every line end that is not CR LF, and the number of lines the game sees. The game
// ends a line at CR only (a bare LF stays inside the line) and stops at Ctrl+Z.
int ScanLineEnds(const std::string& bytes, std::vector<ListFinding>& findings)
{
    const std::size_t end = std::min(bytes.find(CtrlZ), bytes.size());
    int line = 1;
    bool bareLineFeedReported = false;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n' && !bareLineFeedReported) {
            findings.push_back({ListFinding::Kind::Error, line,
                                "a line feed without a carriage return; the game reads it as part of the line"});
            bareLineFeedReported = true;
        } else if (bytes[i] == '\r') {
            if (i + 1 < end && bytes[i + 1] == '\n') {
                ++i;
            } else {
                findings.push_back({ListFinding::Kind::Error, line, "the line ends in a carriage return alone"});
            }
            ++line;
            lineStart = i + 1;
            bareLineFeedReported = false;
        }
    }
    return lineStart < end ? line : line - 1;
}

// A line's text for a message; control characters such as a stray line feed are
// spelled out so the message stays on one line.
std::string Quoted(const std::string& bytes)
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
    return "'" + Utf8FromWindows1252(visible) + "'";
}

std::string UpperCased(std::string word)
{
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return word;
}

void CheckWord(const std::string& word, int line, std::unordered_map<std::string, int>& firstSeen,
               std::vector<ListFinding>& findings)
{
    const std::string played = UpperCased(word);
    const auto error = [&](std::string text) { findings.push_back({ListFinding::Kind::Error, line, std::move(text)}); };
    const auto warning = [&](std::string text) { findings.push_back({ListFinding::Kind::Warning, line, std::move(text)}); };

    if (played.empty()) {
        error("an empty word, which can only be lost");
        return;
    }
    if (!std::all_of(played.begin(), played.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        error(Quoted(word) + " cannot be won: only the letters A to Z can be guessed");
    if (played.size() > static_cast<std::size_t>(MaxWordLength))
        error(Quoted(word) + " has " + std::to_string(played.size()) + " characters; the game plays only the first " +
              std::to_string(MaxWordLength));
    if (played != word) warning(Quoted(word) + " is not in upper case; the game plays it as " + Quoted(played));
    if (const auto seen = firstSeen.find(played); seen != firstSeen.end())
        warning(Quoted(played) + " repeats line " + std::to_string(seen->second));
    else
        firstSeen.emplace(played, line);
}

}  // namespace

std::vector<ListFinding> CheckWordList(const std::string& bytes)
{
    std::vector<ListFinding> findings;
    const int lineCount = ScanLineEnds(bytes, findings);
    const int wordLines = std::max(lineCount - 3, 0);

    StringSource source(bytes);
    LineReader reader(source);
    reader.SkipLine();  // the name: the game takes any text
    const std::string tag = reader.ReadLine();
    if (tag != "HWL") findings.push_back({ListFinding::Kind::Error, 2, "the tag line is " + Quoted(tag) + ", not 'HWL'"});

    const std::string countText = reader.ReadLine();
    try {
        const int count = IntegerFromText(countText);
        if (count != wordLines)
            findings.push_back({ListFinding::Kind::Error, 3,
                                "the count is " + std::to_string(count) + " but " + std::to_string(wordLines) +
                                    " word lines follow"});
    } catch (const ConversionError& error) {
        findings.push_back({ListFinding::Kind::Error, 3, Utf8FromWindows1252(error.what())});
    }

    std::unordered_map<std::string, int> firstSeen;
    for (int line = 4; line <= lineCount; ++line) CheckWord(reader.ReadLine(), line, firstSeen, findings);

    std::stable_sort(findings.begin(), findings.end(),
                     [](const ListFinding& a, const ListFinding& b) { return a.line < b.line; });
    return findings;
}

}  // namespace tarvolin
