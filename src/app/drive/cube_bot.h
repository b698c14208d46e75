#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace zindora::app {

/// The drive tool's player of the cube game. It sees only the cubes that a ray through their
/// middle reaches, as a player sees the faces turned toward them, and turns the block with a drag
/// when what it sees cannot make a triple. To win it finishes the pictures the tray holds, then
/// takes the picture it sees most of; to lose it fills the tray with pictures that cannot fuse.
class CubeBot {
public:
    enum class Goal { Win, Lose };
    /// A tap at a point, or a drag from one point to another, in interface units.
    struct Move {
        std::optional<Vec2> tap;
        std::optional<std::pair<Vec2, Vec2>> drag;
    };

    /// The next move; `turns` counts the drags since the last tap, so that the bot turns the block
    /// another way each time and, having looked all round, takes what it has.
    [[nodiscard]] static Move Next(Goal goal, int turns);
    /// Each cube a tap reaches, at the point to tap, with its picture.
    [[nodiscard]] static std::vector<std::pair<Vec2, int>> Visible();
};

}  // namespace zindora::app
