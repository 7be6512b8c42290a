// The word-list maker: which lines plain word files give, and which words are left out.
#include "tools/wordlist/WordListMaker.h"

#include "OneByteSource.h"
#include "tests/tools/HeldBytes.h"
#include "tools/wordlist/Folding.h"
#include "tools/wordlist/TextEncoding.h"
#include "tests/tools/CaseName.h"
#include "tests/tools/WordListSupport.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

using Lines = std::vector<std::string>;

// The input is the raw bytes of one file, in either encoding, while the reasons are expected in
// UTF-8, in the order of the lines.
struct MakeCase {
    const char* what;
    std::string input;
    Lines words;            // the lines after name, "HWL" and the count
    Lines skippedReasons;   // "LINE WORD: REASON" for each word left out
};
void PrintTo(const MakeCase& c, std::ostream* out) { *out << c.what; }

// Writes each skip as one string, for example "2 CAT: repeats in.txt:1", with "..." after a word
// that was quoted only by its start. The file of the skipped word is left out, so a test with
// several files has to check it separately.
Lines Reasons(const MadeWordList& made)
{
    Lines reasons;
    for (const SkippedWord& s : made.skipped)
        reasons.push_back(std::to_string(s.line) + " " + s.word + (s.cut ? "..." : "") + ": " + s.reason);
    return reasons;
}

class MakeFromOneFile : public ::testing::TestWithParam<MakeCase> {};

// Makes the list once with MakeWordList from whole strings and once with a WordListMaker fed a
// byte at a time; both must give the same lines and the same skips.
TEST_P(MakeFromOneFile, GivesTheseWordsAndSkipsTheseLinesWhateverTheReadsAreCutInto)
{
    const MakeCase& c = GetParam();
    const MadeWordList made = MakeWordList("Pets", {{"in.txt", c.input}});
    // The count is taken from the case's words, so a made list whose third line disagrees with its
    // words fails here.
    Lines expected = {"Pets", "HWL", std::to_string(c.words.size())};
    expected.insert(expected.end(), c.words.begin(), c.words.end());
    EXPECT_EQ(made.lines, expected) << c.what;
    EXPECT_EQ(Reasons(made), c.skippedReasons) << c.what;

    // Filled by hand in the shape MakeWordList returns: the skip callback adds to skipped while
    // the file is read, and ForEachLine adds the lines afterwards.
    MadeWordList trickled;
    WordListMaker maker({}, [&](const SkippedWord& s) { trickled.skipped.push_back(s); });
    // The encoding depends on the whole file, since one malformed byte near the end makes it
    // Windows-1252. PlainFileIsUtf8 therefore reads one source through before AddFile reads the
    // words from another that still stands at the beginning.
    testing::OneByteSource first(c.input), second(c.input);
    maker.AddFile("in.txt", PlainFileIsUtf8(first), second);
    // Comes after the last AddFile, because the count stands on the third line, ahead of the
    // words, and has to cover them all. emplace_back makes a string of each view, so the lines
    // outlast the callback.
    maker.ForEachLine("Pets", [&](std::string_view line) { trickled.lines.emplace_back(line); });
    EXPECT_EQ(trickled.lines, expected) << c.what << ", read a byte at a time";
    EXPECT_EQ(Reasons(trickled), c.skippedReasons) << c.what << ", read a byte at a time";
}

