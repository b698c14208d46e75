#include "server/service_clock.h"

#include <chrono>

namespace zindora::server {

void ServiceClock::Follow(const DeviceTime& device) {
    if (_timing != ServiceTiming::Driven) return;
    const std::scoped_lock lock(_mutex);
    _device = device;
}

void ServiceClock::Set(WallTime wall) {
    const std::scoped_lock lock(_mutex);
    _setWall = wall;
    _setAt = ElapsedLocked();
}

WallTime ServiceClock::Now() const {
    const std::scoped_lock lock(_mutex);
    if (!_setWall) return SourceWallLocked();
    const auto since = std::chrono::duration<double>(ElapsedLocked() - _setAt);
    return *_setWall + std::chrono::duration_cast<std::chrono::microseconds>(since);
}

double ServiceClock::Elapsed() const {
    const std::scoped_lock lock(_mutex);
    return ElapsedLocked();
}

double ServiceClock::ElapsedLocked() const {
    if (_timing == ServiceTiming::Driven) return _device ? _device->uptime : 0.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

WallTime ServiceClock::SourceWallLocked() const {
    if (_timing == ServiceTiming::Driven && _device) return _device->wall;
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

}  // namespace zindora::server
