#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zindora {

/// Strict parsing: the whole text must be one decimal number that fits, with an optional sign. A point
/// needs a digit on either side; an exponent ("1E-05") is allowed where a fraction is.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back to the same float, as the game writes numbers into saves and
/// names: "1", "0.1", "-2.5", "1E-05", "3.4028235E+38".
[[nodiscard]] std::string FloatText(float value);
/// The same for a double, in plain notation up to fifteen digits before the point.
[[nodiscard]] std::string DoubleText(double value);

}  // namespace zindora
