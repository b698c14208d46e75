#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"

namespace zindora {

/// What the game asks of its enumerations: how many values, each by name, all in order of value
/// (as unsigned numbers, so that negative ones come last).
class EnumExtend {
public:
    template <NamedEnum E>
    [[nodiscard]] static int Length() {
        return static_cast<int>(EnumValues<E>().size());
    }
    /// Throws `Error` for a name that is no value's.
    template <NamedEnum E>
    [[nodiscard]] static E Type(std::string_view str) {
        const auto value = ParseEnum<E>(str);
        if (!value) throw Error("\"{}\" names no value", str);
        return *value;
    }
    template <NamedEnum E>
    [[nodiscard]] static std::vector<E> Types() {
        auto values = EnumValues<E>();
        std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
        return values;
    }
    template <NamedEnum E>
    [[nodiscard]] static std::vector<int> Values() {
        std::vector<int> numbers;
        for (const E value : Types<E>()) numbers.push_back(static_cast<int>(value));
        return numbers;
    }
};

/// Reads of a map that answer a missing key with the default value and add nothing.
class DictionaryExtend {
public:
    template <class Map, class Key>
    [[nodiscard]] static typename Map::mapped_type Get(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : typename Map::mapped_type{};
    }
    /// The first value, in the map's order, that the condition holds for; the default when none.
    template <class Map, class Condition>
    [[nodiscard]] static typename Map::mapped_type Find(const Map& map, Condition condition) {
        for (const auto& entry : map) {
            if (condition(entry.second)) return entry.second;
        }
        return typename Map::mapped_type{};
    }
};

}  // namespace zindora
