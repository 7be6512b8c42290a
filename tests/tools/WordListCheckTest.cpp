// The word-list checker: the findings each kind of list gives, as the game reads it.
#include "tools/wordlist/WordListCheck.h"

#include "OneByteSource.h"
#include "tests/tools/CaseName.h"
#include "tests/tools/WordListSupport.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

using Lines = std::vector<std::string>;

// The list holds the bytes as the game's file has them, so an accented letter is one Windows-1252
// byte, while the findings are expected in UTF-8.
struct CheckCase {
    const char* what;
    std::string list;
    Lines findings;  // "LINE error|warning: TEXT"
};
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.what; }

Lines Shown(const std::vector<ListFinding>& findings)
{
    Lines shown;
    for (const ListFinding& f : findings)
        shown.push_back(std::to_string(f.line) + (f.kind == ListFinding::Kind::Error ? " error: " : " warning: ") +
                        f.text);
    return shown;
}

using testing::OneByteSource;

class CheckList : public ::testing::TestWithParam<CheckCase> {};

// Runs each list through CheckWordList in one piece and then through a ListChecker fed a byte at a
// time. The findings must be the same, so a CR LF or a word split between two reads may not change
// what is reported.
TEST_P(CheckList, ReportsTheseFindingsWhateverTheReadsAreCutInto)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(Shown(CheckWordList(c.list)), c.findings) << c.what;

    std::vector<ListFinding> findings;
    ListChecker checker([&](const ListFinding& finding) { findings.push_back(finding); });
    OneByteSource counted(c.list), checked(c.list);
    checker.CountLines(counted);
    checker.Check(checked);
    EXPECT_EQ(Shown(findings), c.findings) << c.what << ", read a byte at a time";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckList,
    ::testing::Values(
        CheckCase{"a good list", "Pets\r\nHWL\r\n2\r\nCAT\r\nDOG\r\n", {}},
        CheckCase{"the count is read as the game reads it", "Pets\r\nHWL\r\n  $2\r\nCAT\r\nDOG\r\n", {}},
        CheckCase{"a last line without an end plays fine", "Pets\r\nHWL\r\n1\r\nCAT", {}},
        CheckCase{"text after Ctrl+Z is never read", "Pets\r\nHWL\r\n1\r\nCAT\r\n\x1aGARBAGE\n", {}},
        CheckCase{"a lower-case tag", "Pets\r\nhwl\r\n1\r\nCAT\r\n", {"2 error: the tag line is 'hwl', not 'HWL'"}},
        CheckCase{"a count that is no integer text", "Pets\r\nHWL\r\n2 \r\nCAT\r\nDOG\r\n",
                  {"3 error: '2 ' is not a valid integer value"}},
        CheckCase{"a count above the word lines", "Pets\r\nHWL\r\n3\r\nCAT\r\nDOG\r\n",
                  {"3 error: the count is 3 but 2 word lines follow"}},
        CheckCase{"a count below the word lines", "Pets\r\nHWL\r\n1\r\nCAT\r\nDOG\r\n",
                  {"3 error: the count is 1 but 2 word lines follow"}},
        CheckCase{"a file too short for its header", "Pets\r\n",
                  {"2 error: the tag line is '', not 'HWL'", "3 error: '' is not a valid integer value"}},
        CheckCase{"words that cannot be won",
                  "Pets\r\nHWL\r\n3\r\nICE CREAM\r\n\r\nCAF\xC9\r\n",
                  {"4 error: 'ICE CREAM' cannot be won: only the letters A to Z can be guessed",
                   "5 error: an empty word, which can only be lost",
                   "6 error: 'CAF\xC3\x89' cannot be won: only the letters A to Z can be guessed"}},
        CheckCase{"a word the game would play cut", "Pets\r\nHWL\r\n2\r\nABCDEFGHIJKLMNOPQR\r\nABCDEFGHIJKLMNOPQRS\r\n",
                  {"5 error: 'ABCDEFGHIJKLMNOPQRS' has 19 characters; the game plays only the first 18"}},
        CheckCase{"lower case and repeats only warn, also when both", "Pets\r\nHWL\r\n3\r\ncat\r\nCAT\r\nCat\r\n",
                  {"4 warning: 'cat' is not in upper case; the game plays it as 'CAT'",
                   "5 warning: 'CAT' repeats line 4",
                   "6 warning: 'Cat' is not in upper case; the game plays it as 'CAT'",
                   "6 warning: 'CAT' repeats line 4"}},
        CheckCase{"a word on the lines after it gets every finding again, an empty line between or not",
                  "Pets\r\nHWL\r\n7\r\ncat\r\ncat\r\n\r\ncat\r\nCAT\r\nC-T\r\nC-T\r\n",
                  {"4 warning: 'cat' is not in upper case; the game plays it as 'CAT'",
                   "5 warning: 'cat' is not in upper case; the game plays it as 'CAT'",
                   "5 warning: 'CAT' repeats line 4",
                   "6 error: an empty word, which can only be lost",
                   "7 warning: 'cat' is not in upper case; the game plays it as 'CAT'",
                   "7 warning: 'CAT' repeats line 4",
                   "8 warning: 'CAT' repeats line 4",
                   "9 error: 'C-T' cannot be won: only the letters A to Z can be guessed",
                   "10 error: 'C-T' cannot be won: only the letters A to Z can be guessed",
                   "10 warning: 'C-T' repeats line 9"}},
        CheckCase{"a carriage return alone ends a line for the game", "Pets\r\nHWL\r1\r\nCAT\r\n",
                  {"2 error: the line ends in a carriage return alone"}},
        CheckCase{"a carriage return before Ctrl+Z or the end stands alone", "Pets\r\nHWL\r\n2\r\nCAT\r\x1a\nDOG\r",
                  {"3 error: the count is 2 but 1 word lines follow", "4 error: the line ends in a carriage return alone"}},
        CheckCase{"LF line ends leave the game one long first line", "Pets\nHWL\n1\nCAT\n",
                  {"1 error: a line feed without a carriage return; the game reads it as part of the line",
                   "2 error: the tag line is '', not 'HWL'", "3 error: '' is not a valid integer value"}},
        CheckCase{"a stray line feed inside a word is shown spelled out", "Pets\r\nHWL\r\n1\r\nC\nAT\r\n",
                  {"4 error: a line feed without a carriage return; the game reads it as part of the line",
                   "4 error: 'C\\x0AAT' cannot be won: only the letters A to Z can be guessed"}},
        CheckCase{"every line with a stray line feed is reported, once each", "Pets\r\nHWL\r\n2\r\nC\nA\nT\r\nD\nOG\r\n",
                  {"4 error: a line feed without a carriage return; the game reads it as part of the line",
                   "4 error: 'C\\x0AA\\x0AT' cannot be won: only the letters A to Z can be guessed",
                   "5 error: a line feed without a carriage return; the game reads it as part of the line",
                   "5 error: 'D\\x0AOG' cannot be won: only the letters A to Z can be guessed"}}),
    testing::NamedByWhat());

TEST(CheckWordList, ALineIsCheckedAsTheGameCutsItWhenItReadsIt)
{
    // The word is four letters longer than the line limit, and the finding must give the limit as
    // its length, not the limit plus four.
    const std::string cut(DefaultLineLimit, 'A');
    const auto findings = CheckWordList("Long\r\nHWL\r\n1\r\n" + cut + "AAAA\r\n");
    // One finding also shows that the four letters cut off do not count as a second word line,
    // which would contradict the count of 1. Stopping here keeps findings[0] from being read out
    // of an empty vector.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].text, "'" + cut + "' has " + std::to_string(cut.size()) + " characters; the game plays only the first 18");
}

}  // namespace
}  // namespace tarvolin
