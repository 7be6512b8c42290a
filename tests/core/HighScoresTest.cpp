// The high-score table: ranking and insertion in memory, loading and saving on real files, odd names.
#include "files/Errors.h"
#include "files/HighScores.h"
#include "files/SystemCalls.h"
#include "game/ActionSteps.h"
#include "game/Events.h"
#include "RecordingWindow.h"
#include "TempFolder.h"
#include "FormattedLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin {
namespace {

// Runs the high-score table through loading, ranking, inserting and saving, mostly on real files
// in a temporary folder. A test typically prepares Animals.hsc and a pending entry, lets
// LoadHighScores fill the table, then presses the window's button through Save and compares both
// the cells and the bytes on disk. The fixture's state and table are shared by the fake windows
// and the game, so a change a test makes to either is what the next load or save works with. Two
// tests put their own system calls in place, to make a file vanish or a sync fail at a chosen
// moment.
const std::string DefaultFile = [] {
    std::string bytes;
    // A row is three lines, in the order name, score, guessed, each ended by CR LF, so ten rows
    // make thirty lines.
    for (int i = 0; i < 10; ++i) bytes += "Nobody\r\n1000\r\n0\r\n";
    return bytes;
}();

// The file bytes for rows named "P1".."P10" with these scores and "7" guessed.
std::string FileWithScores(const std::vector<std::string>& scores)
{
    std::string bytes;
    // Names count from 1, so after an insertion a row's name still tells where it stood in the
    // file: P3 at index 3 has moved down by one.
    for (std::size_t i = 0; i < scores.size(); ++i)
        bytes += "P" + std::to_string(i + 1) + "\r\n" + scores[i] + "\r\n7\r\n";
    return bytes;
}

// Scores are text in the table, so this compares the cells exactly, including ones that hold no
// number.
std::vector<std::string> ScoreColumn(const HighScoreTable& table)
{
    std::vector<std::string> scores;
    for (const auto& row : table) scores.push_back(row.Score);
    return scores;
}

// The names go into a set because a directory iterator gives them in no fixed order. Subfolders
// are listed by name but not entered, and names that begin with a dot count too, which the ".hsc"
// test needs.
std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Catches IoError alone, so an exception of another type leaves the helper and fails the test. The
// text is the bare one from what(), while Save returns the reported form, which ends in a full
// stop: "Invalid filename" here, "Invalid filename." there.
std::string IoErrorText(const std::function<void()>& step)
{
    try {
        step();
    } catch (const IoError& e) {
        return e.what();
    }
    return "no error";
}

class HighScoresTest : public ::testing::Test {
protected:
    HighScoresTest()
    {
        state.StartDir = folder.path();
        state.WordListName = "Animals";
    }

    // An entry for the next load to rank and insert.
    void Pending(const std::string& name, const std::string& score = "1250", const std::string& guessed = "42")
    {
        // A load leaves this flag set, so loading again inserts the entry again. A test that wants
        // to see only what the file holds must clear it first.
        state.PendingEntry = true;
        state.EntryName = name;
        state.EntryScore = score;
        state.EntryGuessed = guessed;
    }
    // The high-score window's button with these cells; its error report, or "no error".
    std::string Save(const HighScoreTable& cells)
    {
        // Without this a report from an earlier save would be returned again, and a second save
        // that succeeds could not give "no error".
        scores.errorReports.clear();
        // The button's handler gets only the game, so the cells have to be in the table the game
        // was built on.
        table = cells;
        SaveAndCloseClick(game);
        return scores.errorReports.empty() ? "no error" : scores.errorReports.back();
    }
    // ASSERT_EQ returns from this function only: after a failed save the calling test is marked as
    // failed but runs on.
    void Save() { ASSERT_EQ(Save(table), "no error"); }

