#pragma once

#include <mutex>
#include <optional>

#include "engine/core/clock.h"

namespace zindora::server {

/// Where the service's time comes from.
enum class ServiceTiming {
    /// The machine's clocks, for a service that runs alone.
    Wall,
    /// The caller's: the game hands over its device clocks every frame, so that a run on a virtual
    /// clock repeats exactly, delays included.
    Driven,
};

/// The service's time, which the test tool may set: the date that "/common/time" and the notices
/// read, and the seconds that held replies wait. Any thread.
class ServiceClock {
public:
    explicit ServiceClock(ServiceTiming timing) : _timing(timing) {}

    /// For `Driven` timing; ignored otherwise.
    void Follow(const DeviceTime& device);
    /// From now on the date reads `wall` and runs on from there.
    void Set(WallTime wall);

    /// Universal time now.
    [[nodiscard]] WallTime Now() const;
    /// Seconds that never go back, for waits.
    [[nodiscard]] double Elapsed() const;
    [[nodiscard]] ServiceTiming Timing() const { return _timing; }

private:
    [[nodiscard]] double ElapsedLocked() const;
    [[nodiscard]] WallTime SourceWallLocked() const;

    ServiceTiming _timing;
    mutable std::mutex _mutex;
    std::optional<DeviceTime> _device;
    /// The date set by `Set`, and the elapsed seconds when it was set.
    std::optional<WallTime> _setWall;
    double _setAt = 0.0;
};

}  // namespace zindora::server
