#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zindora::server {

/// One member of a JSON object as the sender wrote it: the name read, the value's text untouched.
/// The service keeps player values in this form, so that every number, escape and order comes back
/// exactly as it was sent.
struct RawMember {
    std::string name;
    /// Points into the text that was read.
    std::string_view value;
    /// Levels of objects and arrays in the value: 0 for a number, 1 for [1, 2].
    int nesting = 0;
};

/// Reads a text that must be one JSON object, white space around allowed, nested at most
/// `maxNesting` levels (the object itself is one). Every member comes in order, repeated names too.
/// Nothing when the text is not strict JSON, holds text that is not UTF-8, or goes deeper; `why`,
/// when given, learns the reason. Never recurses deeper than the limit, whatever the text.
[[nodiscard]] std::optional<std::vector<RawMember>> ReadRawObject(std::string_view text, int maxNesting,
                                                                  std::string* why = nullptr);

/// Whether a value's text, as `ReadRawObject` gave it, is an object.
[[nodiscard]] bool IsRawObject(std::string_view value);

/// The text as a JSON string, quotes included.
[[nodiscard]] std::string QuoteJson(std::string_view text);

}  // namespace zindora::server