    testing::TempFolder folder;
    testing::CurrentDirectoryGuard cwd;  // declared after the folder: restored before it is removed
    GameState state;
    HighScoreTable table;
    testing::RecordingWindow window;
    // Members are built in the order they are declared, so state, table and window must stand
    // above scores, and all four above game. The constructor fills in the state after that, which
    // works because these objects refer to it rather than copy it.
    testing::RecordingScoresWindow scores{state, table, window};
    Game game{state, table, window, scores};
};

// Works in memory only. The names and the scores, 2000 down to 1991, all differ, so a row that is
// swapped, skipped or read one line off cannot compare equal.
TEST(HighScoreFormat, ThirtyLinesRoundTripRowByRow)
{
    HighScoreTable table;
    for (int i = 0; i < HighScoreRows; ++i) table[i] = {"P" + std::to_string(i + 1), std::to_string(2000 - i), "7"};
    const std::string bytes = FormatLines(HighScoreLines(table));
    EXPECT_EQ(bytes, FileWithScores(ScoreColumn(table)));
    StringSource source(bytes);
    LineReader lines(source);
    HighScoreTable read;
    ParseHighScores(lines, read);
    EXPECT_EQ(read, table);
}

// The file name is the list's name with ".hsc" added. A missing file is created by the load
// itself, with no save needed.
TEST_F(HighScoresTest, FirstLoadWritesTheDefaultFileAndShowsIt)
{
    LoadHighScores(state, table);
    EXPECT_EQ(state.HighScoreFileName, "Animals.hsc");
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultFile);
    for (const auto& row : table) EXPECT_EQ(row, (HighScoreRow{"Nobody", "1000", "0"}));
}

TEST_F(HighScoresTest, RanksStrictlyBelowAndInsertsByShiftingDown)
{
    folder.Write("Animals.hsc", FileWithScores({"1500", "1200", "1000", "1000", "1000", "1000", "1000", "1000", "1000", "1000"}));
    LoadHighScores(state, table);

    // Ranks count from 1, and a score takes the place of the first row it strictly beats. So 1200
    // ties with row 2, beats the 1000 in row 3 and gets 3, while 1000 beats no row and gets 0,
    // which means no place.
    const std::vector<std::pair<std::int32_t, std::int32_t>> scoreToRank = {
        {1100, 3}, {2000, 1}, {1500, 2}, {1501, 1}, {1201, 2}, {1200, 3}, {1001, 3}, {1000, 0}, {-50, 0},
    };
    for (const auto& [score, rank] : scoreToRank) EXPECT_EQ(RankScore(table, score), rank) << "score " << score;

    // Rank 3 is index 2: the rows from there move down by one, P3 to index 3 and P9 to index 9,
    // and P10 falls off the end.
    InsertEntry(table, RankScore(table, 1100), {"Ann", "1100", "40"});
    EXPECT_EQ(ScoreColumn(table),
              (std::vector<std::string>{"1500", "1200", "1100", "1000", "1000", "1000", "1000", "1000", "1000", "1000"}));
    EXPECT_EQ(table[1], (HighScoreRow{"P2", "1200", "7"}));
    EXPECT_EQ(table[2], (HighScoreRow{"Ann", "1100", "40"}));
    EXPECT_EQ(table[3], (HighScoreRow{"P3", "1000", "7"}));
    EXPECT_EQ(table[9], (HighScoreRow{"P9", "1000", "7"})) << "the old tenth row is dropped";
    EXPECT_EQ(folder.Read("Animals.hsc").substr(0, 14), "P1\r\n1500\r\n7\r\nP") << "inserting writes nothing";
}

TEST_F(HighScoresTest, DefaultTableTakesOnlyScoresAboveAThousand)
{
    LoadHighScores(state, table);
    // All ten default rows hold 1000, and a tie wins no place. One point more beats the very first
    // row, hence rank 1.
    EXPECT_EQ(RankScore(table, 1000), 0);
    EXPECT_EQ(RankScore(table, 1001), 1);
}

