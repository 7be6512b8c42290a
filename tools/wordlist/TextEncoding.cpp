// UTF-8 checks and Windows-1252 conversions through the code page's one table.
#include "tools/wordlist/TextEncoding.h"

#include <algorithm>
#include <array>

namespace tarvolin {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        // É, 0xC9, becomes C3 89: its top bits give 3, its low six bits 9.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // 0x20AC becomes E2 82 AC. Three bytes are enough for CodePointOf's results, which stay
        // below U+10000.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t CodePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : byte;
}

std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t& position)
{
    // `position` must be inside `bytes`. It moves only on success, so a caller that gets nothing
    // has to stop or it would meet the same byte forever.
    const auto lead = static_cast<unsigned char>(bytes[position]);
    int trailing = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3, c = lead & 0x07, smallest = 0x10000;
    } else {
        // These are continuation bytes without a lead, C0 and C1, which could only start overlong
        // forms, and F5 and up, which lie beyond U+10FFFF.
        return std::nullopt;
    }
    // The bytes left include the lead, so a three-byte character with two left fails here, before
    // the loop could read past the end.
    if (bytes.size() - position <= static_cast<std::size_t>(trailing)) return std::nullopt;
    for (int i = 1; i <= trailing; ++i) {
        const auto next = static_cast<unsigned char>(bytes[position + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // `smallest` catches overlong forms the lead lets through: E0 80 80 decodes to 0, below 0x800.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    position += trailing + 1;
    return c;
}

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t position = 0; position < bytes.size();) {
        // Most words are ASCII; only the rest needs decoding.
        if (static_cast<unsigned char>(bytes[position]) < 0x80)
            ++position;
        else if (!NextCodePoint(bytes, position))
            return false;
    }
    return true;
}

namespace {

// How many bytes a character starting with `lead` takes; 1 for a byte that starts none,
// so that IsUtf8 judges it alone.
std::size_t SequenceLength(unsigned char lead)
{
    // The ranges must match the leads NextCodePoint accepts, or Utf8Check would wait for the wrong
    // number of bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

}  // namespace

std::string_view WholeUtf8Characters(std::string_view bytes)
{
    // A character is at most four bytes: its start is among the last three, or it is whole.
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        // For a text ending in E2 82, `back` is 2 at the lead and the length 3, so both bytes are
        // dropped; C3 A9 needs just its two and stays.
        return SequenceLength(byte) > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    // Reached when the text is empty or its last bytes, up to three, are all continuation bytes.
    return bytes;
}

void Utf8Check::Add(std::string_view piece)
{
    // One bad piece settles the answer for good, whatever follows.
    if (!wellFormed_) return;
    if (!cut_.empty()) {
        // cut_ holds an unfinished character, so at least one byte is missing: after E2 82 it is 3
        // - 2 = 1.
        const std::size_t missing = SequenceLength(static_cast<unsigned char>(cut_.front())) - cut_.size();
        const std::size_t taken = std::min(missing, piece.size());
        cut_.append(piece.substr(0, taken));
        piece.remove_prefix(taken);
        // The piece was used up without completing the character, which keeps waiting in cut_.
        if (taken < missing) return;
        wellFormed_ = IsUtf8(cut_);
        cut_.clear();
        if (!wellFormed_) return;
    }
    const std::string_view whole = WholeUtf8Characters(piece);
    wellFormed_ = IsUtf8(whole);
    // At most three bytes remain here, and none when the piece ends on a whole character.
    cut_.assign(piece.substr(whole.size()));
}

std::string Utf8FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(text, CodePointOf(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<std::string> Windows1252FromUtf8(std::string_view text)
{
    std::string bytes;
    for (std::size_t position = 0; position < text.size();) {
        const auto c = NextCodePoint(text, position);
        if (!c) return std::nullopt;
        bool found = false;
        // Searching through CodePointOf keeps both directions on one table: U+0153 is found at
        // 0x9C, while U+0080 is not found, as byte 0x80 stands for U+20AC.
        for (unsigned byte = 0; byte < 256 && !found; ++byte) {
            if (CodePointOf(static_cast<unsigned char>(byte)) == *c) {
                bytes += static_cast<char>(byte);
                found = true;
            }
        }
        if (!found) return std::nullopt;
    }
    return bytes;
}

}  // namespace tarvolin