// Blank lines and comments give no word but still count in line numbers. The long lines are built
// around the 64-byte bound: 64 letters and a "1" make 65 bytes, quoted by the first 64, and 3 * 64
// gives the 192. Spaces and tabs around a word do not count towards the bound, so "cat" between
// 320 of each is kept, and 62 letters after 64 spaces are counted as letters. Two bytes of a
// byte-order mark are not well-formed UTF-8, which turns the file into Windows-1252 and the bytes
// into two characters of its first word.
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
        MakeCase{"a repeat in any case is kept once, line numbers counting CR LF once", "cat\r\nCAT\r\nCat\n", {"CAT"},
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
        MakeCase{"a file without words gives an empty list", "# nothing yet\n\n", {}, {}},
        MakeCase{"a line longer than is held is skipped as too long, quoted by its start",
                 std::string(HeldLineBytes, 'a') + "1\r\n" + std::string(3 * HeldLineBytes, 'b') + "\nowl\n", {"OWL"},
                 {"1 " + std::string(HeldLineBytes, 'a') + "...: is 65 bytes long, too long to be a word",
                  "2 " + std::string(HeldLineBytes, 'b') + "...: is 192 bytes long, too long to be a word"}},
        MakeCase{"spaces and tabs around a word count for nothing however many",
                 std::string(5 * HeldLineBytes, ' ') + "cat" + std::string(5 * HeldLineBytes, '\t') + "\n" +
                     std::string(HeldLineBytes, ' ') + std::string(HeldLineBytes - 2, 'c') + "\t\t \n",
                 {"CAT"},
                 {"2 " + std::string(HeldLineBytes - 2, 'c') + ": has 62 letters; the game plays only the first 18"}},
        MakeCase{"a long comment is no word", "#" + std::string(3 * HeldLineBytes, '#') + "\nemu", {"EMU"}, {}},
        MakeCase{"the start of a byte-order mark is part of the first line", "\xEF\xBB" "cat\n", {},
                 {"1 \xC3\xAF\xC2\xBB" "cat: holds a character other than the letters A to Z"}}),
    testing::NamedByWhat());

TEST(MakeWordList, EachFileHasItsOwnEncodingAndRepeatsAcrossFilesAreNamed)
{
    // The same accented word comes in UTF-8 from a.txt and in Windows-1252 from b.txt, and both
    // are reported alike. The second is no repeat, since the first was never kept, while OWL
    // repeats a word that was.
    const MadeWordList made = MakeWordList("Mixed", {{"a.txt", "\xC3\xA9t\xC3\xA9\nowl\n"}, {"b.txt", "\xE9t\xE9\nOWL\nemu\n"}});
    EXPECT_EQ(made.lines, (Lines{"Mixed", "HWL", "2", "OWL", "EMU"}));
    EXPECT_EQ(Reasons(made), (Lines{"1 \xC3\xA9t\xC3\xA9: holds a character other than the letters A to Z",
                                    "1 \xC3\xA9t\xC3\xA9: holds a character other than the letters A to Z",
                                    "2 OWL: repeats a.txt:2"}));
    // The first two reasons read the same, so the file is what tells them apart.
    EXPECT_EQ(made.skipped[1].file, "b.txt");
}

// The word folding gives, or nothing when it skips the word.
std::optional<std::string> FoldedWord(std::string_view word, bool utf8, const Folding& folding = PlainFolding())
{
    std::string folded;
    // The string is used only when the result says the word was written; what a skipped word
    // leaves in it does not matter.
    if (!FoldWord(word, utf8, folding, folded).written) return std::nullopt;
    return folded;
}