TEST_F(HighScoresTest, RankTenReplacesOnlyTheLastRow)
{
    folder.Write("Animals.hsc", FileWithScores({"1900", "1800", "1700", "1600", "1500", "1400", "1300", "1200", "1100", "1000"}));
    LoadHighScores(state, table);
    const HighScoreTable before = table;

    // 1050 stays under the 1100 of row nine and beats the 1000 of row ten, so there is no row
    // below it to shift.
    ASSERT_EQ(RankScore(table, 1050), 10);
    InsertEntry(table, 10, {"Last", "1050", "30"});
    for (int i = 0; i < 9; ++i) EXPECT_EQ(table[i], before[i]) << "row " << i + 1;
    EXPECT_EQ(table[9], (HighScoreRow{"Last", "1050", "30"}));
}

TEST_F(HighScoresTest, InsertEntryIgnoresRanksOutsideTheTable)
{
    LoadHighScores(state, table);
    const HighScoreTable before = table;
    // Zero is what RankScore gives for a score without a place, so its result can be passed on
    // unchecked. The others lie on both sides of the valid ranks 1 to 10.
    for (int rank : {0, -1, 11, 1000}) {
        InsertEntry(table, rank, {"Out", "1", "1"});
        EXPECT_EQ(table, before) << "rank " << rank;
    }
}

TEST_F(HighScoresTest, ShortFileLoadsEmptyCellsAndLongFileIsCutAtSave)
{
    folder.Write("Animals.hsc", "Ann\r\n1300\r\n");
    // Filled with values that occur nowhere in the short file, so a cell the load failed to blank
    // would show.
    table.fill({"Bird", "5000", "50"});  // the table of the list played before
    LoadHighScores(state, table);
    // The file ends after the score line, so the guessed cell of this row is blank, as are the
    // nine rows after it.
    EXPECT_EQ(table[0], (HighScoreRow{"Ann", "1300", ""}));
    for (int i = 1; i < 10; ++i) EXPECT_EQ(table[i], HighScoreRow{}) << "row " << i + 1;
    EXPECT_EQ(folder.Read("Animals.hsc"), "Ann\r\n1300\r\n") << "an existing file is not rewritten on load";

    // The load takes the first thirty lines and passes over the rest. The save writes ten rows
    // only, which is where the two extra lines go.
    folder.Write("Animals.hsc", DefaultFile + "extra\r\nlines\r\n");
    LoadHighScores(state, table);
    for (const auto& row : table) EXPECT_EQ(row, (HighScoreRow{"Nobody", "1000", "0"}));
    Save();
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultFile);
}

TEST_F(HighScoresTest, ListsWithTheSameNameShareOneFile)
{
    state.ChosenListPath = "/lists/one/animals.hwl";
    Pending("Ann", "1400", "45");
    LoadHighScores(state, table);
    Save();

    // A second game that has no pending entry, so Ann's row can reach its table only through the
    // file. The file's name comes from the list's name and not from its path, so both games use
    // one table.
    GameState other;
    other.StartDir = folder.path();
    other.WordListName = "Animals";
    other.ChosenListPath = "/lists/two/more-animals.hwl";
    HighScoreTable otherTable;
    LoadHighScores(other, otherTable);
    EXPECT_EQ(otherTable, table);
    EXPECT_EQ(Listing(folder.path()), (std::set<std::string>{"Animals.hsc"}));
}

TEST_F(HighScoresTest, EmptyListNameLoadsNothingAndSavesTheCellsToDotHsc)
{
    state.WordListName = "";
    Pending("Ann");
    LoadHighScores(state, table);
    EXPECT_EQ(state.HighScoreFileName, ".hsc");
    EXPECT_EQ(table, HighScoreTable{}) << "no default rows and no entry";
    EXPECT_TRUE(Listing(folder.path()).empty()) << "nothing is created";

    Save();
    std::string empty;
    for (int i = 0; i < 30; ++i) empty += "\r\n";
    EXPECT_EQ(folder.Read(".hsc"), empty);

    // Cells held from an earlier list stay as they are and are what is saved.
    table[0] = {"Kept", "1234", "12"};
    LoadHighScores(state, table);
    EXPECT_EQ(table[0], (HighScoreRow{"Kept", "1234", "12"}));
    Save();
    // The first row's three blank lines take 3 x 2 = 6 bytes. Skipping them leaves the 27 blank
    // lines of the other nine rows.
    EXPECT_EQ(folder.Read(".hsc"), "Kept\r\n1234\r\n12\r\n" + empty.substr(6));
}

