#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/current.h"

namespace zindora {

using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

/// What the device's clocks show at one moment. The window reads the real ones; tests make them up.
struct DeviceTime {
    /// Seconds since the device started, sleep included. Never goes back.
    double uptime = 0.0;
    /// The player can set this one to anything.
    WallTime wall{};
    /// Local time minus UTC, now and without summer time.
    std::chrono::seconds utcOffset{};
    std::chrono::seconds standardUtcOffset{};
};

/// The only source of time in the game. Every reading stands still for the length of a frame.
class Clock : public Current<Clock> {
public:
    /// The length of a physics step, in seconds of game time.
    static constexpr float kFixedStep = 1.0f / 60.0f;
    /// A longer frame, such as the first after a suspension, counts as this long.
    static constexpr float kLongestFrame = 0.1f;

    explicit Clock(const DeviceTime& start) : _device(start), _startUptime(start.uptime) {}

    /// Begins a frame.
    void Advance(const DeviceTime& now);
    /// Updates the device's clocks between frames, without letting game time pass.
    void SetDeviceTime(const DeviceTime& now) { _device = now; }

    /// Game time, which the scale slows or stops.
    [[nodiscard]] float Delta() const { return _delta; }
    [[nodiscard]] double GameTime() const { return _gameTime; }
    [[nodiscard]] float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale > 0.0f ? scale : 0.0f; }

    /// The frame's length whatever the scale, capped like `Delta`.
    [[nodiscard]] float UnscaledDelta() const { return _unscaledDelta; }
    /// Seconds since the game started, time in the background included.
    [[nodiscard]] double RealTime() const { return _device.uptime - _startUptime; }
    [[nodiscard]] const DeviceTime& Device() const { return _device; }
    [[nodiscard]] std::int64_t Frame() const { return _frame; }

private:
    DeviceTime _device;
    double _startUptime;
    double _gameTime = 0.0;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    float _scale = 1.0f;
    std::int64_t _frame = 0;
};

}  // namespace zindora
