/*
 * Shows that OrderedMap is walked in the order keys were first inserted, whatever is assigned
 * later, and that text keys can be looked up by a string_view. KeysOf turns a walk into a vector
 * so that the order can be compared.
 */
#include "engine/core/ordered_map.h"

#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

template <class Map>
std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, WalksInTheOrderOfFirstInsertionThroughChangesAndRemovals) {
    OrderedMap<int, int> counts;
    for (const int id : {11, 5, 10, 7}) counts[id] = id * 2;
    // Writing to a key already present changes its value and not its place.
    counts[5] = 1;
    counts.insert_or_assign(11, 3);
    EXPECT_EQ(KeysOf(counts), (std::vector{11, 5, 10, 7}));

    counts.erase(5);
    counts.erase(counts.find(7));
    // Key 5 was erased above, so this inserts it anew at the end, behind 10.
    counts[5] = 0;
    EXPECT_EQ(KeysOf(counts), (std::vector{11, 10, 5}));
    EXPECT_EQ(counts.at(11), 3);
    // Positions count from 0.
    EXPECT_EQ(counts.nth(1)->first, 10);
}

TEST(OrderedMap, FindsTextKeysByView) {
    OrderedMap<std::string, int> names{{"Magnet", 1}, {"Wand", 2}};
    const std::string_view key = "Wand";
    ASSERT_NE(names.find(key), names.end());
    names.find(key).value() = 5;
    EXPECT_EQ(names.at("Wand"), 5);
    EXPECT_EQ(names.count(std::string_view("Hint")), 0u);
    EXPECT_EQ(KeysOf(names), (std::vector<std::string>{"Magnet", "Wand"}));
}

}  // namespace
}  // namespace zindora
