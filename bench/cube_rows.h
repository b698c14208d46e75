#pragma once

#include <cstdint>
#include <vector>

#include "bench/report.h"

namespace zindora::bench {

/// The cube game's largest block, 225 cubes with their pictures, beside a level's board at rest:
/// a frame's processor time and the draw calls of a drawn frame.
[[nodiscard]] std::vector<Row> CubeRows(std::uint64_t seed);

}  // namespace zindora::bench
