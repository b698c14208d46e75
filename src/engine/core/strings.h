#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zindora {

/// The text without white space at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);

/// The parts between separators, empty ones included; never none. They point into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs between white space. They point into `text`.
[[nodiscard]] std::vector<std::string_view> Words(std::string_view text);

/// Whether the texts are equal when ASCII letters of either case count as one, as names of members,
/// headers and languages are compared.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view one, std::string_view other);

/// The text with every occurrence of `from`, taken from left to right without overlap, replaced by
/// `to`. An empty `from` replaces nothing.
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text as a value of a URL's query: every byte but letters, digits and "-._~" written as "%"
/// and two upper-case hex digits, so that a "&", "=", "#" or "%" in a name stays part of it.
[[nodiscard]] std::string PercentEncode(std::string_view text);

}  // namespace zindora