// Each case is written in UTF-8 and checked in Windows-1252 too wherever the code page has
// its characters, since a plain file may come in either.
TEST(FoldedWord, WritesLettersWithDiacriticsAndLigaturesWithAToZFromEitherEncoding)
{
    // The optional keeps two outcomes apart: nothing for a skipped word, and an empty string for
    // the empty word, which folds to itself.
    struct FoldCase {
        const char* word;  // UTF-8
        std::optional<std::string> folded;
    };
    const std::vector<FoldCase> cases = {
        {"Stra\u00DFe", "STRASSE"},
        {"\u00C4rger \u00D6l \u00DCbel", std::nullopt},  // a space stays no letter
        {"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC", "AEOEUEAEOEUE"},
        {"\u00C9l\u00E8ve", "ELEVE"},
        {"Espa\u00F1a", "ESPANA"},
        {"gar\u00E7on", "GARCON"},
        {"\u0153uvre \u0152", std::nullopt},
        {"\u0153uvre", "OEUVRE"},
        {"\u00C6sop\u00E6", "AESOPAE"},
        {"\u00C5ngstr\u00F6m", "ANGSTROEM"},
        {"\u00D8resund", "ORESUND"},
        {"na\u00EFve", "NAIVE"},
        {"\u00FFY\u0178", "YYY"},
        {"\u0141\u00F3d\u017A", "LODZ"},              // Latin Extended-A
        {"\u010C\u0161\u0159\u017E\u0160\u017D", "CSRZSZ"},
        {"\u0130stanbul\u0131", "ISTANBULI"},
        {"\u0132ssel\u0133", "IJSSELIJ"},
        {"\u0110\u0111\u0126\u0127\u0166\u0167", "DDHHTT"},
        {"\u0149", "N"},
        {"\u00DEorn", std::nullopt},                  // thorn is a letter of its own
        {"\u00F0", std::nullopt},
        {"\u014A", std::nullopt},
        {"\u0138", std::nullopt},
        {"\u017F", std::nullopt},
        {"\u00D7", std::nullopt},                     // a sign, not a letter
        {"\u00AA", std::nullopt},
        {"\u0180", std::nullopt},                     // Latin Extended-B
        {"\u03B1", std::nullopt},                     // Greek
        {"r2d2", std::nullopt},
        {"", ""},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(FoldedWord(c.word, true), c.folded) << c.word;
        if (const auto windows1252 = Windows1252FromUtf8(c.word)) {
            EXPECT_EQ(FoldedWord(*windows1252, false), c.folded) << c.word << " in Windows-1252";
        }
    }
    EXPECT_EQ(FoldedWord("caf\xC3", true), std::nullopt);  // UTF-8 cut short is no letter
    // In order these are S and s with caron, the two OE ligatures, Z and z with caron, and y with
    // diaeresis: S, S, OE, OE, Z, Z, Y.
    EXPECT_EQ(FoldedWord("\x8A\x9A\x8C\x9C\x8E\x9E\x9F", false), "SSOEOEZZY");  // the code page's own 0x80..0x9F letters
}

