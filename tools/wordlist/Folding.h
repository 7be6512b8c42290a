// Writing words of other languages with the letters A to Z, the way crossword and
// hangman players do: Ä as AE, ß as SS, É as E.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin {

// The word in upper-case A to Z: a to z upper-cased; Ä, Ö, Ü as AE, OE, UE; ß as SS;
// Æ, Œ and Ĳ as AE, OE and IJ; every other letter of Latin-1 and Latin Extended-A
// that carries a diacritic as its base letter (É as E, Ñ as N, Ł as L), in either
// case. Nothing when the word holds any other character (a digit, a space, Þ, or a
// byte that is not text in its encoding). `utf8` says how its bytes above 127 are
// read: as UTF-8, or else as Windows-1252.
std::optional<std::string> FoldedWord(std::string_view word, bool utf8);

// True when the word starts with a capital letter: A to Z, or, when `fold` is set,
// a capital that folding reads (É, Ö, Ł).
bool StartsWithCapital(std::string_view word, bool utf8, bool fold);

}  // namespace tarvolin
