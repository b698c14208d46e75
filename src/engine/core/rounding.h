#pragma once

#include <cstdint>
#include <optional>

namespace zindora {

/// The game's default rounding: to the nearest whole number, halves to the even one (2.5 gives 2,
/// 3.5 gives 4), so that sums of rounded shares do not drift upwards.
[[nodiscard]] double RoundHalfEven(double value);
/// The rounding of texts and money: halves away from zero (2.5 gives 3, -2.5 gives -3).
[[nodiscard]] double RoundHalfAway(double value);

/// `RoundHalfEven` as a whole number; nothing when it is not finite or does not fit.
[[nodiscard]] std::optional<int> RoundToInt(double value);
[[nodiscard]] std::optional<std::int64_t> RoundToInt64(double value);

}  // namespace zindora
