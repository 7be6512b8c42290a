// The shared helpers: line reading, integer text, I/O error texts, the report rule, the draw.
#include "files/Errors.h"
#include "files/IntegerText.h"
#include "files/LineReader.h"
#include "files/TextFile.h"
#include "game/BoundedString.h"
#include "game/Random.h"
#include "ErrorReportText.h"
#include "TempFolder.h"
#include "FormattedLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace tarvolin {
namespace {

using testing::ErrorReportText;

// Calls ReadLine exactly count times and never asks whether the text has ended, so a caller can
// request more lines than the bytes hold and see what a read past the end gives.
std::vector<std::string> ReadLines(const std::string& bytes, int count, std::size_t bufferSize = 64 * 1024)
{
    StringSource source(bytes);
    LineReader reader(source, bufferSize);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
    return lines;
}

// The size of lines also sets how many reads are made, so a trailing "" in a row stands for a read
// past the end of the text.
struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(LineReaderTest, SplitsLinesAsTheGameStoresThem)
{
    // CR ends a line and takes one directly following LF with it; any other LF is text. So
    // "a\r\n\nb\r\n" gives "a", then "\nb": the first LF belongs to the CR, the second starts the
    // next line.
    const std::vector<LineCase> cases = {
        {"crlf", "one\r\ntwo\r\n", {"one", "two", "", ""}},
        {"bare cr", "one\rtwo", {"one", "two", ""}},
        {"bare lf is a character", "one\ntwo\r\nthree", {"one\ntwo", "three", ""}},
        {"ctrl-z ends line and file", "one\x1atwo\r\n", {"one", "", ""}},
        {"ctrl-z after a line", "one\r\n\x1a" "two\r\n", {"one", "", ""}},
        {"cr cr gives an empty line", "a\r\rb", {"a", "", "b"}},
        {"lf after cr only once", "a\r\n\nb\r\n", {"a", "\nb", ""}},
        {"empty file", "", {"", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadLines(c.bytes, static_cast<int>(c.lines.size())), c.lines) << c.name;
        // The same with a buffer of one byte, so every boundary falls between reads.
        EXPECT_EQ(ReadLines(c.bytes, static_cast<int>(c.lines.size()), 1), c.lines) << c.name << " (1-byte buffer)";
    }
}

TEST(LineReaderTest, ReadsALineUpToTheLimitWholeAcrossBuffers)
{
    const std::string longLine(DefaultLineLimit, 'x');
    // The nine bytes of the first line shift the long one off the start of a buffer, so it begins
    // and ends in the middle of one.
    StringSource source("skip me\r\n" + longLine + "\r\nlast");
    LineReader reader(source, 4096);
    reader.SkipLine();
    EXPECT_EQ(reader.ReadLine(), longLine);
    EXPECT_EQ(reader.ReadLine(), "last");
}

TEST(LineReaderTest, KeepsLinesOf65536BytesWholeAndCutsLongerOnes)
{
    // The lengths lie one below, at and one above the limit, then far beyond it.
    for (const std::size_t length : {65535u, 65536u, 65537u, 200000u}) {
        StringSource source(std::string(length, 'x') + "\r\nnext");
        LineReader reader(source);
        EXPECT_EQ(reader.ReadLine().size(), std::min<std::size_t>(length, 65536)) << length;
        // The bytes cut from a long line must be consumed too. At 65537 one 'x' is left over, and
        // it would come back here as a line of its own if it were not dropped.
        EXPECT_EQ(reader.ReadLine(), "next") << length;
    }
}

// A source that hands out its bytes a few at a time and counts what it was asked for.
class CountingSource : public ByteSource {
public:
    explicit CountingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override
    {
        // Counted before the bytes are, so the call that returns 0 at the end of the text counts
        // as a read too.
        ++reads;
        // position_ never passes the size, so the unsigned subtraction cannot wrap. With all bytes
        // handed out it gives 0, which tells the reader that the source has ended.
        const std::size_t count = std::min(size, bytes_.size() - position_);
        std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += count;
        delivered += count;
        return count;
    }
    int reads = 0;
    std::size_t delivered = 0;

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

TEST(LineReaderTest, SkippingManyLinesLandsWhereSkippingOneByOneDoes)
{
    // The texts mix CR, CR LF, CR CR LF, a lone LF, Ctrl+Z and no ending at all. None holds more
    // than five lines, so the largest skip, 6, runs past the end of each.
    const std::vector<std::string> texts = {
        "a\r\nb\r\nc\r\nd", "a\rb\r\n\nc\r\r\nd\r", "one\r\ntwo\x1athree\r\nfour", "\r\n\r\n\r\n",
        "x\ny\r\nz", "\x1a", "", "long line here\r\nshort\r\n",
    };
    for (const auto& text : texts) {
        // The small sizes move the buffer boundary through the text, so that it falls inside a CR
        // LF pair as well as beside it.
        for (std::size_t bufferSize : {1, 2, 3, 5, 4096}) {
            for (std::uint64_t skip = 0; skip < 7; ++skip) {
                StringSource one(text), many(text);
                LineReader byOne(one, bufferSize), byMany(many, bufferSize);
                for (std::uint64_t i = 0; i < skip; ++i) byOne.SkipLine();
                byMany.SkipLines(skip);
                EXPECT_EQ(byMany.ReadLine(), byOne.ReadLine()) << ::testing::PrintToString(text) << " buffer " << bufferSize << " skip " << skip;
                // A second read shows that both readers also agree on what follows, not just on
                // the line they landed on.
                EXPECT_EQ(byMany.ReadLine(), byOne.ReadLine()) << ::testing::PrintToString(text) << " buffer " << bufferSize << " skip " << skip;
            }
        }
    }
}

TEST(LineReaderTest, SkippingThousandsOfLinesAcrossBlocksAndBuffersLandsWhereOneByOneDoes)
{
    // Lines of 0 to 40 bytes with every kind of ending, enough to span many blocks of the skip.
    std::string text;
    // The fixed seed repeats the text from run to run, so a failure can be reproduced.
    std::uint32_t seed = 7;
    // The state wraps at 32 bits by unsigned overflow. Dividing by 65536 keeps the upper half,
    // because the low bits of such a generator repeat after short periods; the result lies in 0 to
    // bound - 1.
    const auto next = [&seed](std::uint32_t bound) { return (seed = seed * 1103515245u + 12345u) / 65536u % bound; };
    for (int line = 0; line < 3000; ++line) {
        text += std::string(next(41), static_cast<char>('a' + next(26)));
        // "\n" ends no line and "\r\r\n" ends two, so the four endings average one line each and
        // the text has about 3000 lines.
        const char* endings[] = {"\r", "\r\n", "\n", "\r\r\n"};
        text += endings[next(4)];
    }
    // substr throws if the text is shorter than 50000 bytes. 3000 passes average about 22 bytes
    // each, some 65000 in all, so the Ctrl+Z falls roughly three quarters of the way in.
    const std::string withCtrlZ = text.substr(0, 50000) + "\x1a" + text.substr(50000);
    // Nothing but line ends: every byte of a block counts.
    const std::string emptyLines = std::string(10000, '\r') + "last";
    // The cast gives the braced list a single element type: &text alone would be a pointer to a
    // non-const string, and the list's type could not be deduced.
    for (const std::string* bytes : {static_cast<const std::string*>(&text), &withCtrlZ, &emptyLines}) {
        for (std::size_t bufferSize : {7, 4096, 65536}) {
            // The counts sit around 16 and 256, then near and past the end of the texts. In
            // emptyLines a skip of 9999 leaves one empty line before "last", and 10000 lands on
            // "last" itself.
            for (std::uint64_t skip : {15, 16, 17, 255, 256, 1000, 2999, 3500, 4000, 9999, 10000}) {
                StringSource one(*bytes), many(*bytes);
                LineReader byOne(one, bufferSize), byMany(many, bufferSize);
                for (std::uint64_t i = 0; i < skip; ++i) byOne.SkipLine();
                byMany.SkipLines(skip);
                const auto where = ::testing::PrintToString(bytes->substr(0, 12)) + " buffer " + std::to_string(bufferSize) +
                                   " skip " + std::to_string(skip);
                EXPECT_EQ(byMany.ReadLine(), byOne.ReadLine()) << where;
                // Equal lines are not enough, since a read past the end also gives "". AtEnd tells
                // an empty line from no line.
                EXPECT_EQ(byMany.AtEnd(), byOne.AtEnd()) << where;
            }
        }
    }
}

TEST(LineReaderTest, SkippingStopsReadingAtTheEndOfTheText)
{
    // The text has 6 + 5 + 12 + 3 * 5 = 38 bytes. Buffers of 8 take four full reads and one of 6
    // bytes, and the sixth read returns 0.
    CountingSource source("NAME\r\nHWL\r\n2000000000\r\nCAT\r\nDOG\r\nEMU\r\n");
    LineReader reader(source, 8);
    reader.SkipLines(2'000'000'000);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(source.delivered, 38u);
    EXPECT_EQ(source.reads, 6) << "five buffers of the file and the one read that found its end";

    CountingSource stopped("a\r\nb\x1a" + std::string(100000, 'x'));
    LineReader early(stopped, 16);
    // This count is above the signed 32-bit range. The Ctrl+Z is the fifth byte, well inside the
    // first buffer of 16, so one read settles the whole skip.
    early.SkipLines(4'000'000'000ull);
    EXPECT_EQ(stopped.reads, 1) << "a Ctrl+Z ends the text; nothing after it is read";
}

TEST(LineReaderTest, AReadKeepsOnlyTheStartOfAHugeLine)
{
    // The extra 3 bytes keep the length from being a multiple of the limit, so the rest to be
    // skipped is not a whole number of limits.
    const std::string huge(5 * DefaultLineLimit + 3, 'n');
    StringSource source(huge + "\r\nHWL\r\n" + std::string(50, 'w') + "\r\n");
    LineReader reader(source, 1000);
    const std::string name = reader.ReadLine();
    EXPECT_EQ(name, huge.substr(0, DefaultLineLimit));
    EXPECT_EQ(reader.ReadLine(), "HWL") << "the rest of the long line was skipped, not taken as the next";
    EXPECT_EQ(reader.ReadLine(18), std::string(18, 'w'));
    // The limit of 18 leaves 32 of the 50 bytes unread. They are dropped with their line, so this
    // read finds the end of the text.
    EXPECT_EQ(reader.ReadLine(18), "");
}

TEST(FormatLinesTest, EndsEveryLineWithCrLf)
{
    // An empty line still writes its CR LF, while the empty list below writes no bytes at all.
    EXPECT_EQ(FormatLines({"a", "", "b c"}), "a\r\n\r\nb c\r\n");
    EXPECT_EQ(FormatLines({}), "");
}

TEST(IntegerTextTest, AcceptsExactlyTheIntegerForms)
{
    // Leading spaces and leading zeros are accepted. A "$" starts hexadecimal digits, read as a
    // 32-bit pattern, so $FFFFFFFF is -1. The lowest value is written as a subtraction because
    // 2147483648 does not fit an int.
    const std::vector<std::pair<std::string, std::int32_t>> good = {
        {"0", 0}, {"42", 42}, {"   7", 7}, {"+5", 5}, {"-5", -5}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"$FF", 255}, {"$ff", 255}, {"$7FFFFFFF", 2147483647}, {"$FFFFFFFF", -1}, {"  $10", 16},
        {"$00000000000A", 10},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(IntegerFromText(text), value) << text;

    // Trailing spaces, a tab, a sign together with "$" and a left-over CR are all refused.
    // $100000000 needs 33 bits, and the two decimal numbers lie just outside the 32-bit range.
    const std::vector<std::string> bad = {
        "", " ", "abc", "12 ", "1 2", "\t5", "+", "-", "$", "-$5", "+$5", "$G", "2147483648",
        "-2147483649", "$100000000", "1.0", "0x10", "5\r",
    };
    for (const auto& text : bad) {
        try {
            IntegerFromText(text);
            // Records the failure without throwing, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(ErrorReportTextTest, AddsAFullStopAfterCharactersAboveTheDot)
{
    // The last character decides. Letters and '5' (53) lie above '.' (46) and get a full stop; '!'
    // (33) lies below it and '.' equals it, so both stay. An empty text has no last character and
    // stays empty.
    EXPECT_EQ(ErrorReportText("File not found"), "File not found.");
    EXPECT_EQ(ErrorReportText("I/O error 5"), "I/O error 5.");
    EXPECT_EQ(ErrorReportText("Done."), "Done.");
    EXPECT_EQ(ErrorReportText("Stop!"), "Stop!");
    EXPECT_EQ(ErrorReportText("'abc' is not a valid integer value"), "'abc' is not a valid integer value.");
    EXPECT_EQ(ErrorReportText("quoted'"), "quoted'");  // "'" is below "."
    EXPECT_EQ(ErrorReportText(""), "");
}

TEST(PlayerTextTest, FillsEachPlaceholderWithItsArgumentInOnePass)
{
    const Wording unable{"Unable to open %1\n\rError was %2"};
    const Wording count{"The word count %1 is below zero"};
    const Wording ninth{"%9 after %8, %10 is the first and a zero"};
    const std::vector<PlayerText> nine{std::string("a"), std::string("b"), std::string("c"), std::string("d"), std::string("e"),
                                       std::string("f"), std::string("g"), std::string("h"), std::string("i")};
    // Inserted arguments are not scanned again, so "%2.hwl" survives as given. A placeholder has
    // one digit: "%10" is %1 followed by a zero, giving "a0". The explicit length in the first row
    // keeps the zero byte, where a plain literal would stop.
    const struct {
        const char* what;
        PlayerText text;
        std::string english;
    } cases[] = {
        {"bytes as they stand", PlayerText(std::string("a\0b", 3)), std::string("a\0b", 3)},
        {"two arguments", PlayerText(unable, {std::string("x.hwl"), std::string("oops")}), "Unable to open x.hwl\n\rError was oops"},
        {"an argument holding a placeholder stays as it is",
         PlayerText(unable, {std::string("%2.hwl"), std::string("%1")}), "Unable to open %2.hwl\n\rError was %1"},
        {"a text as an argument", PlayerText(unable, {std::string("x.hwl"), PlayerText(FileErrorWordings::IoErrorNumber, {std::string("5")})}),
         "Unable to open x.hwl\n\rError was I/O error 5"},
        {"a placeholder with no argument stays", PlayerText(count), "The word count %1 is below zero"},
        {"up to the ninth argument, and no tenth", PlayerText(ninth, nine), "i after h, a0 is the first and a zero"},
        {"a count fills each %n, and an argument holding %n stays",
         PlayerText(CountWording{"%n/%1 guessed, %n"}, 12, {std::string("%n")}), "12/%n guessed, 12"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text.English(), c.english) << c.what;
}

TEST(RandomGeneratorTest, AdvancesAsALinearCongruentialGenerator)
{
    RandomGenerator random(12345);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(random.Draw(100));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{38, 28, 7, 55, 63}));
    // The draws reveal only part of the state; this pins all 32 bits after five steps.
    EXPECT_EQ(random.State(), 2721613530u);

    RandomGenerator zero(0);
    EXPECT_EQ(zero.Draw(0), 0u);
    // With state 0 the multiplication contributes nothing, so the 1 is the generator's added
    // constant.
    EXPECT_EQ(zero.State(), 1u) << "a draw with bound 0 still advances the state";
    // A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds, and the count must stay below that.
    EXPECT_LT(MillisecondsSinceMidnightUtc(), 86400000u);
}

TEST(BoundedStringTest, CutsLongerTextSilently)
{
    BoundedString<3> text("abcdef");
    EXPECT_EQ(text.str(), "abc");
    // A shorter text replaces the old one completely; no "c" remains behind it.
    text = "xy";
    EXPECT_EQ(text.str(), "xy");
}

TEST(IoErrorTest, NamesTheFailureAsThePlayerSeesIt)
{
    testing::TempFolder folder;
    // Copies the text into a string, because the error object is gone at the end of the
    // expression.
    const auto text = [](int err, const std::string& path) { return std::string(IoErrorFromErrno(err, path).what()); };
    EXPECT_EQ(text(ENOENT, folder.path() + "/missing.txt"), "File not found");
    // ENOENT alone does not say whether the file or its folder is absent, so the path is needed to
    // choose the text. A name without a folder, as in the next check, counts as a missing file.
    EXPECT_EQ(text(ENOENT, folder.path() + "/no-such-folder/missing.txt"), "Invalid filename");
    EXPECT_EQ(text(ENOENT, "relative-missing.txt"), "File not found");
    EXPECT_EQ(text(EMFILE, "x"), "Too many open files");
    // Refusals of every kind read as the player's lack of rights, a read-only disk too.
    for (const int refusal : {EACCES, EPERM, EROFS, ETXTBSY}) EXPECT_EQ(text(refusal, "x"), "File access denied") << refusal;
    // Errors without a wording of their own show their number, here 5 and 28 as Linux defines
    // them.
    EXPECT_EQ(text(EIO, "x"), "I/O error 5");
    EXPECT_EQ(text(ENOSPC, "x"), "I/O error 28");
}

TEST(TextFileTest, OpeningFailuresCarryTheirTexts)
{
    testing::TempFolder folder;
    const auto openError = [](const std::string& path) {
        try {
            TextFileReader reader(path);
        } catch (const IoError& e) {
            return std::string(e.what());
        }
        return std::string("opened");
    };
    EXPECT_EQ(openError(folder.path() + "/missing.hwl"), "File not found");
    EXPECT_EQ(openError(folder.path() + "/missing/list.hwl"), "Invalid filename");
    // Linux lets a folder be opened for reading, so this refusal cannot come from such an open
    // alone.
    EXPECT_EQ(openError(folder.path()), "File access denied");
}

TEST(TextFileTest, WritesExactBytesAndReadsThemBack)
{
    testing::TempFolder folder;
    const std::string path = folder.path() + "/out.txt";
    WriteTextFile(path, {"first", "", "third"});
    EXPECT_EQ(folder.Read("out.txt"), "first\r\n\r\nthird\r\n");
    // The second text is shorter than the first, so bytes left over from the old contents would
    // show.
    WriteTextFile(path, {"only"});
    EXPECT_EQ(folder.Read("out.txt"), "only\r\n") << "the whole file is replaced";
    TextFileReader reader(path);
    EXPECT_EQ(reader.ReadLine(), "only");
    EXPECT_EQ(reader.ReadLine(), "");
    reader.Close();
}

TEST(TextFileTest, ReplacementFailsWhereAPlainOpenForWritingWould)
{
    testing::TempFolder folder;
    // EXPECT_THROW checks only the type. The inner catch compares the text and then rethrows, so
    // that the outer check still sees the exception.
    EXPECT_THROW(
        {
            try {
                WriteTextFile(folder.path() + "/missing/out.txt", {"x"});
            } catch (const IoError& e) {
                EXPECT_STREQ(e.what(), "Invalid filename");
                throw;
            }
        },
        IoError);

    // A symbolic link is replaced at its target and stays a link.
    folder.Write("target.txt", "old\r\n");
    // A relative link target is resolved from the link's own folder, not from the current
    // directory.
    ASSERT_EQ(symlink("target.txt", (folder.path() + "/link.txt").c_str()), 0);
    WriteTextFile(folder.path() + "/link.txt", {"new"});
    EXPECT_EQ(folder.Read("target.txt"), "new\r\n");
    struct stat info {};
    // lstat describes the link itself; stat would follow it and report a regular file even if the
    // link had survived.
    ASSERT_EQ(lstat((folder.path() + "/link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(TextFileTest, ReadOnlyFileIsLeftUntouchedForAnOrdinaryUser)
{
    testing::TempFolder folder;
    folder.Write("scores.hsc", "keep\r\n");
    chmod((folder.path() + "/scores.hsc").c_str(), 0444);
    // The folder stays writable for everyone, so putting a new file in place of the old one would
    // be permitted. The refusal must come from the file's own read-only mode.
    chmod(folder.path().c_str(), 0777);
    // Root ignores permission bits, so the write has to be tried without its rights. The outcome
    // comes back as text and is checked outside.
    const std::string result = testing::RunUnprivileged([&] {
        try {
            WriteTextFile(folder.path() + "/scores.hsc", {"lost"});
        } catch (const IoError& e) {
            return std::string(e.what());
        }
        return std::string("written");
    });
    EXPECT_EQ(result, "File access denied");
    EXPECT_EQ(folder.Read("scores.hsc"), "keep\r\n");
}

}  // namespace
}  // namespace tarvolin
