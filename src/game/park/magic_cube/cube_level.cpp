#include "game/park/magic_cube/cube_level.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "framework/extend/mmath.h"

namespace zindora::magic_cube {
namespace {

/// Seconds of countdown a cube is worth.
constexpr int kSecondsPerCube = 6;
/// The largest cube, in interface units, however much room the area leaves.
constexpr float kLargestCellUnits = 110.0f;
constexpr float kUnitsPerWorldUnit = 100.0f;

}  // namespace

CfgData CfgData::Create(float width, float height) {
    const int x = MMath::Random(3, 6);
    const int y = MMath::Random(3, 6);
    // A face whose count is no multiple of three needs a depth that is one, so that the cubes
    // come out in whole triples.
    const int z = (x * y) % 3 != 0 ? 3 * MMath::Random(1, 4) : MMath::Random(3, 11);
    return Sized({x, y, z}, width, height);
}

CfgData CfgData::Sized(Cell range, float width, float height) {
    CfgData cfg;
    const int x = range.x;
    const int y = range.y;
    const int z = range.z;
    if (x <= 0 || y <= 0 || z <= 0 || (x * y * z) % 3 != 0)
        throw Error("a block of {} by {} by {} cubes does not come in whole triples", x, y, z);
    cfg.range = range;
    cfg.allModeCount = x * y * z;
    cfg.time = cfg.allModeCount * kSecondsPerCube;
    const float cell = std::min({kLargestCellUnits, std::floor(width / static_cast<float>(x)),
                                 std::floor(height / static_cast<float>(std::max(y, z)))});
    cfg.size = cell / kUnitsPerWorldUnit;
    cfg.center = Vec3(cfg.range - 1) * cfg.size * 0.5f;
    return cfg;
}

}  // namespace zindora::magic_cube
