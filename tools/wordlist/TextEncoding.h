// The two encodings a plain word file may use, UTF-8 and Windows-1252, and the
// conversions between them that the word-list maker needs for names, messages and folding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin {

// The character a Windows-1252 byte stands for.
char32_t CodePointOf(unsigned char byte);

// Decodes the UTF-8 character at `position` and moves past it; nothing for ill-formed
// bytes (overlong forms, surrogates and values above U+10FFFF included).
std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t& position);

// True when the bytes are well-formed UTF-8 (ASCII included).
bool IsUtf8(std::string_view bytes);

// The bytes without a character that their end cuts short: the first bytes of UTF-8
// text may stop inside a character. Ill-formed bytes are left for IsUtf8 to find.
std::string_view WholeUtf8Characters(std::string_view bytes);

// Tells whether bytes handed over in pieces are UTF-8, holding no more than the few
// bytes of a character that one piece cuts, however long the text.
class Utf8Check {
public:
    void Add(std::string_view piece);
    // True when everything added is well-formed UTF-8, its last character whole.
    bool Whole() const { return wellFormed_ && cut_.empty(); }

private:
    bool wellFormed_ = true;
    std::string cut_;  // the start of a character the last piece cut short
};

// Appends the character, below U+10000, to `text` in UTF-8.
void AppendUtf8(std::string& text, char32_t c);

// The same text in UTF-8. The five codes Windows-1252 leaves unassigned keep their
// own value as a code point, so no byte is lost.
std::string Utf8FromWindows1252(std::string_view bytes);

// The same text in Windows-1252, or nothing when the text is not UTF-8 or holds a
// character the code page lacks.
std::optional<std::string> Windows1252FromUtf8(std::string_view text);

}  // namespace tarvolin