TEST_F(HighScoresTest, ReadOnlyFileFailsToSaveAndStaysAsItWas)
{
    LoadHighScores(state, table);
    const std::string file = folder.File("Animals.hsc");
    chmod(file.c_str(), 0444);
    // Anyone may create and rename files in the folder, so the refusal below comes from the file's
    // own mode and not from the folder's.
    chmod(folder.path().c_str(), 0777);

    HighScoreTable changed = table;
    changed[0] = {"Ann", "1500", "44"};
    // Permission bits do not stop root, so this step runs through RunUnprivileged; otherwise the
    // save would go through when the tests run as root.
    const auto saveChanged = [&] { return Save(changed); };
    EXPECT_EQ(testing::RunUnprivileged(saveChanged), "File access denied.");
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultFile);
    EXPECT_EQ(Listing(folder.path()), (std::set<std::string>{"Animals.hsc"})) << "no temporary file is left";

    // Once the file may be written again the same save goes through.
    chmod(file.c_str(), 0666);
    EXPECT_EQ(testing::RunUnprivileged(saveChanged), "no error");
    EXPECT_EQ(folder.Read("Animals.hsc").substr(0, 15), "Ann\r\n1500\r\n44\r\n");
}

// Slashes of both kinds, bytes below 0x20 and 0x7f each become one underscore, while dots, spaces
// and bytes above 0x7f stay. The dots of "../../evil" may stay because without its slashes, as
// ".._.._evil.hsc", it is a single file name.
TEST(HighScoreFileNameTest, KeepsOrdinaryNamesAndDefusesPathsAndControls)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Animals", "Animals.hsc"},
        {"", ".hsc"},
        {"Dieren en \xe9\xff", "Dieren en \xe9\xff.hsc"},
        {"a.b c-d", "a.b c-d.hsc"},
        {"..", "...hsc"},
        {"../../evil", ".._.._evil.hsc"},
        {"/etc/passwd", "_etc_passwd.hsc"},
        {"..\\up", ".._up.hsc"},
        {"tab\there", "tab_here.hsc"},
        {"cr\rlf\n", "cr_lf_.hsc"},
        {std::string("nul\0byte", 8), "nul_byte.hsc"},
        {"del\x7f", "del_.hsc"},
        {"\x1f\x01", "__.hsc"},
    };
    for (const auto& [list, file] : cases) EXPECT_EQ(HighScoreFileNameFor(list), file) << list;
}

TEST_F(HighScoresTest, HostileListNamesKeepTheFileInTheStartDirectory)
{
    // With the start directory one level down, a file that landed beside it would show up in the
    // listing of the outer folder.
    std::filesystem::create_directory(folder.File("start"));
    state.StartDir = folder.File("start");
    const std::vector<std::string> lists = {"../../evil", "/abs", "..\\up", "sub/dir", std::string("n\0l", 3), "\r\n"};
    for (const auto& list : lists) {
        state.WordListName = list;
        LoadHighScores(state, table);
        Save();
        EXPECT_EQ(folder.Read("start/" + HighScoreFileNameFor(list)), DefaultFile) << list;
    }
    EXPECT_EQ(Listing(folder.path()), (std::set<std::string>{"start"})) << "nothing outside the start directory";
    // The six names stay distinct after the replacement, such as "_abs.hsc" and "sub_dir.hsc", so
    // each list must have left a file of its own.
    EXPECT_EQ(Listing(folder.File("start")).size(), 6u);
}

