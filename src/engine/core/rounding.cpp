#include "engine/core/rounding.h"

#include <cmath>
#include <limits>

namespace zindora {
namespace {

template <class Whole>
std::optional<Whole> RoundToWhole(double value) {
    const double rounded = RoundHalfEven(value);
    // The upper bound is a power of two, so it is exact; every double below it converts.
    constexpr double kEnd = -static_cast<double>(std::numeric_limits<Whole>::min());
    if (!(rounded >= -kEnd && rounded < kEnd)) return std::nullopt;
    return static_cast<Whole>(rounded);
}

}  // namespace

double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double excess = value - down;
    if (excess < 0.5) return down;
    if (excess > 0.5) return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

double RoundHalfAway(double value) {
    return std::round(value);
}

std::optional<int> RoundToInt(double value) {
    return RoundToWhole<int>(value);
}

std::optional<std::int64_t> RoundToInt64(double value) {
    return RoundToWhole<std::int64_t>(value);
}

}  // namespace zindora
