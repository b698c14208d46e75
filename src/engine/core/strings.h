#pragma once

#include <string_view>
#include <vector>

namespace zindora {

/// The text without white space at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);

/// The parts between separators, empty ones included; never none. They point into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs between white space. They point into `text`.
[[nodiscard]] std::vector<std::string_view> Words(std::string_view text);

}  // namespace zindora
