#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zindora {

/// Strict parsing: the whole text must be one decimal number that fits, with an optional sign.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

}  // namespace zindora
