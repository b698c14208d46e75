/*
 * Reads the system clocks and the local time zone in one go and returns them as a DeviceTime.
 */
#include "engine/platform/device_clock.h"

#include <time.h>

namespace zindora {

DeviceTime ReadDeviceClock() {
    DeviceTime now;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    now.uptime = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    now.wall = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());

    const time_t seconds = std::chrono::system_clock::to_time_t(now.wall);
    tm local{};
    localtime_r(&seconds, &local);
    now.utcOffset = std::chrono::seconds(local.tm_gmtoff);
    constexpr long kSummerShift = 3600;
    // A summer offset of 7200 gives 3600; a negative tm_isdst, meaning unknown, takes nothing off.
    now.standardUtcOffset = std::chrono::seconds(local.tm_gmtoff - (local.tm_isdst > 0 ? kSummerShift : 0));
    return now;
}

}  // namespace zindora
