#pragma once

#include <cstdint>

#include "engine/core/current.h"

namespace zindora {

/// A small seeded generator that gives the same numbers with every compiler and library.
/// Never for secrets.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Between the two bounds, in either order.
    float Range(float from, float to);

private:
    std::uint64_t _state;
};

/// The only source of chance in the game. Ornament draws from a stream of its own, so that adding
/// a sparkle never changes a level.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : _game(seed), _ornament(~seed) {}

    [[nodiscard]] static RandomStream& Game() { return Get()._game; }
    [[nodiscard]] static RandomStream& Ornament() { return Get()._ornament; }

private:
    RandomStream _game;
    RandomStream _ornament;
};

}  // namespace zindora
