// The encodings of plain word files: telling UTF-8 from Windows-1252, and converting names.
#include "tools/wordlist/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin {
namespace {

TEST(TextEncoding, OnlyWellFormedUtf8CountsAsUtf8)
{
    EXPECT_TRUE(IsUtf8("plain"));
    // Sequences of two, three and four bytes, with ASCII between them.
    EXPECT_TRUE(IsUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsUtf8("\xE9t\xE9"));          // Windows-1252 "été"
    EXPECT_FALSE(IsUtf8("\xC0\xAF"));           // an overlong "/"
    EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));       // a surrogate
    EXPECT_FALSE(IsUtf8("\xC3"));               // cut short
}

// A Utf8Check has to carry an unfinished character from one piece to the next; IsUtf8 on the uncut
// text gives the expected answer.
TEST(TextEncoding, Utf8HandedOverInPiecesIsJudgedAsWholeWhereverThePiecesAreCut)
{
    const std::vector<std::string> texts = {
        "plain", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xE9t\xE9", "\xC0\xAF", "\xED\xA0\x80",
        "\xC3", "ab\xF0\x9F\x98", "\xE2\x82\xAC\x80", "\xC3\n\xA9", "\x80" "abc", "",
    };
    for (const std::string& text : texts) {
        // Both cuts may fall at either end or together, so empty pieces are tried too: "plain"
        // alone is cut in 21 ways.
        for (std::size_t first = 0; first <= text.size(); ++first) {
            for (std::size_t second = first; second <= text.size(); ++second) {
                Utf8Check check;
                check.Add(std::string_view(text).substr(0, first));
                check.Add(std::string_view(text).substr(first, second - first));
                check.Add(std::string_view(text).substr(second));
                // A character still open after the last piece makes the text not whole, as with
                // "\xC3".
                EXPECT_EQ(check.Whole(), IsUtf8(text)) << "cut at " << first << " and " << second;
            }
        }
    }
    // An unfinished last character is dropped entirely, a finished one kept, and nothing remains
    // when the text is just a beginning.
    EXPECT_EQ(WholeUtf8Characters("ab\xE2\x82"), "ab");
    EXPECT_EQ(WholeUtf8Characters("ab\xE2\x82\xAC"), "ab\xE2\x82\xAC");
    EXPECT_EQ(WholeUtf8Characters("\xF0\x9F\x98"), "");
}

TEST(TextEncoding, Windows1252RoundTripsThroughUtf8IncludingTheHighControls)
{
    // 0x80 and 0x9F stand for U+20AC and U+0178 in the code page; 0x81 has no character there and
    // becomes the control U+0081.
    EXPECT_EQ(Utf8FromWindows1252("\x80 \x9F \xE9 \x81"), "\xE2\x82\xAC \xC5\xB8 \xC3\xA9 \xC2\x81");
    EXPECT_EQ(Windows1252FromUtf8("\xE2\x82\xAC \xC5\xB8 \xC3\xA9"), "\x80 \x9F \xE9");
    EXPECT_EQ(Windows1252FromUtf8("\xE2\x86\x92"), std::nullopt);  // an arrow the code page lacks
    EXPECT_EQ(Windows1252FromUtf8("\xE9"), std::nullopt);          // not UTF-8 at all
}

}  // namespace
}  // namespace tarvolin