// A name fills one line of the file, so a break inside it would push every later cell down a line.
// CR, LF and the byte 0x1a are dropped wherever they stand, tabs and spaces are kept, and a name
// longer than DefaultLineLimit is cut to it.
TEST(CleanPlayerNameTest, DropsLineBreakingCharactersOnly)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ann", "Ann"}, {"", ""}, {"An\rn", "Ann"}, {"An\nn", "Ann"}, {"\r\nAnn\r\n", "Ann"},
        {"An\x1an", "Ann"}, {"A n\tn \xe9", "A n\tn \xe9"},
        {std::string(DefaultLineLimit, 'a') + "\r\n", std::string(DefaultLineLimit, 'a')},
        {std::string(DefaultLineLimit + 3, 'a'), std::string(DefaultLineLimit, 'a')},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(CleanPlayerName(typed), kept) << typed.substr(0, 20);
}

TEST_F(HighScoresTest, TypedNameWithLineBreaksSavesWithoutThemAndEveryRowSurvives)
{
    folder.Write("Animals.hsc", FileWithScores({"1900", "1800", "1700", "1600", "1500", "1400", "1300", "1200", "1100", "1000"}));
    // The literal is split after \x1a because C is a hexadecimal digit too, and the escape would
    // otherwise take it in.
    Pending(CleanPlayerName("Ann\r\nBob\x1a" "Cy\r"), "1650", "41");
    LoadHighScores(state, table);
    Save();

    // Otherwise the load would insert the entry a second time, on top of the row read from the
    // file.
    state.PendingEntry = false;
    HighScoreTable reloaded;
    LoadHighScores(state, reloaded);
    EXPECT_EQ(reloaded, table);
    // 1650 lies between 1700 and 1600, so the entry gets rank 4, index 3. The row with 1100 then
    // becomes the last one, and P10 is gone.
    EXPECT_EQ(reloaded[3], (HighScoreRow{"AnnBobCy", "1650", "41"}));
    EXPECT_EQ(reloaded[9], (HighScoreRow{"P9", "1100", "7"}));
}

TEST_F(HighScoresTest, DamagedScoreCellsRankBelowAnyFinalScore)
{
    folder.Write("Animals.hsc", FileWithScores({"2000", "1900", "1800", "abc", "1600", "1500", "1400", "1300", "1200", " 12 "}));
    LoadHighScores(state, table);
    EXPECT_EQ(RankScore(table, 1850), 3);
    // 100 beats none of the numbers in the first three rows, so the search gets as far as the cell
    // that is no number.
    EXPECT_EQ(RankScore(table, 100), 4) << "'abc' is beaten by any score";
    // Row four gets a number again, so the next scores can pass it and reach the last row.
    table[3].Score = "1700";
    EXPECT_EQ(RankScore(table, -100), 10) << "' 12 ' fails the conversion and ranks below even a negative score";
    table[9].Score = "";
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int.
    // It can beat no number strictly, so rank 10 shows that a blank cell is not compared as a
    // number.
    EXPECT_EQ(RankScore(table, -2147483647 - 1), 10) << "a blank cell ranks below the lowest score";
}

TEST_F(HighScoresTest, LoadAndSaveUseTheStartDirectoryWhereverTheCurrentOneIs)
{
    testing::TempFolder elsewhere;
    std::filesystem::current_path(elsewhere.path());
    LoadHighScores(state, table);
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultFile);
    // The load makes the start directory the current one and leaves it so.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder.path()));

    // Moves away again, so that the save has to find the start directory by itself and cannot lean
    // on the load.
    std::filesystem::current_path(elsewhere.path());
    table[0].Name = "Moved";
    Save();
    EXPECT_EQ(folder.Read("Animals.hsc").substr(0, 7), "Moved\r\n");
    EXPECT_TRUE(Listing(elsewhere.path()).empty());
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder.path()));
}

