#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

ZINDORA_ENUM(ScrollDirection, Horizontal, Vertical);
ZINDORA_ENUM(ScrollBounds, Elastic, Clamped);

struct ScrollSettings {
    /// Elastic content can be pulled past its ends and springs back; clamped content stops there.
    ScrollBounds bounds = ScrollBounds::Elastic;
    /// Seconds the spring takes, roughly, to bring pulled content back.
    float elasticity = 0.1f;
    /// Content flung by a drag glides on after the finger lifts.
    bool inertia = true;
    /// The share of its speed that gliding content keeps after one second.
    float decelerationRate = 0.135f;
    /// How far one notch of the mouse wheel scrolls, in UI units.
    float wheelStep = 40.0f;
};

/// How a scroll view's content moves along one axis: dragged by a finger, gliding on with inertia
/// after a fling, pulled past its ends and springing back, scrolled by the wheel, or gliding to a
/// row on request. Everything is in UI units and moves only in `Step`, once a frame.
///
/// The offset runs from 0, the content's start (its top or its left edge at the viewport's), to
/// `MaxOffset`, its end. A vertical list's content therefore sits at y = +offset under its top
/// anchor, a horizontal one's at x = -offset under its left anchor. The normalised position is that
/// of the scroll bars: 1 at the top and 0 at the bottom, 0 at the left and 1 at the right.
class ScrollAxis {
public:
    explicit ScrollAxis(ScrollDirection direction, const ScrollSettings& settings = {})
        : _direction(direction), _settings(settings) {}

    /// The content's and the viewport's length. The offset stays; pulled-in content springs back.
    void SetLengths(float content, float viewport);
    [[nodiscard]] float ContentLength() const { return _content; }
    [[nodiscard]] float ViewportLength() const { return _viewport; }

    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float MaxOffset() const;
    /// How far the content is pulled past an end: negative before the start, positive past the end.
    [[nodiscard]] float Overshoot() const;
    /// UI units per second, along the offset.
    [[nodiscard]] float Velocity() const { return _velocity; }
    [[nodiscard]] float Normalized() const;
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    /// Dragged, gliding, springing back or gliding to a row.
    [[nodiscard]] bool IsMoving() const;

    /// Jumps there, and stops whatever motion there was.
    void SetOffset(float offset);
    void SetNormalized(float normalized);
    void Stop();
    /// Moves the content by `delta` without disturbing its motion: a row above the view that grew
    /// when it was measured must not make the rows in view jump.
    void Shift(float delta);

    /// The pointer's coordinate along this axis, in canvas units (y up).
    void BeginDrag(float pointer);
    void Drag(float pointer);
    void EndDrag();

    /// Notches of the wheel; positive is away from the player, towards the content's start.
    void Wheel(float notches);

    /// Moves to `offset` (kept within the ends) over `seconds`, easing out; 0 seconds jumps there.
    /// A drag takes over from it.
    void GlideTo(float offset, float seconds);

    /// Advances the motion by a frame. True when the offset changed.
    bool Step(float seconds);

private:
    [[nodiscard]] float Clamp(float offset) const;
    [[nodiscard]] float PointerTravel(float pointer) const;
    void StepReleased(float seconds);

    ScrollDirection _direction;
    ScrollSettings _settings;
    float _content = 0.0f;
    float _viewport = 0.0f;
    float _offset = 0.0f;
    float _velocity = 0.0f;
    bool _dragging = false;
    float _dragStartPointer = 0.0f;
    float _dragStartOffset = 0.0f;
    float _offsetAtLastStep = 0.0f;
    bool _gliding = false;
    float _glideFrom = 0.0f;
    float _glideTo = 0.0f;
    float _glideSeconds = 0.0f;
    float _glideElapsed = 0.0f;
};

}  // namespace zindora
