#pragma once

#include "engine/core/math.h"

namespace zindora::magic_cube {

using Cell = glm::ivec3;

/// One play of the cube game: how many cubes the block has along each axis, how long the clock runs
/// and how large a cube stands. Drawn afresh at every start, so no two plays need look alike.
struct CfgData {
    /// The block's size in cubes along x, y and z.
    Cell range{3, 3, 3};
    int allModeCount = 27;
    /// The countdown in seconds.
    int time = 162;
    /// A cube's edge in world units.
    float size = 1.1f;
    /// What centres the block on its content's origin.
    Vec3 center{};

    [[nodiscard]] int Triples() const { return allModeCount / 3; }
    /// Where the cube of a cell stands in the block's content.
    [[nodiscard]] Vec3 CubePoint(Cell index) const { return Vec3(index) * size - center; }

    /// Draws a level whose cubes fit an area of `width` by `height` interface units: 3 to 5 cubes
    /// across and down, and a depth that makes the count a multiple of three.
    [[nodiscard]] static CfgData Create(float width, float height);
    /// A level of a block of `range` in such an area.
    [[nodiscard]] static CfgData Sized(Cell range, float width, float height);
};

}  // namespace zindora::magic_cube