TEST_F(HighScoresTest, PendingEntryIsInsertedOnLoadButNotWritten)
{
    Pending("Ann");
    for (const char* when : {"missing file", "existing file"}) {
        // Empties the entry left by the first round. The entry itself is still pending and is
        // ranked anew: 1250 beats the default 1000 of the first row.
        table = {};
        LoadHighScores(state, table);
        EXPECT_EQ(table[0], (HighScoreRow{"Ann", "1250", "42"})) << when;
        for (int i = 1; i < 10; ++i) EXPECT_EQ(table[i], (HighScoreRow{"Nobody", "1000", "0"})) << when;
        EXPECT_EQ(folder.Read("Animals.hsc"), DefaultFile) << when;
    }
}

TEST_F(HighScoresTest, FailuresPropagateAndKeepTheCellsAlreadySet)
{
    table[0] = {"Old", "1", "1"};
    state.StartDir = folder.File("gone");
    EXPECT_EQ(IoErrorText([&] { LoadHighScores(state, table); }), "Invalid filename");
    // The file name is set before the folder is used, so it is there even though the load failed;
    // the cells are untouched.
    EXPECT_EQ(state.HighScoreFileName, "Animals.hsc");
    EXPECT_EQ(table[0], (HighScoreRow{"Old", "1", "1"}));
    EXPECT_EQ(Save(table), "Invalid filename.");

    // A folder in the file's place: the defaults are set, then writing them fails.
    state.StartDir = folder.path();
    std::filesystem::create_directory(folder.File("Animals.hsc"));
    EXPECT_EQ(IoErrorText([&] { LoadHighScores(state, table); }), "File access denied");
    for (const auto& row : table) EXPECT_EQ(row, (HighScoreRow{"Nobody", "1000", "0"}));
}

