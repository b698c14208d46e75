#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` that knows its names. Values, where given, are decimal numbers.
///
///     ZINDORA_ENUM(GameStatus, None, Waiting, Playing, Victory = 3);
#define ZINDORA_ENUM(Name, ...)                                  \
    enum class Name : int { __VA_ARGS__ };                       \
    [[maybe_unused]] constexpr const char* EnumeratorsOf(Name) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    static_assert(true)

/// The same inside a class.
#define ZINDORA_NESTED_ENUM(Name, ...)                 \
    enum class Name : int { __VA_ARGS__ };             \
    friend constexpr const char* EnumeratorsOf(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    static_assert(true)

namespace zindora {

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorsOf(value);
};

namespace detail {

struct Enumerator {
    std::string_view name;
    int value = 0;
};

[[nodiscard]] std::vector<Enumerator> ParseEnumerators(std::string_view source);

template <NamedEnum E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> all = ParseEnumerators(EnumeratorsOf(E{}));
    return all;
}

}  // namespace detail

/// The value's name, or its number when it has none.
template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value) {
    for (const auto& entry : detail::Enumerators<E>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : detail::Enumerators<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// Every value, in the order of declaration.
template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : detail::Enumerators<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace zindora
