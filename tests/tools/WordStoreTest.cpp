// The store of kept words: each word once, with where it first stood, in the order kept.
#include "tools/wordlist/WordStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin {
namespace {

// Keeps words in a fresh store and compares the whole answer of Keep: the place first given for
// the word, and whether the word was there already. A repeat answers with its first place, so CAT
// offered again at {1, 7} still gives {0, 1}. ForEach then has to hand the words back in the order
// they were first kept.
TEST(WordStore, KeepsEachWordOnceAndNamesWhereItFirstStood)
{
    WordStore store;
    EXPECT_EQ(store.Keep("CAT", {0, 1}), (KeptWord{{0, 1}, false}));
    EXPECT_EQ(store.Keep("DOG", {0, 2}), (KeptWord{{0, 2}, false}));
    EXPECT_EQ(store.Keep("CAT", {1, 7}), (KeptWord{{0, 1}, true}));
    EXPECT_EQ(store.Keep("CA", {1, 8}), (KeptWord{{1, 8}, false}));  // a prefix is another word
    EXPECT_EQ(store.size(), 3u);
}

TEST(WordStore, ManyWordsSurviveTheTableGrowingInOrderAndWithTheirPlaces)
{
    WordStore store;
    const auto word = [](int i) { return "W" + std::to_string(i * 7919LL); };
    constexpr int Count = 300000;  // several growths of the table and many blocks
    for (int i = 0; i < Count; ++i) {
        // 5000000000 is above 4294967295, so a line number cut to 32 bits would come back changed.
        const WordPlace place{static_cast<std::uint32_t>(i % 3), 5000000000u + i};
        ASSERT_EQ(store.Keep(word(i), place), (KeptWord{place, false}));
    }
    // The place {9, 9} differs from those kept, so an answer holding it would mean the first place
    // was overwritten.
    for (int i = 0; i < Count; i += 997) EXPECT_EQ(store.Keep(word(i), {9, 9}), (KeptWord{{static_cast<std::uint32_t>(i % 3), 5000000000u + i}, true}));
    std::vector<std::string> kept;
    store.ForEach([&](std::string_view w) { kept.emplace_back(w); });
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; i += 997) EXPECT_EQ(kept[i], word(i));
}

TEST(WordStore, LongWordsAreKeptUpToTheLimit)
{
    WordStore store;
    const std::string longest(WordStore::MaxWordBytes, 'A');
    EXPECT_EQ(store.Keep(longest, {0, 1}), (KeptWord{{0, 1}, false}));
    EXPECT_EQ(store.Keep(longest, {0, 2}), (KeptWord{{0, 1}, true}));
    EXPECT_THROW(store.Keep(longest + "A", {0, 3}), std::length_error);
}

}  // namespace
}  // namespace tarvolin
