#pragma once

#include "engine/core/math.h"

namespace zindora {

/// A pointer as a handler hears it. Positions are in canvas units (from the canvas's middle, y up).
struct UiPointer {
    /// The finger, or 0 for the mouse.
    int id = 0;
    Vec2 position{};
    /// Since this pointer's previous event.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// Wheel notches, positive away from the player; for scroll events only.
    float wheel = 0.0f;
};

// What components implement to hear pointers. The interface finds the topmost graphic that takes a
// tap and hands each event to the nearest node on the way up to the canvas whose component
// implements the matching interface: a press on a button's label reaches the button, a drag on a
// button inside a list reaches the list.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void PointerDown(const UiPointer& pointer) = 0;
};

/// Hears the release of the press it took, also when the release lies elsewhere or a drag took over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void PointerUp(const UiPointer& pointer) = 0;
};

/// A press and a release on the same node, with no drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void PointerClick(const UiPointer& pointer) = 0;
};

/// A drag starts once the finger has travelled the drag threshold, unless `DragsAtOnce`.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A press begins on the node that would take its drag: a gliding list stops under the finger.
    virtual void Grab([[maybe_unused]] const UiPointer& pointer) {}
    virtual void BeginDrag(const UiPointer& pointer) = 0;
    virtual void Drag(const UiPointer& pointer) = 0;
    virtual void EndDrag(const UiPointer& pointer) = 0;
    /// Gestures that follow every pixel start without the threshold.
    [[nodiscard]] virtual bool DragsAtOnce() const { return false; }
};

/// The mouse wheel over the node.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void Scroll(const UiPointer& pointer) = 0;
};

}  // namespace zindora
