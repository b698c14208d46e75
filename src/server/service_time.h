#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace zindora::server {

[[nodiscard]] std::int64_t UnixSecondsOf(WallTime time);
/// "2027-01-01T00:00:00+00:00": the moments of the team and ranking replies, with their offset, so
/// that every device reads the same moment.
[[nodiscard]] std::string IsoTime(std::int64_t unixSeconds);

}  // namespace zindora::server
