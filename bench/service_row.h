#pragma once

#include "bench/report.h"

namespace zindora::bench {

/// Four games posting every table of the player to one service at once, round after round, through
/// the game's own client: the failures (the bar: none) and the tables answered a second.
[[nodiscard]] Row ServiceRow();

}  // namespace zindora::bench
