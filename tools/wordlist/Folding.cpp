// The plain folding table for U+00C0..U+017F, the languages' own spellings, and the
// decoding in front of them.
#include "tools/wordlist/Folding.h"

#include "tools/wordlist/TextEncoding.h"

#include <optional>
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

// How the languages write their letters, where that differs from the plain table.
// Every other letter folds as the table says: German Ä, Ö, Ü and ß as AE, OE, UE and
// SS, Danish and Norwegian Æ as AE, French Œ as OE, Polish ą ć ę ł ń ó ś ź ż as
// A C E L N O S Z Z, and any other accent dropped.
constexpr Spelling DanishNorwegian[] = {{0xD8, "OE"}, {0xC5, "AA"}};  // Ø, Å
// Crosswords count these as letters of their own, which A to Z cannot write.
constexpr Spelling Spanish[] = {{0xD1, ""}};                          // Ñ
constexpr Spelling Swedish[] = {{0xC5, ""}, {0xC4, ""}, {0xD6, ""}};  // Å, Ä, Ö
constexpr Spelling Trema[] = {{0xC4, "A"}, {0xD6, "O"}, {0xDC, "U"}};  // Ä, Ö, Ü

constexpr Folding Plain{};

// Sorted by code, as FoldingCodes lists them.
constexpr Folding Languages[] = {
    {.code = "ca", .name = "Catalan", .trema = true, .dottedL = true},
    {.code = "da", .name = "Danish", .spellings = DanishNorwegian},
    {.code = "de", .name = "German"},
    {.code = "es", .name = "Spanish", .spellings = Spanish, .trema = true},
    {.code = "fr", .name = "French", .trema = true},
    {.code = "id", .name = "Indonesian"},
    {.code = "it", .name = "Italian", .trema = true},
    {.code = "nb", .name = "Norwegian", .spellings = DanishNorwegian},
    {.code = "nl", .name = "Dutch", .trema = true},
    {.code = "no", .name = "Norwegian", .spellings = DanishNorwegian},
    {.code = "pl", .name = "Polish"},
    {.code = "pt", .name = "Portuguese", .trema = true},
    {.code = "sv", .name = "Swedish", .spellings = Swedish},
};

constexpr char32_t MiddleDot = 0xB7;

// The capital of a Latin-1 letter, for finding it among a language's spellings.
char32_t Latin1Capital(char32_t c)
{
    return c >= 0xE0 && c <= 0xFE && c != 0xF7 ? c - 0x20 : c;
}

const Spelling* SpellingOf(std::span<const Spelling> spellings, char32_t capital)
{
    for (const Spelling& spelling : spellings)
        if (spelling.capital == capital) return &spelling;
    return nullptr;
}

bool IsL(std::optional<char32_t> c)
{
    return c == U'l' || c == U'L';
}

}  // namespace

const Folding& PlainFolding()
{
    return Plain;
}

const Folding* FoldingOf(std::string_view code)
{
    for (const Folding& language : Languages)
        if (language.code == code) return &language;
    return nullptr;
}

std::string FoldingCodes()
{
    std::string codes;
    for (const Folding& language : Languages) {
        if (!codes.empty()) codes += ", ";
        codes += language.code;
    }
    return codes;
}

FoldResult FoldWord(std::string_view word, bool utf8, const Folding& folding, std::string& folded)
{
    folded.clear();
    std::optional<char32_t> previous;
    for (std::size_t position = 0; position < word.size();) {
        const auto c = NextCharacter(word, position, utf8);
        if (!c) return {};
        if (*c >= 'a' && *c <= 'z') {
            folded += static_cast<char>(*c - 'a' + 'A');
        } else if (*c >= 'A' && *c <= 'Z') {
            folded += static_cast<char>(*c);
        } else if (*c == MiddleDot && folding.dottedL && IsL(previous) && position < word.size()) {
            std::size_t next = position;
            if (!IsL(NextCharacter(word, next, utf8))) return {};
        } else if (const Spelling* spelling = SpellingOf(folding.spellings, Latin1Capital(*c))) {
            if (spelling->letters.empty()) return {false, spelling->capital};
            folded += spelling->letters;
        } else if (const Spelling* trema = folding.trema ? SpellingOf(Trema, Latin1Capital(*c)) : nullptr) {
            folded += trema->letters;
        } else if (*c >= TableStart && *c - TableStart < Table.size()) {
            const char code = Table[*c - TableStart];
            if (code == '-') return {};
            if (code >= 'A' && code <= 'Z')
                folded += code;
            else
                folded += TwoLetters(code);
        } else {
            return {};
        }
        previous = c;
    }
    return {true, 0};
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
