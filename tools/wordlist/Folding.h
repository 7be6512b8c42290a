// Writing words of other languages with the letters A to Z, the way crossword and
// hangman players of each language do: German Ä as AE, Danish Å as AA, French É as E.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarvolin {

// How one letter is written in a language, where that differs from the plain folding.
struct Spelling {
    char32_t capital;          // a Latin-1 capital, found in either case
    std::string_view letters;  // A to Z; empty for a letter of its own, whose word is skipped
};

// How a language writes its words with A to Z: its own spellings first, then the
// plain folding for every other letter.
struct Folding {
    std::string_view code = {};  // as --fold=LANG names it; empty for the plain folding
    std::string_view name = {};  // in English, for the reports
    std::span<const Spelling> spellings = {};
    // Ä, Ö and Ü as A, O and U: the two dots only tell that a vowel is sounded apart,
    // as in Spanish pingüino and Dutch coördinatie.
    bool trema = false;
    // l·l as LL: the middle dot of Catalan's double l is no letter.
    bool dottedL = false;
};

// The folding of a list that names no language: a to z upper-cased; Ä, Ö, Ü as AE,
// OE, UE; ß as SS; Æ, Œ and Ĳ as AE, OE and IJ; every other letter of Latin-1 and
// Latin Extended-A that carries a diacritic as its base letter (É as E, Ñ as N, Ł as
// L), in either case.
const Folding& PlainFolding();

// The folding of the language `code` names ("de"), or nullptr for a language it lacks.
const Folding* FoldingOf(std::string_view code);

// The codes FoldingOf knows, as "ca, da, de", for telling a user who gave another.
std::string FoldingCodes();

// What folding made of a word.
struct FoldResult {
    bool written = false;  // the word is in `folded`
    // When not written: the capital of the letter of its own the word holds, or 0 when it
    // holds a character folding cannot write (a digit, a space, Þ, or a byte that is not
    // text in its encoding).
    char32_t ownLetter = 0;
};

// Writes `word` in upper-case A to Z into `folded` as `folding` says. `utf8` says how
// its bytes above 127 are read: as UTF-8, or else as Windows-1252.
FoldResult FoldWord(std::string_view word, bool utf8, const Folding& folding, std::string& folded);

// True when the word starts with a capital letter: A to Z, or, when `fold` is set,
// a capital that folding reads (É, Ö, Ł).
bool StartsWithCapital(std::string_view word, bool utf8, bool fold);

}  // namespace tarvolin
