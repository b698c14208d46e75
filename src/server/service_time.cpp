/*
 * Turns clock readings into whole Unix seconds, and those into UTC text.
 */
#include "server/service_time.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/core/date_time.h"

namespace zindora::server {

std::int64_t UnixSecondsOf(WallTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::string IsoTime(std::int64_t unixSeconds) {
    // `DateTime` counts from its own start, so the epoch's ticks are added: 0 gives
    // 1970-01-01T00:00:00+00:00.
    const DateTime time(DateTime::kUnixEpochTicks + unixSeconds * TimeSpan::kTicksPerSecond, DateKind::Utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}+00:00", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

}  // namespace zindora::server
