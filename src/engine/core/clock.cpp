/*
 * Turns each device reading into a frame length and game time.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace zindora {

void Clock::Advance(const DeviceTime& now) {
    // Needs the previous reading, so `_device` is replaced only afterwards.
    _unscaledDelta = std::clamp(static_cast<float>(now.uptime - _device.uptime), 0.0f, kLongestFrame);
    _delta = _unscaledDelta * _scale;
    _gameTime += _delta;
    _device = now;
    ++_frame;
}

}  // namespace zindora
