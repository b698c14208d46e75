#pragma once

#include <span>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zindora {

/// What one node on a pointer's way can take.
struct PointerHandlers {
    bool down = false;
    bool up = false;
    bool click = false;
    /// Begin drag, drag and end drag.
    bool drag = false;
    bool wheel = false;
    /// The drag starts with the first movement, without the threshold: gestures that track every pixel.
    bool dragAtOnce = false;
};

/// One node under a pointer. A route lists them from the node that was hit up to the root, the way
/// events bubble; the scene builds it from its hit test (the topmost graphic that takes taps).
struct RouteStep {
    ObjectId target;
    PointerHandlers handles;
};
using PointerRoute = std::span<const RouteStep>;

/// `Grab` goes to the node that would take a drag, as the press begins: a gliding list stops under
/// the finger that touches it.
ZINDORA_ENUM(PointerEventKind, Down, Up, Click, Grab, BeginDrag, Drag, EndDrag);

/// An event for the scene to deliver to `target`. Positions are in canvas units.
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    ObjectId target;
    int pointerId = 0;
    Vec2 position{};
    /// Since this pointer's previous event; for drags.
    Vec2 delta{};
    Vec2 pressPosition{};

    bool operator==(const PointerEvent&) const = default;
};

/// One finger, or the mouse as finger 0, from its press to its release.
struct PointerState {
    int id = 0;
    Vec2 pressPosition{};
    Vec2 position{};
    /// Took the press; unset once a drag took the pointer elsewhere.
    ObjectId pressTarget;
    bool pressTakesUp = false;
    ObjectId dragTarget;
    bool dragAtOnce = false;
    bool dragging = false;
    /// Still a tap: no drag has started.
    bool mayClick = true;
};

/// Turns each finger's presses, moves and releases into the events that nodes take, with no nodes
/// of its own. The press goes to the nearest node on the route that takes presses (or, failing
/// that, clicks); the drag to the nearest that takes drags, once the finger has travelled the drag
/// threshold; a click is a press and a release on the same node without a drag. When a scroll view
/// above a button takes the drag, the button's press ends as a release, with no click.
///
/// The threshold is in UI units, not pixels, so that a finger must travel the same part of the
/// screen on every device: 10 units is about 1.5 mm on a phone.
class PointerTracker {
public:
    static constexpr float kDragThreshold = 10.0f;

    explicit PointerTracker(float dragThreshold = kDragThreshold) : _dragThreshold(dragThreshold) {}

    /// Each call appends the events to deliver, in order, to `events`.
    void Down(int id, Vec2 position, PointerRoute route, std::vector<PointerEvent>& events);
    void Move(int id, Vec2 position, std::vector<PointerEvent>& events);
    /// `route` is what lies under the pointer where it is released.
    void Up(int id, Vec2 position, PointerRoute route, std::vector<PointerEvent>& events);
    /// The press ends without a click: the window lost the focus, the touch was cancelled.
    void Cancel(int id, std::vector<PointerEvent>& events);
    void CancelAll(std::vector<PointerEvent>& events);

    /// A node that is going away takes no further events of the presses it took.
    void Forget(ObjectId target);

    [[nodiscard]] const PointerState* Find(int id) const;
    [[nodiscard]] int PressedCount() const { return static_cast<int>(_pointers.size()); }

    /// The nearest node on the route that takes the wheel.
    [[nodiscard]] static ObjectId WheelTarget(PointerRoute route);

private:
    void Release(PointerState& pointer, std::vector<PointerEvent>& events);

    float _dragThreshold;
    std::vector<PointerState> _pointers;
};

}  // namespace zindora
