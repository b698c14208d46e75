#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zindora::server {

/// What a reply can be spoilt into, for the test tool's "server garbage": the game must read each
/// as an error and keep what it has.
enum class Garbage {
    /// No body at all.
    Empty,
    /// The first half of the true body, as a connection cut short leaves it.
    Cut,
    /// The true body's shape with every value of another type: texts become numbers, numbers
    /// texts ("NaN"), truth values texts, nulls objects.
    Types,
    /// Every number far out of range, both ways, and every text a hundred thousand letters long.
    Huge,
    /// Every number below zero.
    Negative,
    /// Every text full of control characters, a NUL and a right-to-left mark, still valid JSON.
    Controls,
    /// Every text holding bytes that are no UTF-8, so the body is no JSON.
    Bytes,
};

/// The kind by its word: "empty", "cut", "types", "huge", "negative", "controls", "bytes".
[[nodiscard]] std::optional<Garbage> GarbageNamed(std::string_view word);

/// `body` spoilt as `kind` says. A body that is no JSON is cut for every kind but `Empty`.
[[nodiscard]] std::string Spoil(std::string_view body, Garbage kind);

}  // namespace zindora::server
