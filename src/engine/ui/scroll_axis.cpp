/*
 * Works out the offset from whichever motion is in charge: `Step` serves a drag first, then a
 * timed glide, then free motion with its spring and inertia. `Drag` sets the offset straight from
 * the finger's travel while `Step` only measures the speed, which `EndDrag` leaves behind as the
 * fling. Lengths have to be set before offsets mean much, since with both at zero `Clamp` lets
 * only 0 through.
 */
#include "engine/ui/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace zindora {
namespace {

/// Slower than this, gliding content stops.
constexpr float kRestingSpeed = 1.0f;
/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float kDragSpeedFollow = 10.0f;

/// How far content pulled `pull` past an end shows: less and less the further it is pulled, never
/// more than a viewport.
float RubberBand(float pull, float viewport) {
    if (viewport <= 0.0f) return 0.0f;
    // A pull of 100 in a viewport of 200 gives 1 - 1 / 1.275, about 0.216, and so shows as about
    // 43 units.
    const float stretched = (1.0f - 1.0f / (std::abs(pull) * 0.55f / viewport + 1.0f)) * viewport;
    return pull < 0.0f ? -stretched : stretched;
}

/// A critically damped spring towards `target`, stable at any frame length.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float seconds) {
    // The floor keeps an elasticity of zero from dividing by zero; the spring is then merely very
    // stiff.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * seconds;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * pull) * decay;
    float next = target + (change + pull) * decay;
    // Never swing through the target.
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

}  // namespace

void ScrollAxis::SetLengths(float content, float viewport) {
    _content = std::max(content, 0.0f);
    _viewport = std::max(viewport, 0.0f);
    // Elastic content may be left past its new end here; `StepReleased` brings it back over the
    // next frames.
    if (_settings.bounds == ScrollBounds::Clamped) _offset = Clamp(_offset);
}

float ScrollAxis::MaxOffset() const {
    return std::max(_content - _viewport, 0.0f);
}

float ScrollAxis::Overshoot() const {
    return _offset - Clamp(_offset);
}

float ScrollAxis::Normalized() const {
    const float max = MaxOffset();
    // Content that fits its viewport has no range to divide by and counts as being at its start: 1
    // when vertical, 0 when horizontal.
    const float along = max > 0.0f ? _offset / max : 0.0f;
    return _direction == ScrollDirection::Vertical ? 1.0f - along : along;
}

bool ScrollAxis::IsMoving() const {
    return _dragging || _gliding || _velocity != 0.0f || Overshoot() != 0.0f;
}

void ScrollAxis::SetOffset(float offset) {
    _offset = _settings.bounds == ScrollBounds::Clamped ? Clamp(offset) : offset;
    Stop();
}

void ScrollAxis::SetNormalized(float normalized) {
    const float along = _direction == ScrollDirection::Vertical ? 1.0f - normalized : normalized;
    SetOffset(Clamp(along * MaxOffset()));
}

void ScrollAxis::Stop() {
    _velocity = 0.0f;
    _gliding = false;
    // Keeps a jump from being measured as speed by the next `Step` of a drag.
    _offsetAtLastStep = _offset;
}

void ScrollAxis::Shift(float delta) {
    _offset += delta;
    // Everything that remembers an offset moves along: the drag's start, or the next `Drag` would
    // undo the shift; the last step's offset, or the shift would count as finger speed; and both
    // ends of a glide.
    _dragStartOffset += delta;
    _offsetAtLastStep += delta;
    _glideFrom += delta;
    _glideTo += delta;
}

void ScrollAxis::BeginDrag(float pointer) {
    _dragging = true;
    _gliding = false;
    _velocity = 0.0f;
    _dragStartPointer = pointer;
    _dragStartOffset = _offset;
    _offsetAtLastStep = _offset;
}

void ScrollAxis::Drag(float pointer) {
    if (!_dragging) return;
    // Measured from the drag's start rather than added up move by move, so the rubber band works
    // on the full pull and gives the same offset for the same finger position.
    const float wanted = _dragStartOffset + PointerTravel(pointer);
    const float within = Clamp(wanted);
    _offset =
        _settings.bounds == ScrollBounds::Elastic ? within + RubberBand(wanted - within, _viewport) : within;
}

