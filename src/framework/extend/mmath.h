#pragma once

namespace zindora {

/// The game's chance, drawn from the engine's game stream, so that a run with the same seed deals the
/// same levels. Every random pick of the game's rules comes through here.
class MMath {
public:
    /// In [min, max); `min` when they are equal. Throws `Error` when `min` is above `max`.
    [[nodiscard]] static int Random(int min, int max);
    /// In [0, max); 0 for 0. Throws `Error` for a negative `max`.
    [[nodiscard]] static int Random(int max) { return Random(0, max); }
    /// In [0, 1).
    [[nodiscard]] static double Random();
};

}  // namespace zindora
