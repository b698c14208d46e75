#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace zindora::app {

/// The drive tool's player of a level: it looks at the board as a player does, seeing only the
/// pieces that a tap at their middle would reach, and picks where to tap next. To win it finishes
/// the kinds the tray holds and then the kind it sees most of; to lose it fills the tray with
/// kinds that cannot fuse.
class PlayBot {
public:
    enum class Goal { Win, Lose };

    /// The interface point of the next tap, or nothing when no piece can be reached.
    [[nodiscard]] static std::optional<Vec2> NextTap(Goal goal);
    /// Where each piece that a tap would reach lies, in interface points: what a player may press.
    [[nodiscard]] static std::vector<Vec2> ReachablePoints();
};

}  // namespace zindora::app
