/*
 * Draws repeatable numbers from a 64-bit state; the other draws are all derived from `NextBits`,
 * so the order of calls decides every result.
 */
#include "engine/core/random.h"

namespace zindora {

// SplitMix64.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double RandomStream::NextDouble() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing and leaves the stream where it was.
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int: from -2000000000 to 2000000000 the
    // span is 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomStream::Range(float from, float to) {
    return from + (to - from) * static_cast<float>(NextDouble());
}

}  // namespace zindora
