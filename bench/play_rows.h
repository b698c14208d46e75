#pragma once

#include <cstdint>
#include <vector>

#include "bench/report.h"

namespace zindora::bench {

/// A level's board filled to 300 pieces: a frame's processor time while they fall and once they
/// rest, the allocations at rest, the draw calls, the heap and the software renderer's frame rate.
[[nodiscard]] std::vector<Row> PlayRows(std::uint64_t seed);

/// A pile of 200 dropped on a level's board: the game seconds until it is all asleep, and no piece
/// asleep in the air, on each seed; beside each, the same pile under Bullet's default sleeping and
/// damping.
[[nodiscard]] std::vector<Row> SleepRows(const std::vector<std::uint64_t>& seeds);

}  // namespace zindora::bench