// A language's cases (UTF-8) give the folded word, or the letter of its own that skips it;
// each is checked in Windows-1252 too wherever the code page has its characters.
TEST(FoldWord, EachLanguageWritesItsLettersAsItsCrosswordsDo)
{
    // A case has one of three outcomes: a folded word, an empty one with ownLetter 0, or an empty
    // one with the letter that skipped the word. Cases that leave ownLetter out get 0.
    struct LanguageCase {
        const char* language;
        const char* word;
        std::string folded;     // empty when the word is skipped
        char32_t ownLetter = 0;  // the letter that skips it, 0 for a character folding cannot write
    };
    const std::vector<LanguageCase> cases = {
        {"de", "B\u00E4r", "BAER"},
        {"de", "m\u00F6wet\u00FCmmler", "MOEWETUEMMLER"},
        {"de", "\u00D6lk\u00E4fer\u00DCbelSchmei\u00DF", "OELKAEFERUEBELSCHMEISS"},
        {"da", "\u00C6ble\u00D8rn\u00C5l", "AEBLEOERNAAL"},
        {"da", "bl\u00E5b\u00E6rbj\u00F8rn", "BLAABAERBJOERN"},
        {"nb", "bl\u00E5hval\u00F8rret", "BLAAHVALOERRET"},
        {"no", "\u00C5L\u00D8RRET", "AALOERRET"},
        {"ca", "col\u00B7lecci\u00F3", "COLLECCIO"},
        {"ca", "COL\u00B7LECCI\u00D3", "COLLECCIO"},
        {"ca", "co\u0140lecci\u00F3", "COLLECCIO"},  // the l with its dot in one character
        {"ca", "ping\u00FC\u00ED", "PINGUI"},
        {"ca", "l\u00B7x", ""},
        {"ca", "\u00B7l", ""},
        {"ca", "cel\u00B7", ""},
        {"es", "col\u00B7lecci\u00F3", ""},  // the dot is Catalan's only
        {"pl", "\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C", "ACELNOSZZ"},
        {"pl", "\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B", "ACELNOSZZ"},
        {"es", "ara\u00F1a", "", 0xD1},
        {"es", "\u00D1U", "", 0xD1},
        {"es", "ping\u00FCinob\u00FAho", "PINGUINOBUHO"},
        {"sv", "\u00E4lg", "", 0xC4},
        {"sv", "\u00C5L", "", 0xC5},
        {"sv", "bj\u00F6rn", "", 0xD6},
        {"sv", "caf\u00E9ekorre", "CAFEEKORRE"},
        {"fr", "\u0153ufcapharna\u00FCmca\u00EFman\u00C9LAN", "OEUFCAPHARNAUMCAIMANELAN"},
        {"it", "perch\u00E9W\u00DCRSTEL", "PERCHEWURSTEL"},
        {"nl", "co\u00F6rdinatiepingu\u00EFn\u0133sbeer", "COORDINATIEPINGUINIJSBEER"},
        {"pt", "a\u00E7\u00E3oping\u00FCim", "ACAOPINGUIM"},
        {"id", "kucing\u00E9", "KUCINGE"},
    };
    for (const LanguageCase& c : cases) {
        const Folding* folding = FoldingOf(c.language);
        // Has to end the test on an unknown code, because the pointer is dereferenced below.
        ASSERT_NE(folding, nullptr) << c.language;
        const std::string what = std::string(c.language) + " " + c.word;
        std::string folded;
        const FoldResult result = FoldWord(c.word, true, *folding, folded);
        // A skipped word is compared as empty, whatever the string holds by then.
        EXPECT_EQ(result.written ? folded : "", c.folded) << what;
        EXPECT_EQ(result.ownLetter, c.ownLetter) << what;
        if (const auto windows1252 = Windows1252FromUtf8(c.word)) {
            // Reuses the string of the UTF-8 check, so this passes only if FoldWord replaces what
            // is there: appending would give "BAERBAER" for the first case.
            const FoldResult read = FoldWord(*windows1252, false, *folding, folded);
            EXPECT_EQ(read.written ? folded : "", c.folded) << what << " in Windows-1252";
            EXPECT_EQ(read.ownLetter, c.ownLetter) << what << " in Windows-1252";
        }
    }
}

TEST(FoldingOf, KnowsEachLanguageByItsCodeAloneAndListsEveryCodeItKnows)
{
    // A code has to match exactly: capitals, a region after it or a trailing space make it
    // unknown, and the answer is then a null pointer.
    for (const char* unknown : {"", "en", "DE", "de_DE", "sv ", "nn"}) EXPECT_EQ(FoldingOf(unknown), nullptr) << unknown;
    // The added separator ends the last code like the others, so the loop needs no special case
    // for it: "de, es" would be split as "de" and "es". An empty list would give one empty code,
    // which is unknown, and fail.
    const std::string codes = FoldingCodes() + ", ";
    for (std::size_t start = 0, end; (end = codes.find(", ", start)) != std::string::npos; start = end + 2)
        EXPECT_NE(FoldingOf(codes.substr(start, end - start)), nullptr) << codes.substr(start, end - start);
    EXPECT_NE(codes.find("de, "), std::string::npos) << codes;
}

