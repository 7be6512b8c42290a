// The word-list maker: which lines plain word files give, and which words are left out.
#include "tools/wordlist/WordListMaker.h"

#include "tests/tools/CaseName.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

using Lines = std::vector<std::string>;

struct MakeCase {
    const char* what;
    std::string input;
    Lines words;            // the lines after name, "HWL" and the count
    Lines skippedReasons;   // "LINE WORD: REASON" for each word left out
};
void PrintTo(const MakeCase& c, std::ostream* out) { *out << c.what; }

Lines Reasons(const MadeWordList& made)
{
    Lines reasons;
    for (const SkippedWord& s : made.skipped)
        reasons.push_back(std::to_string(s.line) + " " + s.word + ": " + s.reason);
    return reasons;
}

class MakeFromOneFile : public ::testing::TestWithParam<MakeCase> {};

TEST_P(MakeFromOneFile, GivesTheseWordsAndSkipsTheseLines)
{
    const MakeCase& c = GetParam();
    const MadeWordList made = MakeWordList("Pets", {{"in.txt", c.input}});
    Lines expected = {"Pets", "HWL", std::to_string(c.words.size())};
    expected.insert(expected.end(), c.words.begin(), c.words.end());
    EXPECT_EQ(made.lines, expected) << c.what;
    EXPECT_EQ(Reasons(made), c.skippedReasons) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeFromOneFile,
    ::testing::Values(
        MakeCase{"LF ends, upper-cased, order kept", "dog\ncat\nHamster\n", {"DOG", "CAT", "HAMSTER"}, {}},
        MakeCase{"CR LF, CR alone and a last line without an end", "ant\r\nbee\rcow", {"ANT", "BEE", "COW"}, {}},
        MakeCase{"a CR LF is one line end when words are reported by line", "cat\r\nx-ray\r\ndog\r\nr2d2\r\n",
                 {"CAT", "DOG"},
                 {"2 x-ray: holds a character other than the letters A to Z",
                  "4 r2d2: holds a character other than the letters A to Z"}},
        MakeCase{"blank lines, spaces, tabs and comments are not words",
                 "# pets\n\n  cat \t\n   \n\t# indented comment\ndog\r\n\r\n", {"CAT", "DOG"}, {}},
        MakeCase{"a repeat in any case is kept once", "cat\nCAT\nCat\n", {"CAT"},
                 {"2 CAT: repeats in.txt:1", "3 Cat: repeats in.txt:1"}},
        MakeCase{"only A to Z can be guessed", "ice cream\nit's\nr2d2\nx-ray\nok\n", {"OK"},
                 {"1 ice cream: holds a character other than the letters A to Z",
                  "2 it's: holds a character other than the letters A to Z",
                  "3 r2d2: holds a character other than the letters A to Z",
                  "4 x-ray: holds a character other than the letters A to Z"}},
        MakeCase{"18 letters are kept, 19 skipped rather than cut",
                 "abcdefghijklmnopqr\nabcdefghijklmnopqrs\n", {"ABCDEFGHIJKLMNOPQR"},
                 {"2 abcdefghijklmnopqrs: has 19 letters; the game plays only the first 18"}},
        MakeCase{"a UTF-8 accented word is skipped and reported as written", "caf\xC3\xA9\ntea\n", {"TEA"},
                 {"1 caf\xC3\xA9: holds a character other than the letters A to Z"}},
        MakeCase{"a UTF-8 byte-order mark is not part of the first word", "\xEF\xBB\xBFzebra\n", {"ZEBRA"}, {}},
        MakeCase{"Windows-1252 is recognised and reported in UTF-8", "na\xEFve\nstra\xDF" "e\nyak\n", {"YAK"},
                 {"1 na\xC3\xAFve: holds a character other than the letters A to Z",
                  "2 stra\xC3\x9F" "e: holds a character other than the letters A to Z"}},
        MakeCase{"a file without words gives an empty list", "# nothing yet\n\n", {}, {}}),
    testing::NamedByWhat());

TEST(MakeWordList, EachFileHasItsOwnEncodingAndRepeatsAcrossFilesAreNamed)
{
    const MadeWordList made = MakeWordList("Mixed", {{"a.txt", "\xC3\xA9t\xC3\xA9\nowl\n"}, {"b.txt", "\xE9t\xE9\nOWL\nemu\n"}});
    EXPECT_EQ(made.lines, (Lines{"Mixed", "HWL", "2", "OWL", "EMU"}));
    EXPECT_EQ(Reasons(made), (Lines{"1 \xC3\xA9t\xC3\xA9: holds a character other than the letters A to Z",
                                    "1 \xC3\xA9t\xC3\xA9: holds a character other than the letters A to Z",
                                    "2 OWL: repeats a.txt:2"}));
    EXPECT_EQ(made.skipped[1].file, "b.txt");
}

}  // namespace
}  // namespace tarvolin
