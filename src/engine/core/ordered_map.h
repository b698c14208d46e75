#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace zindora {

/// Hashes text so that a `std::string_view` finds a `std::string` key without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Key>
struct OrderedMapKey {
    using Hash = std::hash<Key>;
    using Equal = std::equal_to<Key>;
};

template <>
struct OrderedMapKey<std::string> {
    using Hash = TextHash;
    using Equal = std::equal_to<>;
};

/// A map that walks its entries in the order they were first added, as the game's tables, reward
/// lists and request parameters expect. Giving a key a new value keeps its place; `erase` keeps the
/// order of the rest, at the cost of moving the entries after it. Entries are pairs whose value is
/// set through `map[key]`, `insert_or_assign` or an iterator's `value()`.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, typename OrderedMapKey<Key>::Hash, typename OrderedMapKey<Key>::Equal>;

}  // namespace zindora