// Hands out one line of `length` letters and no line end, then a word, counting what it gave.
class CountingSource : public ByteSource {
public:
    explicit CountingSource(std::uint64_t length) : length_(length) {}
    // Makes the bytes as they are asked for, so the source itself holds no long line that would
    // count as memory. given_ carries the position from call to call: with a length of 3 and reads
    // of 4 bytes, the first gives "aaa" and a line feed, the second "cat" and a line feed.
    std::size_t Read(char* buffer, std::size_t size) override
    {
        static constexpr std::string_view After = "\ncat\n";
        std::size_t filled = 0;
        for (; filled < size && given_ < length_ + After.size(); ++filled, ++given_)
            buffer[filled] = given_ < length_ ? 'a' : After[given_ - length_];
        // Zero once everything was handed out, which tells the reader that the source has ended.
        return filled;
    }
    std::uint64_t given() const { return given_; }

private:
    std::uint64_t length_;
    std::uint64_t given_ = 0;
};

// Feeds a line of 32 MiB through both passes and compares the most memory held meanwhile with a
// bound far below the line's length.
TEST(WordListMaker, HoldsNoMoreThanItsReadBuffersWhateverTheLengthOfALine)
{
    constexpr std::uint64_t Length = 32 << 20;
    std::vector<SkippedWord> skipped;
    // Room for both expected skips, so that the vector does not allocate while the memory is being
    // measured.
    skipped.reserve(2);
    WordListMaker maker({}, [&](const SkippedWord& s) { skipped.push_back(s); });
    // The word store's first block is made for the first word kept, before the count.
    StringSource earlier("cat\n");
    maker.AddFile("earlier.txt", true, earlier);
    // One source for each pass, as telling the encoding uses up the first.
    CountingSource first(Length), second(Length);
    std::size_t peak = 0;
    {
        // The block limits the measuring to the two passes; the peak is copied out before held
        // goes out of scope, and the checks below allocate outside it.
        testing::HeldBytes held;
        const bool utf8 = PlainFileIsUtf8(first);
        maker.AddFile("long.txt", utf8, second);
        peak = held.Peak();
    }
    // The 5 is the length of "\ncat\n". Both sources must have been read to the end, or the low
    // peak could come from stopping early.
    EXPECT_EQ(first.given(), Length + 5);
    EXPECT_EQ(second.given(), Length + 5);
    // The read buffer of 64 KiB and the notices.
    EXPECT_LT(peak, 128u * 1024) << "bytes held at most while a line of " << Length << " bytes was read twice";
    // The "cat" after the long line repeats the one in earlier.txt, so a single word is kept and
    // the skips are the long line first, then the repeat.
    EXPECT_EQ(maker.wordCount(), 1u);
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_TRUE(skipped[1].repeat);
    EXPECT_EQ(skipped[0].word, std::string(HeldLineBytes, 'a'));
    EXPECT_TRUE(skipped[0].cut);
    EXPECT_EQ(skipped[0].reason, "is " + std::to_string(Length) + " bytes long, too long to be a word");
}

TEST(WordListMaker, CountsRepeatsAndMarksThemAmongTheSkips)
{
    const MadeWordList made = MakeWordList("Pets", {{"in.txt", "cat\nCat\nc-t\ncat\n"}});
    ASSERT_EQ(made.skipped.size(), 3u);
    EXPECT_TRUE(made.skipped[0].repeat);
    EXPECT_FALSE(made.skipped[1].repeat);
    EXPECT_TRUE(made.skipped[2].repeat);
    // The callback drops the skips, so the counts below must come from the maker itself.
    WordListMaker maker({}, [](const SkippedWord&) {});
    StringSource bytes("cat\nCat\nc-t\ncat\n");
    maker.AddFile("in.txt", true, bytes);
    EXPECT_EQ(maker.skippedCount(), 3u);
    EXPECT_EQ(maker.repeatCount(), 2u);
}

// The options are copied into each case, but their fold is a pointer, so the folding it points to
// must outlive the cases.
struct OptionsCase {
    const char* what;
    MakeOptions options;
    std::string input;  // UTF-8
    Lines words;
    Lines skippedReasons;
};