void ScrollAxis::EndDrag() {
    _dragging = false;
    // With inertia the speed measured during the drag stays, and `StepReleased` carries on from
    // it.
    if (!_settings.inertia) _velocity = 0.0f;
}

void ScrollAxis::Wheel(float notches) {
    _gliding = false;
    _velocity = 0.0f;
    // Clamped whatever the bounds are, so the wheel never pulls content past an end. One notch at
    // the default step takes an offset of 100 to 60.
    _offset = Clamp(_offset - notches * _settings.wheelStep);
}

void ScrollAxis::GlideTo(float offset, float seconds) {
    if (seconds <= 0.0f) {
        SetOffset(Clamp(offset));
        return;
    }
    // Ends a drag in progress, as `Step` would otherwise never reach the glide; further `Drag`
    // calls do nothing until the next `BeginDrag`.
    _dragging = false;
    _velocity = 0.0f;
    _gliding = true;
    _glideFrom = _offset;
    _glideTo = Clamp(offset);
    _glideSeconds = seconds;
    _glideElapsed = 0.0f;
}

bool ScrollAxis::Step(float seconds) {
    const float before = _offset;
    if (_dragging) {
        if (_settings.inertia && seconds > 0.0f) {
            const float speed = (_offset - _offsetAtLastStep) / seconds;
            // Blends towards the newest speed instead of taking it whole, so that one uneven frame
            // does not decide the fling. At 60 frames a second each step covers about a sixth of
            // the difference; a step of 0.1 seconds or more takes all of it.
            _velocity += (speed - _velocity) * std::min(seconds * kDragSpeedFollow, 1.0f);
        }
    } else if (_gliding) {
        _glideElapsed = std::min(_glideElapsed + seconds, _glideSeconds);
        const float t = _glideElapsed / _glideSeconds;
        // Eases out: halfway through the time, t = 0.5 gives 0.75, so a glide from 0 to 200 is
        // already at 150. The division above is sound because `GlideTo` starts no glide of zero
        // seconds.
        _offset = _glideFrom + (_glideTo - _glideFrom) * (1.0f - (1.0f - t) * (1.0f - t));
        if (_glideElapsed >= _glideSeconds) _gliding = false;
    } else if (seconds > 0.0f) {
        StepReleased(seconds);
    }
    _offsetAtLastStep = _offset;
    return _offset != before;
}

void ScrollAxis::StepReleased(float seconds) {
    const float overshoot = Overshoot();
    if (_settings.bounds == ScrollBounds::Elastic && overshoot != 0.0f) {
        // Subtracting the overshoot gives the nearer end as the target. A fling that ran past the
        // end brings its velocity into the spring, so it swings out a little before it returns.
        _offset = SpringTowards(_offset, _offset - overshoot, _velocity, _settings.elasticity, seconds);
        if (std::abs(_velocity) < kRestingSpeed) _velocity = 0.0f;
        // Close enough to rest is at rest, so that the content ends exactly at its end.
        if (_velocity == 0.0f && std::abs(Overshoot()) < 0.01f) _offset = Clamp(_offset);
        return;
    }
    if (!_settings.inertia) {
        _velocity = 0.0f;
        return;
    }
    // A power of the elapsed time makes the slowing independent of the frame rate: at 0.135, a
    // speed of 1000 is 135 after one second, however many steps that took.
    _velocity *= std::pow(_settings.decelerationRate, seconds);
    if (std::abs(_velocity) < kRestingSpeed) _velocity = 0.0f;
    _offset += _velocity * seconds;
    if (_settings.bounds == ScrollBounds::Clamped && _offset != Clamp(_offset)) {
        _offset = Clamp(_offset);
        _velocity = 0.0f;
    }
}

float ScrollAxis::Clamp(float offset) const {
    return std::clamp(offset, 0.0f, MaxOffset());
}

float ScrollAxis::PointerTravel(float pointer) const {
    // Content follows the finger: pushing a column up, or a row to the left, shows what comes after.
    const float travel = pointer - _dragStartPointer;
    return _direction == ScrollDirection::Vertical ? travel : -travel;
}

}  // namespace zindora
