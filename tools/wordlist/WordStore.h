// The words a list keeps, each once, with where it first stood, in little more memory
// than the words themselves take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tarvolin {

// Where a word stood: the input it came from (by number) and its line there.
struct WordPlace {
    std::uint32_t file = 0;
    std::uint64_t line = 0;
    bool operator==(const WordPlace&) const = default;
};

// What became of a word handed to the store: where the word first stood, and whether that was
// before, so that this one is a repeat and was not kept again.
struct KeptWord {
    WordPlace first;
    bool repeat = false;
    bool operator==(const KeptWord&) const = default;
};

// The words sit one after another in large blocks, each with its length and place;
// hash tables of their offsets find them again. Nothing is ever removed, and no block
// moves once filled. A word costs its bytes, its length and place (a few bytes), and
// nine to eleven bytes of table, at any number of words: the tables are many and
// small and grow by a quarter, so no growth doubles the memory or copies all of it.
// Throws std::bad_alloc when memory runs out.
class WordStore {
public:
    // The longest word kept; a longer one throws std::length_error.
    static constexpr std::size_t MaxWordBytes = 256 * 1024;

    WordStore();

    // Keeps `word` from `place` unless it is kept already, in which case nothing is kept.
    KeptWord Keep(std::string_view word, WordPlace place);
    std::uint64_t size() const { return size_; }
    // Each kept word in the order it was kept.
    void ForEach(const std::function<void(std::string_view word)>& visit) const;

private:
    struct Record {
        std::string_view word;
        WordPlace place;
    };
    Record RecordAt(std::uint64_t offset) const;
    std::uint64_t Append(std::string_view word, WordPlace place);
    struct Table {
        std::vector<std::uint64_t> slots;  // 0, or a tag and 1 + a record's offset
        std::size_t used = 0;
    };
    void Grow(Table& table);

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::size_t> blockSizes_;  // the bytes in use in each block
    std::vector<Table> tables_;
    std::uint64_t size_ = 0;
};

}  // namespace tarvolin