TEST(MakeWordList, OptionsSkipAndFoldAsAsked)
{
    MakeOptions fold;
    fold.fold = &PlainFolding();
    MakeOptions spanish;
    spanish.fold = FoldingOf("es");
    MakeOptions three;
    three.minLength = 3;
    MakeOptions names;
    names.skipNames = true;
    MakeOptions foldedNames = names;
    foldedNames.fold = &PlainFolding();
    MakeOptions foldedFour = fold;
    foldedFour.minLength = 4;
    const std::vector<OptionsCase> cases = {
        {"folding keeps a word once when it folds to another", fold, "M\u00FCller\nmueller\nMUELLER\n", {"MUELLER"},
         {"2 mueller: repeats in.txt:1", "3 MUELLER: repeats in.txt:1"}},
        {"18 letters are counted after folding", fold, "\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\n\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00E4\n",
         {"SSSSSSSSSSSSSSSSSS"},
         {"2 \u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00DF\u00E4: has 20 letters; the game plays only the first 18"}},
        {"folding skips what it cannot write", fold, "\u00FEorn\nthorn\n", {"THORN"},
         {"1 \u00FEorn: holds a character that cannot be written with the letters A to Z"}},
        {"a letter of its own skips its word, named in capital", spanish, "ara\u00F1a\n\u00D1u\nb\u00FAho\n", {"BUHO"},
         {"1 ara\u00F1a: holds \u00D1, a letter of its own in Spanish", "2 \u00D1u: holds \u00D1, a letter of its own in Spanish"}},
        {"a minimum length skips shorter words only", three, "ox\ncow\nA\n", {"COW"},
         {"1 ox: has 2 letters, fewer than the 3 asked for", "3 A: has 1 letters, fewer than the 3 asked for"}},
        {"a minimum length counts letters after folding", foldedFour, "\u00E4s\n\u00DFo\n", {},
         {"1 \u00E4s: has 3 letters, fewer than the 4 asked for", "2 \u00DFo: has 3 letters, fewer than the 4 asked for"}},
        {"names are skipped by their capital, whatever follows", names, "Paris\nparis\nNASA\nnAsa\n", {"PARIS", "NASA"},
         {"1 Paris: starts with a capital letter, as names do", "3 NASA: starts with a capital letter, as names do"}},
        {"with folding a capital with a diacritic is a name too", foldedNames, "\u00C9mile\n\u00E9mile\n\u0141\u00F3d\u017A\n",
         {"EMILE"},
         {"1 \u00C9mile: starts with a capital letter, as names do", "3 \u0141\u00F3d\u017A: starts with a capital letter, as names do"}},
        {"without folding such a word is no word at all", names, "\u00C9mile\n", {},
         {"1 \u00C9mile: holds a character other than the letters A to Z"}},
    };
    // Each case makes its list from a fresh call, so words kept under one set of options cannot
    // show up as repeats under another.
    for (const OptionsCase& c : cases) {
        const MadeWordList made = MakeWordList("Pets", {{"in.txt", c.input}}, c.options);
        Lines expected = {"Pets", "HWL", std::to_string(c.words.size())};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(made.lines, expected) << c.what;
        EXPECT_EQ(Reasons(made), c.skippedReasons) << c.what;
    }
}

TEST(MakeWordList, FoldingReadsAWindows1252FileInItsOwnEncoding)
{
    MakeOptions fold;
    fold.fold = &PlainFolding();
    // 0xFC and 0xDF make de.txt malformed as UTF-8, so it is read as Windows-1252, while fr.txt is
    // UTF-8. One folding serves both, and the words keep the order of the files. The literal is
    // split before "e", which would otherwise be read as part of the hex escape.
    const MadeWordList made = MakeWordList("Mixed", {{"de.txt", "M\xFCller\nStra\xDF" "e\n"}, {"fr.txt", "\xC3\xA9t\xC3\xA9\n"}}, fold);
    EXPECT_EQ(made.lines, (Lines{"Mixed", "HWL", "3", "MUELLER", "STRASSE", "ETE"}));
}

}  // namespace
}  // namespace tarvolin
