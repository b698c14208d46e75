#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zindora {

/// What a tween changes, as the tween sees it. The tween system knows no node or widget: each
/// value reaches its object through the getter and setter that a factory was given.
class TweenValue {
public:
    TweenValue() = default;
    TweenValue(const TweenValue&) = delete;
    TweenValue& operator=(const TweenValue&) = delete;
    virtual ~TweenValue() = default;

    /// Reads where the value stands as the tween starts; `from` plays it the other way round.
    virtual void Begin(bool from) = 0;
    /// Puts the value at `progress` of the way: beyond 1 in later rounds of incremental loops,
    /// and a little outside 0 to 1 for the back eases.
    virtual void Apply(double progress) = 0;
    /// The length of the way, for speed-based tweens; valid after `Begin`.
    [[nodiscard]] virtual double Distance() const = 0;
};

/// Values that tweens interpolate. A whole number is rounded half to even and delivered only when
/// it changes, so that a counter shows each number once.
template <class T>
concept Tweenable = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Color>;

/// Values that relative tweens add to; overlapping ones add up.
template <class T>
concept Addable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

namespace detail {

template <Tweenable T>
[[nodiscard]] T Lerp(const T& from, const T& to, double progress) {
    if constexpr (std::same_as<T, int>) {
        return static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * progress));
    } else if constexpr (std::same_as<T, Color>) {
        return Mix(from, to, static_cast<float>(progress));
    } else {
        return from + (to - from) * static_cast<float>(progress);
    }
}

template <Tweenable T>
[[nodiscard]] double DistanceBetween(const T& from, const T& to) {
    if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
        return std::abs(static_cast<double>(to) - from);
    } else if constexpr (std::same_as<T, Color>) {
        return glm::length(Vec4(to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a));
    } else {
        return glm::length(to - from);
    }
}

/// Stands for the getter of a tween whose start is given.
struct NoGetter {};

}  // namespace detail

/// From a start to an end. Without a given start, the getter reads it when the tween starts.
template <Tweenable T, class Get, class Set>
class LerpValue final : public TweenValue {
public:
    LerpValue(Get get, Set set, std::optional<T> from, T to)
        : _get(std::move(get)), _set(std::move(set)), _given(from), _to(to) {}

    void Begin(bool from) override {
        if constexpr (std::is_same_v<Get, detail::NoGetter>) {
            _from = *_given;
        } else {
            _from = _given ? *_given : static_cast<T>(_get());
        }
        if (from) std::swap(_from, _to);
        _delivered.reset();
    }
    void Apply(double progress) override {
        const T value = detail::Lerp(_from, _to, progress);
        if constexpr (std::same_as<T, int>) {
            if (_delivered == value) return;
            _delivered = value;
        }
        _set(value);
    }
    [[nodiscard]] double Distance() const override { return detail::DistanceBetween(_from, _to); }

private:
    Get _get;
    Set _set;
    std::optional<T> _given;
    T _from{};
    T _to;
    std::optional<T> _delivered;
};

/// Adds its change to whatever the value is at each update, so that overlapping relative tweens on
/// one value add up: a block sent on while it still moves ends on its last slot.
template <Addable T, class Get, class Set>
class AdditiveValue final : public TweenValue {
public:
    AdditiveValue(Get get, Set set, T change) : _get(std::move(get)), _set(std::move(set)), _to(change) {}

    void Begin(bool from) override {
        if (from) std::swap(_from, _to);
        _applied = T{};
    }
    void Apply(double progress) override {
        const T now = detail::Lerp(_from, _to, progress);
        _set(static_cast<T>(_get()) + (now - _applied));
        _applied = now;
    }
    [[nodiscard]] double Distance() const override { return detail::DistanceBetween(_from, _to); }

private:
    Get _get;
    Set _set;
    T _from{};
    T _to;
    T _applied{};
};

/// How a rotation tween reads its end angles.
enum class RotationMode {
    /// Each angle takes the shorter way round: from 350 to 10 degrees is 20 degrees on.
    Shortest,
    /// Angles are taken as they stand: to -360 from 0 is a whole turn back.
    Beyond360,
};

/// Euler angles in degrees; the setter makes the rotation of them.
template <class Get, class Set>
class RotationValue final : public TweenValue {
public:
    RotationValue(Get get, Set set, Vec3 to, RotationMode mode)
        : _get(std::move(get)), _set(std::move(set)), _target(to), _mode(mode) {}

    void Begin(bool from) override {
        _from = _get();
        _to = _target;
        if (_mode == RotationMode::Shortest) _to = _from + ShortestTurn(_to - _from);
        if (from) std::swap(_from, _to);
    }
    void Apply(double progress) override { _set(detail::Lerp(_from, _to, progress)); }
    [[nodiscard]] double Distance() const override { return glm::length(_to - _from); }

private:
    static Vec3 ShortestTurn(Vec3 turn) {
        for (int axis = 0; axis < 3; ++axis) {
            float degrees = std::fmod(turn[axis], 360.0f);
            if (degrees > 180.0f) degrees -= 360.0f;
            if (degrees < -180.0f) degrees += 360.0f;
            turn[axis] = degrees;
        }
        return turn;
    }

    Get _get;
    Set _set;
    Vec3 _target;
    RotationMode _mode;
    Vec3 _from{};
    Vec3 _to{};
};

/// How a shake moves: `strength` on each axis, `vibrato` swings a second, each swing turned from
/// the way back by up to `randomness` degrees, dying away when `fadeOut`.
struct ShakeSettings {
    Vec3 strength{};
    float vibrato = 10.0f;
    float randomness = 90.0f;
    bool fadeOut = true;
};

/// Offsets from the rest point, starting and ending at no offset, drawn from the ornament stream.
[[nodiscard]] std::vector<Vec3> MakeShakePath(const ShakeSettings& settings, double duration);

/// Adds a shaking offset to the value, so that it ends where it would have been without the shake,
/// however other tweens moved it meanwhile.
template <class Get, class Set>
class ShakeValue final : public TweenValue {
public:
    ShakeValue(Get get, Set set, ShakeSettings settings, double duration)
        : _get(std::move(get)), _set(std::move(set)), _path(MakeShakePath(settings, duration)) {}

    void Begin(bool) override { _applied = Vec3{}; }
    void Apply(double progress) override {
        const double along = std::clamp(progress, 0.0, 1.0) * static_cast<double>(_path.size() - 1);
        const auto index = std::min(static_cast<std::size_t>(along), _path.size() - 2);
        const Vec3 offset = glm::mix(_path[index], _path[index + 1], static_cast<float>(along - index));
        _set(static_cast<Vec3>(_get()) + (offset - _applied));
        _applied = offset;
    }
    [[nodiscard]] double Distance() const override { return 0.0; }

private:
    Get _get;
    Set _set;
    std::vector<Vec3> _path;
    Vec3 _applied{};
};

}  // namespace zindora
