// Turns plain word files into the lines of a word list the game can play in full.
#pragma once

#include "files/LineReader.h"
#include "game/GameState.h"
#include "tools/wordlist/WordStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

struct Folding;

struct MakeOptions {
    // How letters with diacritics, ß and the ligatures are written with A to Z, in the
    // list's language or plainly (see Folding.h); nullptr to keep A to Z only.
    const Folding* fold = nullptr;
    // Skip words of fewer letters, counted as played.
    std::size_t minLength = 1;
    // Skip words whose first letter is a capital, as names and acronyms are written.
    bool skipNames = false;
};

// The most bytes of a line the maker holds, and so the most a skip report quotes: room
// for the longest word the game plays written with diacritics (two bytes a letter in
// UTF-8) and some more. A line longer than this, not counting the spaces and tabs
// around it, cannot be a word: it is read through, holding only its start.
constexpr std::size_t HeldLineBytes = 64;
static_assert(HeldLineBytes >= 2 * static_cast<std::size_t>(MaxWordLength));

// A word left out, with where it stood and why.
struct SkippedWord {
    std::string file;
    std::uint64_t line = 0;
    std::string word;  // as it stood in the file, in UTF-8; only its start when `cut`
    bool cut = false;  // the line was longer than HeldLineBytes
    bool repeat = false;  // the word came before
    std::string reason;
};

// One line of a plain word file, without the spaces and tabs around it.
struct PlainLine {
    std::string_view text;  // only its first bytes when the line is longer than the limit read with
    std::uint64_t length = 0;  // of the whole line
    std::uint64_t number = 0;  // from 1
    bool Cut() const { return length > text.size(); }
};

// Calls `visit` with each line of a plain word file, holding at most `limit` bytes of
// it. Lines end at CR LF, CR or LF alike, since a plain file may come from any system;
// a UTF-8 byte-order mark before the first line is not part of it.
void ForEachPlainLine(ByteSource& file, std::size_t limit, const std::function<void(const PlainLine& line)>& visit);

// True when the whole file is UTF-8; otherwise its bytes are read as Windows-1252.
bool PlainFileIsUtf8(ByteSource& file);

// Reads plain word files one after another: blank lines and lines starting with "#"
// are not words. A word is kept upper-cased when it holds only the letters A to Z
// (after folding, with `fold`) and at most 18 of them, and only the first time it
// comes; every other line is handed to `skipped` as it is met. Kept words are held
// once each, compactly, and of any other line no more than HeldLineBytes, so memory
// grows with the distinct words only.
class WordListMaker {
public:
    WordListMaker(MakeOptions options, std::function<void(const SkippedWord&)> skipped);

    // Reads the next file, whose encoding `PlainFileIsUtf8` told.
    void AddFile(const std::string& name, bool utf8, ByteSource& bytes);
    std::uint64_t wordCount() const { return words_.size(); }
    std::uint64_t skippedCount() const { return skippedCount_; }
    // How many of the skipped words were repeats.
    std::uint64_t repeatCount() const { return repeatCount_; }
    // The list's lines: `name` (in Windows-1252), "HWL", the count, then the words in
    // the order they came.
    void ForEachLine(const std::string& name, const std::function<void(std::string_view line)>& visit) const;

private:
    void AddLine(const PlainLine& line, bool utf8);

    MakeOptions options_;
    std::function<void(const SkippedWord&)> skipped_;
    std::vector<std::string> files_;
    WordStore words_;
    std::uint64_t skippedCount_ = 0;
    std::uint64_t repeatCount_ = 0;
    std::string played_;  // reused for every word, so a line costs no allocation
    std::string ownLetter_;  // the letter of its own a skipped word holds, in UTF-8
    SkippedWord notice_;
};

}  // namespace tarvolin
