// The Windows-1252 table against Qt's own windows-1252 converter: every byte one way, every
// character the other, and the surrogates a typed text can hold.
#include "windows/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

std::string Reference(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return QByteArray(encoder.encode(text)).toStdString();
}

TEST(TextCodec, EveryByteShowsAsTheCodePageCharacter)
{
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString expected = decoder.decode(QByteArray::fromStdString(all));
    EXPECT_EQ(ToDisplay(all), expected);
    EXPECT_EQ(ToDisplay("\x80 \x81 \x9f").toStdU32String(), U"\u20AC \u0081 \u0178");
}

TEST(TextCodec, ShownTextComesBackByteForByte)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(FromDisplay(ToDisplay(all)), all);
}

TEST(TextCodec, EveryCharacterIsStoredAsTheCodePageStoresIt)
{
    // Block by block over all of Unicode: each character gives one byte, the substitute Ctrl+Z
    // or, for the default-ignorable ones, nothing, so equal blocks mean equal characters.
    for (char32_t first = 0; first <= 0x10FFFF; first += 0x1000) {
        QString block;
        for (char32_t c = first; c < first + 0x1000; ++c)
            if (c < 0xD800 || c > 0xDFFF) block += QString::fromUcs4(&c, 1);
        ASSERT_EQ(FromDisplay(block), Reference(block)) << "block from U+" << std::hex << static_cast<unsigned>(first);
    }
}

TEST(TextCodec, UnpairedSurrogatesAreStoredAsTheCodePageStoresThem)
{
    const QChar high(0xD83D), low(0xDE00);
    const QString cases[] = {
        QString(high),                              // waits for its pair at the end: nothing
        QString(low),                               // alone: the substitute
        QString(high) + QLatin1Char('a'),           // broken pair, then a letter
        QString(high) + QString(high) + QString(low),
        QString(low) + QString(high) + QString(low) + QLatin1Char('b'),
    };
    for (const QString& text : cases) EXPECT_EQ(FromDisplay(text), Reference(text)) << text.size();
}

}  // namespace
}  // namespace tarvolin
