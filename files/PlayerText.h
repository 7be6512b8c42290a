// A text the player reads: an English wording with %1, %2 where its arguments go, and %n for
// a count that chooses the plural form. The windows show it in the player's language; the
// rules and the tests see it in English.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Marks an English wording for the translation tools; the program uses it as it stands.
#define PLAYER_TEXT(english) english
// The same for a wording that holds a count, %n, whose plural form the count chooses.
#define PLAYER_COUNT_TEXT(english) english
// Names the translators' group of the wordings that follow in a struct; nothing to the compiler.
#define TRANSLATION_GROUP(name)

namespace tarvolin {

// An English wording, also the key its translations are found by.
struct Wording {
    const char* english;
};

// A wording with a count, %n, that chooses its plural form in each language: "%n/%1 guessed".
// Its English stands for every count, as the rules and the tests read it with the count put in.
struct CountWording {
    const char* english;
};

class PlayerText {
public:
    // Text shown as it stands, with no translation: a word, a list's name, a path.
    PlayerText(std::string bytes = {}) : bytes_(std::move(bytes)) {}
    PlayerText(const char* bytes) : bytes_(bytes) {}
    // A wording and its arguments, themselves texts that may be translated in turn.
    PlayerText(Wording wording, std::vector<PlayerText> arguments = {})
        : wording_(wording.english), arguments_(std::move(arguments))
    {
    }
    // A wording with its count and its arguments.
    PlayerText(CountWording wording, int count, std::vector<PlayerText> arguments = {})
        : wording_(wording.english), count_(count), arguments_(std::move(arguments))
    {
    }

    // The English wording, or nothing for a text shown as it stands.
    const char* wording() const { return wording_; }
    const std::vector<PlayerText>& arguments() const { return arguments_; }
    // The count that fills %n, for a wording that has one.
    std::optional<int> count() const { return count_; }
    // For a text shown as it stands: its bytes.
    const std::string& bytes() const { return bytes_; }

    // The text in English: each %n replaced by the count, then each %1..%9 by its argument in
    // one pass.
    std::string English() const;

private:
    const char* wording_ = nullptr;
    std::optional<int> count_;
    std::string bytes_;
    std::vector<PlayerText> arguments_;
};

}  // namespace tarvolin
