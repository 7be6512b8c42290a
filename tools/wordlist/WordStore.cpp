// A compact set of words: records in blocks, found through an open-addressing table.
#include "tools/wordlist/WordStore.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace tarvolin {

namespace {

// A record never spans two blocks.
constexpr std::size_t BlockSize = 1 << 20;

// A slot holds 1 + the record's offset in its low bits and the top bits of the word's
// hash above them, so that most probes settle without reading the record.
constexpr int OffsetBits = 40;
constexpr std::uint64_t OffsetMask = (std::uint64_t{1} << OffsetBits) - 1;

std::uint64_t HashOf(std::string_view word)
{
    // FNV-1a, then a final mix so the low bits that pick the slot depend on every byte.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    return hash;
}

// For a hash and for a slot's entry alike: the tag bits.
std::uint64_t TagOf(std::uint64_t bits)
{
    return bits & ~OffsetMask;
}

// The words are spread over many small tables, so that growing one copies a sliver of
// the slots, never all of them at once.
constexpr std::size_t TableCount = 256;

std::size_t TableOf(std::uint64_t hash)
{
    return static_cast<std::size_t>(hash >> 32) % TableCount;
}

// From the tag bits alone, of a hash or of an entry, so that growing a table never
// reads the words again. Any size works, since the tables grow by a quarter.
std::size_t FirstSlot(std::uint64_t bits, std::size_t slots)
{
    return static_cast<std::size_t>(static_cast<std::uint32_t>(bits >> OffsetBits) % slots);
}

std::size_t NextSlot(std::size_t slot, std::size_t slots)
{
    return slot + 1 == slots ? 0 : slot + 1;
}

void PutNumber(char*& out, std::uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<char>(0x80 | (value & 0x7F));
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
}

std::uint64_t TakeNumber(const char*& in)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return value;
    }
}

constexpr std::size_t MaxNumberBytes = 10;

}  // namespace

WordStore::WordStore() : tables_(TableCount)
{
    for (Table& table : tables_) table.slots.assign(16, 0);
}

WordStore::Record WordStore::RecordAt(std::uint64_t offset) const
{
    const char* in = blocks_[offset / BlockSize].get() + offset % BlockSize;
    const std::uint64_t length = TakeNumber(in);
    Record record{{in, static_cast<std::size_t>(length)}, {}};
    in += length;
    record.place.file = static_cast<std::uint32_t>(TakeNumber(in));
    record.place.line = TakeNumber(in);
    return record;
}

std::uint64_t WordStore::Append(std::string_view word, WordPlace place)
{
    if (word.size() > MaxWordBytes) throw std::length_error("a word too long to keep");
    const std::size_t most = word.size() + 3 * MaxNumberBytes;
    if (blocks_.empty() || blockSizes_.back() + most > BlockSize) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(BlockSize));
        blockSizes_.push_back(0);
    }
    const std::size_t block = blocks_.size() - 1;
    const std::uint64_t offset = block * BlockSize + blockSizes_[block];
    if (offset + 1 > OffsetMask) throw std::bad_alloc();
    char* out = blocks_[block].get() + blockSizes_[block];
    char* const start = out;
    PutNumber(out, word.size());
    std::memcpy(out, word.data(), word.size());
    out += word.size();
    PutNumber(out, place.file);
    PutNumber(out, place.line);
    blockSizes_[block] += static_cast<std::size_t>(out - start);
    return offset;
}

KeptWord WordStore::Keep(std::string_view word, WordPlace place)
{
    const std::uint64_t hash = HashOf(word);
    const std::uint64_t tag = TagOf(hash);
    Table& table = tables_[TableOf(hash)];
    std::size_t slot = FirstSlot(hash, table.slots.size());
    for (; table.slots[slot] != 0; slot = NextSlot(slot, table.slots.size())) {
        if (TagOf(table.slots[slot]) != tag) continue;
        const Record kept = RecordAt((table.slots[slot] & OffsetMask) - 1);
        if (kept.word == word) return {kept.place, true};
    }
    // Grown by a quarter before it is nine tenths full: the tags keep the long probes of
    // a full table cheap, and the small steps keep the free slots few.
    if ((table.used + 1) * 10 > table.slots.size() * 9) {
        Grow(table);
        for (slot = FirstSlot(hash, table.slots.size()); table.slots[slot] != 0;
             slot = NextSlot(slot, table.slots.size())) {
        }
    }
    table.slots[slot] = tag | (Append(word, place) + 1);
    ++table.used;
    ++size_;
    return {place, false};
}

void WordStore::Grow(Table& table)
{
    std::vector<std::uint64_t> larger(table.slots.size() + table.slots.size() / 4, 0);
    for (const std::uint64_t entry : table.slots) {
        if (entry == 0) continue;
        std::size_t slot = FirstSlot(entry, larger.size());
        while (larger[slot] != 0) slot = NextSlot(slot, larger.size());
        larger[slot] = entry;
    }
    table.slots = std::move(larger);
}

void WordStore::ForEach(const std::function<void(std::string_view word)>& visit) const
{
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        for (std::uint64_t offset = block * BlockSize; offset < block * BlockSize + blockSizes_[block];) {
            const char* in = blocks_[block].get() + offset % BlockSize;
            const char* const start = in;
            const std::uint64_t length = TakeNumber(in);
            visit({in, static_cast<std::size_t>(length)});
            in += length;
            TakeNumber(in);
            TakeNumber(in);
            offset += static_cast<std::uint64_t>(in - start);
        }
    }
}

}  // namespace tarvolin
