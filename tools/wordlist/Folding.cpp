// The folding table for U+00C0..U+017F, and the decoding in front of it.
#include "tools/wordlist/Folding.h"

#include "tools/wordlist/TextEncoding.h"

#include <string_view>

namespace tarvolin {

namespace {

constexpr char32_t TableStart = 0xC0;

// One character per code point from U+00C0 on: the base letter, "-" for a character
// that folds to nothing (×, ÷, Ð, Þ, ĸ, Ŋ, ſ: signs, or letters of their own), or a
// lower-case code for two letters, spelled out in TwoLetters.
constexpr std::string_view Table =
    // U+00C0..U+00DF: À..ß
    "AAAAaAaCEEEEIIII-NOOOOo-OUUUuY-s"
    // U+00E0..U+00FF: à..ÿ
    "AAAAaAaCEEEEIIII-NOOOOo-OUUUuY-Y"
    // U+0100..U+017F: Ā..ſ
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIjjJJKK-LLLLLLLLLL"
    "NNNNNNN--OOOOOOooRRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZ-";
static_assert(Table.size() == 0x180 - TableStart);

std::string_view TwoLetters(char code)
{
    switch (code) {
    case 'a': return "AE";
    case 'o': return "OE";
    case 'u': return "UE";
    case 's': return "SS";
    case 'j': return "IJ";
    default: return {};
    }
}

// The next character of the word, or nothing for bytes that are not text.
std::optional<char32_t> NextCharacter(std::string_view word, std::size_t& position, bool utf8)
{
    if (utf8) return NextCodePoint(word, position);
    return CodePointOf(static_cast<unsigned char>(word[position++]));
}

bool IsCapital(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    if (c < 0x100 || c > 0x17E) return false;
    if (c == 0x138 || c == 0x149) return false;  // ĸ and ŉ have no capital
    if (c == 0x178) return true;                  // Ÿ, whose small form is ÿ
    // Capital and small letters come in pairs, the capital first; the pairs start on
    // an odd code point between ĸ and ŉ, and from Ź on.
    const bool oddPairs = (c > 0x138 && c < 0x149) || c > 0x178;
    return (c % 2 == 1) == oddPairs;
}

}  // namespace

std::optional<std::string> FoldedWord(std::string_view word, bool utf8)
{
    std::string folded;
    folded.reserve(word.size());
    for (std::size_t position = 0; position < word.size();) {
        const auto c = NextCharacter(word, position, utf8);
        if (!c) return std::nullopt;
        if (*c >= 'a' && *c <= 'z') {
            folded += static_cast<char>(*c - 'a' + 'A');
        } else if (*c >= 'A' && *c <= 'Z') {
            folded += static_cast<char>(*c);
        } else if (*c >= TableStart && *c - TableStart < Table.size()) {
            const char code = Table[*c - TableStart];
            if (code == '-') return std::nullopt;
            if (code >= 'A' && code <= 'Z')
                folded += code;
            else
                folded += TwoLetters(code);
        } else {
            return std::nullopt;
        }
    }
    return folded;
}

bool StartsWithCapital(std::string_view word, bool utf8, bool fold)
{
    if (word.empty()) return false;
    if (!fold) return word.front() >= 'A' && word.front() <= 'Z';
    std::size_t position = 0;
    const auto c = NextCharacter(word, position, utf8);
    return c && IsCapital(*c);
}

}  // namespace tarvolin
