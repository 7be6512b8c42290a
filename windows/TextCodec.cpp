// Conversions between the game's 8-bit text and Qt strings.
//
// Windows-1252 is one fixed table, so it is converted here rather than through
// QStringDecoder, which would load ICU and its data (about a megabyte) for this one code page.
// The results are those of ICU's windows-1252 converter, character for character.
#include "windows/TextCodec.h"

#include <QFile>
#include <array>
#include <cstdint>

namespace tarvolin {
namespace {

// Bytes 0x80..0x9F; the five the code page leaves undefined stand for the C1 controls of the
// same value, as in Latin-1, which also gives every other byte.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> MakeCodePage()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
    return table;
}

constexpr std::array<char16_t, 256> CodePage = MakeCodePage();

// What a character the code page lacks becomes: ICU's substitute byte.
constexpr char Substitute = 0x1A;

// Unicode's default-ignorable characters that have no byte: ICU drops them, where any other
// missing character becomes the substitute.
bool IsIgnorable(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range Ignorable[] = {
        {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},
        {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF}};
    for (const Range& range : Ignorable)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

void AppendEncoded(std::string& bytes, char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
        bytes += static_cast<char>(c);
        return;
    }
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == c) {
            bytes += static_cast<char>(0x80 + i);
            return;
        }
    if (!IsIgnorable(c)) bytes += Substitute;
}

}  // namespace

QString ToDisplay(const std::string& bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = QChar(CodePage[static_cast<unsigned char>(byte)]);
    return text;
}

std::string FromDisplay(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (!unit.isSurrogate()) {
            AppendEncoded(bytes, unit.unicode());
        } else if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            AppendEncoded(bytes, QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else if (unit.isLowSurrogate() || i + 1 < text.size()) {
            bytes += Substitute;
        }
        // A high surrogate at the very end waits for its pair, which never comes: nothing.
    }
    return bytes;
}

std::string PathFromDisplay(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace tarvolin
