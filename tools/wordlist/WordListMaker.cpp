// Word-list making: reading plain word files and keeping the words the game can win.
#include "tools/wordlist/WordListMaker.h"

#include "game/GameState.h"
#include "tools/wordlist/TextEncoding.h"

#include <string_view>
#include <unordered_map>

namespace tarvolin {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Splits at CR LF, CR or LF alike, since a plain file may come from any system.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string UpperCased(std::string_view word)
{
    std::string upper(word);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool OnlyLettersAToZ(const std::string& word)
{
    for (char c : word) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

MadeWordList MakeWordList(const std::string& name, const std::vector<PlainWordFile>& files)
{
    MadeWordList made;
    made.lines = {name, "HWL", ""};
    // Where each kept word first stood, for naming it in a duplicate's reason.
    std::unordered_map<std::string, std::string> firstSeen;

    for (const PlainWordFile& file : files) {
        std::string_view text = file.bytes;
        if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
        const bool utf8 = IsUtf8(text);
        const auto lines = SplitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = Trimmed(lines[i]);
            if (line.empty() || line.front() == '#') continue;
            const int number = static_cast<int>(i) + 1;
            const std::string word = UpperCased(line);
            const auto skip = [&](std::string reason) {
                made.skipped.push_back({file.name, number, utf8 ? std::string(line) : Utf8FromWindows1252(line),
                                        std::move(reason)});
            };
            if (!OnlyLettersAToZ(word)) {
                skip("holds a character other than the letters A to Z");
            } else if (word.size() > static_cast<std::size_t>(MaxWordLength)) {
                skip("has " + std::to_string(word.size()) + " letters; the game plays only the first " + std::to_string(MaxWordLength));
            } else if (const auto seen = firstSeen.find(word); seen != firstSeen.end()) {
                skip("repeats " + seen->second);
            } else {
                firstSeen.emplace(word, file.name + ":" + std::to_string(number));
                made.lines.push_back(word);
            }
        }
    }
    made.lines[2] = std::to_string(made.wordCount());
    return made;
}

}  // namespace tarvolin
