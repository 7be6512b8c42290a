// The maker's skip reports as they are written: each once, a long line quoted by its start.
#include "tools/wordlist/Reports.h"

#include "tests/tools/CaseName.h"
#include "tests/tools/WordListSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tarvolin {
namespace {

// What the reports written to a stream of their own come to.
std::string Written(const std::function<void(std::FILE*)>& write)
{
    // open_memstream reports the buffer's address and length back through these two variables, and
    // the buffer is the caller's to free.
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&bytes, &size);
    write(out);
    // Closing flushes the stream and brings bytes and size up to date, so the copy has to come
    // after it and before the free.
    std::fclose(out);
    std::string written(bytes, size);
    std::free(bytes);
    return written;
}

struct QuoteCase {
    const char* what;
    std::size_t fileNameBytes;
    std::size_t lineBytes;  // of letters, with spaces around them that are not counted
    const char* reason;
};
void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.what; }

class SkipReport : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(SkipReport, StartsOnceAndQuotesTheLineWholeUpToTheBoundAndCutBeyondIt)
{
    const QuoteCase& c = GetParam();
    // The length includes ".txt": 8 gives "ffff.txt". Below 4 the unsigned subtraction would wrap
    // to a huge count.
    const std::string file = std::string(c.fileNameBytes - 4, 'f') + ".txt";
    const std::string letters(c.lineBytes, 'x');
    const MadeWordList made = MakeWordList("Long", {{file, "cat\n  " + letters + "\t\r\n"}});
    ASSERT_EQ(made.skipped.size(), 1u);
    const std::string written = Written([&](std::FILE* out) { ReportSkipped(out, made.skipped[0]); });

    const bool cut = c.lineBytes > HeldLineBytes;
    // substr stops at the end of a shorter line, so 63 letters are expected whole, while 65 give
    // 64 letters, the closing quote and then the mark.
    const std::string expected = file + ":2: skipped '" + letters.substr(0, HeldLineBytes) + "'" +
                                 (cut ? std::string(CutMark) : "") + ": " + c.reason + "\n";
    std::size_t starts = 0;
    for (auto at = written.find(": skipped '"); at != std::string::npos; at = written.find(": skipped '", at + 1)) ++starts;
    EXPECT_EQ(starts, 1u);
    // The reports of a long line are large: compared whole, but shown by their start and end.
    EXPECT_EQ(written.substr(0, file.size() + 100), expected.substr(0, file.size() + 100));
    // The min keeps the subtraction from wrapping when fewer than 100 bytes were written.
    EXPECT_EQ(written.substr(written.size() - std::min<std::size_t>(written.size(), 100)),
              expected.substr(expected.size() - std::min<std::size_t>(expected.size(), 100)));
    EXPECT_TRUE(written == expected) << written.size() << " bytes written, " << expected.size() << " expected";
}

// The bound is 64 bytes. Thirteen bytes stand between file name and letters, so a 470-byte name
// puts the letters at offsets 483 to 546, and a 433-byte name puts the mark at 511 to 513. Both
// straddle offset 512; a change to the report's fixed text moves them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipReport,
    ::testing::Values(
        QuoteCase{"one byte below the bound", 8, HeldLineBytes - 1, "has 63 letters; the game plays only the first 18"},
        QuoteCase{"at the bound", 8, HeldLineBytes, "has 64 letters; the game plays only the first 18"},
        QuoteCase{"one byte above the bound", 8, HeldLineBytes + 1, "is 65 bytes long, too long to be a word"},
        QuoteCase{"far above the bound", 8, 1 << 20, "is 1048576 bytes long, too long to be a word"},
        QuoteCase{"at the bound with the quote across the end of the report buffer", 470, HeldLineBytes,
                  "has 64 letters; the game plays only the first 18"},
        QuoteCase{"above the bound with the mark across the end of the report buffer", 433, HeldLineBytes + 1,
                  "is 65 bytes long, too long to be a word"},
        QuoteCase{"above the bound with a file name longer than the report buffer", 600, 100,
                  "is 100 bytes long, too long to be a word"}),
    testing::NamedByWhat());

TEST(SkipReport, CutsAUtf8LineBeforeTheCharacterTheBoundFallsIn)
{
    // 63 letters, then an "é" whose second byte lies past the bound.
    const std::string line = std::string(HeldLineBytes - 1, 'e') + "\xC3\xA9" + "abc";
    const MadeWordList made = MakeWordList("Long", {{"in.txt", line + "\n"}});
    ASSERT_EQ(made.skipped.size(), 1u);
    // The reason counts the whole line, 63 + 2 + 3 = 68 bytes, while the quote stops at 63, since
    // a 64th byte would be half a character.
    EXPECT_EQ(Written([&](std::FILE* out) { ReportSkipped(out, made.skipped[0]); }),
              "in.txt:1: skipped '" + std::string(HeldLineBytes - 1, 'e') + "'...: is 68 bytes long, too long to be a word\n");
}

}  // namespace
}  // namespace tarvolin