TEST_F(HighScoresTest, ASaveKeepsTheModeOfTheTableItReplaces)
{
    LoadHighScores(state, table);
    for (const mode_t mode : {0600, 0640, 0604}) {
        chmod(folder.File("Animals.hsc").c_str(), mode);
        table[0].Name = "Mode " + std::to_string(mode);
        Save();
        struct stat info {};
        ASSERT_EQ(stat(folder.File("Animals.hsc").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        // The mode is printed in decimal, 384, 416 and 388, so the name always takes eight
        // characters.
        EXPECT_EQ(folder.Read("Animals.hsc").substr(0, 8), "Mode " + std::to_string(mode));
    }
}

// Removes a file once its first bytes have been read, as another program might.
class RemovingCalls : public SystemCalls {
public:
    explicit RemovingCalls(std::string path) : path_(std::move(path)) {}
    // Waits for a read that returned bytes, so the file is known to have been opened and partly
    // read. On POSIX systems the open descriptor stays readable after the unlink; only the name is
    // gone.
    ssize_t Read(int fd, void* buffer, std::size_t size) override
    {
        const ssize_t count = SystemCalls::Read(fd, buffer, size);
        if (!removed_ && count > 0) removed_ = unlink(path_.c_str()) == 0;
        return count;
    }

private:
    std::string path_;
    // Set only when the unlink succeeds, so a removal that failed is tried again at the next read.
    bool removed_ = false;
};

TEST_F(HighScoresTest, ATableThatDisappearsWhileItIsReadIsMadeAnew)
{
    folder.Write("Animals.hsc", FileWithScores({"1500", "1400", "1300", "1200", "1100", "1000", "900", "800", "700", "600"}));
    RemovingCalls calls(folder.File("Animals.hsc"));
    {
        // The replaced calls last until the end of this block, so the file made anew is checked
        // without them.
        ScopedSystemCalls scoped(calls);
        LoadHighScores(state, table);
    }
    EXPECT_EQ(folder.Read("Animals.hsc"), DefaultFile);
    for (const auto& row : table) EXPECT_EQ(row, DefaultHighScoreRow);
}

// Fails the sync of a folder once: the save's rename has landed, yet the save reports an error.
class FailingFolderSync : public SystemCalls {
public:
    // The descriptor's type tells the folder's sync from the file's own, which goes through as
    // usual. Only the first folder sync fails; later ones reach the real call.
    int Fsync(int fd) override
    {
        struct stat info {};
        if (!failed && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            failed = true;
            // EIO is 5 on Linux, which is the number in the "I/O error 5." the test expects.
            errno = EIO;
            return -1;
        }
        return SystemCalls::Fsync(fd);
    }
    // Public so the test can make sure the failure really took place.
    bool failed = false;
};

TEST_F(HighScoresTest, PressingSaveAgainAfterASaveThatLandedWithAnErrorWritesTheEntryOnce)
{
    // The longest name a player can give reads back whole, so the save still knows it as its own.
    for (const std::string& name : {std::string("Ann"), CleanPlayerName(std::string(DefaultLineLimit + 1, 'n'))}) {
        folder.Write("Animals.hsc", FileWithScores({"1500", "1400", "1300", "1200", "1100", "1000", "900", "800", "700", "600"}));
        Pending(name, "1350");
        LoadHighScores(state, table);
        // The table with the entry in it, 1350 at rank 3 between 1400 and 1300. The file must
        // match it after both saves, with the entry in it once.
        const HighScoreTable withEntry = table;
        FailingFolderSync calls;
        {
            ScopedSystemCalls scoped(calls);
            EXPECT_EQ(Save(table), "I/O error 5.");
            // The file already holds the entry by now. The save must recognise it there, or it
            // would insert the row a second time and push another one out.
            EXPECT_EQ(Save(table), "no error");
        }
        EXPECT_TRUE(calls.failed);
        EXPECT_EQ(folder.Read("Animals.hsc"), FormatLines(HighScoreLines(withEntry))) << name.size();
    }
}

TEST_F(HighScoresTest, AnEntryThatFindsNoPlaceInTheTableTheWindowLoadsIsNotWrittenAndItsPlayerIsTold)
{
    // Another game saved between the series end and the window's showing.
    const std::string full = FileWithScores({"1500", "1400", "1300", "1200", "1100", "1000", "1000", "1000", "1000", "1000"});
    folder.Write("Animals.hsc", full);
    // The last row holds 1000 as well, and a tie wins no place.
    Pending("Ann", "1000");
    LoadHighScores(state, table);
    EXPECT_EQ(state.EntryRank, 0);
    EXPECT_EQ(ScoreColumn(table)[9], "1000") << "nothing inserted";
    Save();
    EXPECT_EQ(folder.Read("Animals.hsc"), full);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Score: 1000 ...You did not get a highscore");
}

TEST_F(HighScoresTest, AViewedWindowLeavesAChangeThatKeepsTheFilesLengthAsAnotherGameSavedIt)
{
    folder.Write("Animals.hsc", FileWithScores({"1500", "1400", "1300", "1200", "1100", "1000", "900", "800", "700", "600"}));
    LoadHighScores(state, table);
    // Two entries swapped, names and all.
    const std::string swapped = FileWithScores({"1500", "1400", "1300", "1200", "1100", "1000", "900", "800", "700", "600"})
                                    .replace(0, 14, "P2\r\n1500\r\n7\r\n")
                                    .replace(14, 14, "P1\r\n1400\r\n7\r\n");
    folder.Write("Animals.hsc", swapped);
    // No entry is pending and no cell was edited, so the save has nothing of its own to write. It
    // leaves the file alone, though it differs from what was loaded.
    Save();
    EXPECT_EQ(folder.Read("Animals.hsc"), swapped);
    EXPECT_EQ(table[0], (HighScoreRow{"P2", "1500", "7"})) << "the cells show what the file holds";
    EXPECT_TRUE(window.messages.empty());
}

}  // namespace
}  // namespace tarvolin
