/*
 * Keeps one record per pressed pointer, from `Down` until `Up` or `Cancel`, and decides from it
 * which node hears what. `Down` picks the press and drag targets from the route once; later calls
 * work from those stored ids, and only a click looks at a route again. `Move` can hand the pointer
 * over to the drag target, which ends the press elsewhere. `Move`, `Up` and `Cancel` ignore an id
 * that has no record.
 */
#include "engine/ui/pointer_tracker.h"

#include <algorithm>

namespace zindora {
namespace {

template <class Wants>
const RouteStep* Nearest(PointerRoute route, Wants wants) {
    const auto found =
        std::find_if(route.begin(), route.end(), [&](const RouteStep& step) { return wants(step.handles); });
    return found == route.end() ? nullptr : &*found;
}

// A node that takes `down` wins even over a nearer one that takes only clicks. With a click-only
// label inside a panel that takes `down`, the panel gets the press.
const RouteStep* PressTaker(PointerRoute route) {
    const RouteStep* taker = Nearest(route, [](const PointerHandlers& handles) { return handles.down; });
    return taker != nullptr ? taker
                            : Nearest(route, [](const PointerHandlers& handles) { return handles.click; });
}

PointerEvent EventFor(PointerEventKind kind, ObjectId target, const PointerState& pointer, Vec2 delta = {}) {
    return {kind, target, pointer.id, pointer.position, delta, pointer.pressPosition};
}

}  // namespace

void PointerTracker::Down(int id, Vec2 position, PointerRoute route, std::vector<PointerEvent>& events) {
    // A press whose release never came ends before the new one begins.
    Cancel(id, events);
    PointerState pointer{id, position, position};
    if (const RouteStep* taker = PressTaker(route)) {
        pointer.pressTarget = taker->target;
        // Copied into the record because the route is not kept: the later `Up` or `Release` has
        // only this to go by.
        pointer.pressTakesUp = taker->handles.up;
        // A node that takes only clicks still becomes the press target, but hears nothing yet.
        if (taker->handles.down) events.push_back(EventFor(PointerEventKind::Down, taker->target, pointer));
    }
    if (const RouteStep* dragger =
            Nearest(route, [](const PointerHandlers& handles) { return handles.drag; })) {
        pointer.dragTarget = dragger->target;
        pointer.dragAtOnce = dragger->handles.dragAtOnce;
        events.push_back(EventFor(PointerEventKind::Grab, dragger->target, pointer));
    }
    _pointers.push_back(pointer);
}

void PointerTracker::Move(int id, Vec2 position, std::vector<PointerEvent>& events) {
    const auto found =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const PointerState& p) { return p.id == id; });
    if (found == _pointers.end()) return;
    PointerState& pointer = *found;
    // Taken before the stored position is overwritten, or it would always be zero.
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    if (!pointer.dragging && pointer.dragTarget.IsSet()) {
        const float travelled = glm::length(position - pointer.pressPosition);
        // With a threshold of 10 and a press at (0, 0), a move to (6, 0) has travelled 6 and
        // starts nothing; going on to (6, 8) makes it 10 and starts the drag. The first `Drag`
        // then carries a delta of (0, 8), the last step alone; the whole travel follows from
        // `pressPosition`.
        if (pointer.dragAtOnce ? travelled > 0.0f : travelled >= _dragThreshold) {
            pointer.dragging = true;
            // Not set again for this press, so bringing the finger back to where it went down does
            // not restore the click.
            pointer.mayClick = false;
            events.push_back(EventFor(PointerEventKind::BeginDrag, pointer.dragTarget, pointer));
            // A node that takes both the press and the drag keeps its press, and gets its `Up`
            // when the finger lifts.
            if (pointer.pressTarget.IsSet() && pointer.pressTarget != pointer.dragTarget) {
                if (pointer.pressTakesUp)
                    events.push_back(EventFor(PointerEventKind::Up, pointer.pressTarget, pointer));
                // Unset so that the release does not send this node a second `Up`.
                pointer.pressTarget = {};
            }
        }
    }
    if (pointer.dragging)
        events.push_back(EventFor(PointerEventKind::Drag, pointer.dragTarget, pointer, delta));
}

void PointerTracker::Up(int id, Vec2 position, PointerRoute route, std::vector<PointerEvent>& events) {
    const auto found =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const PointerState& p) { return p.id == id; });
    if (found == _pointers.end()) return;
    // A release at a new place counts as a move first, so it can still start a drag and rule out
    // the click. `found` stays valid, as `Move` neither adds nor removes records.
    if (found->position != position) Move(id, position, events);
    // Copied because the erase invalidates `found`, and the events below still need the record.
    PointerState pointer = *found;
    _pointers.erase(found);
    const RouteStep* clickTaker =
        Nearest(route, [](const PointerHandlers& handles) { return handles.click; });
    // Pressing one button and releasing over another, even within the threshold, clicks neither:
    // the nearest click taker at the release must be the press target.
    const bool clicked = pointer.mayClick && pointer.pressTarget.IsSet() && clickTaker != nullptr &&
                         clickTaker->target == pointer.pressTarget;
    if (pointer.pressTarget.IsSet() && pointer.pressTakesUp) {
        events.push_back(EventFor(PointerEventKind::Up, pointer.pressTarget, pointer));
    }
    if (clicked) events.push_back(EventFor(PointerEventKind::Click, pointer.pressTarget, pointer));
    // Never follows a `Click`: starting the drag cleared `mayClick`.
    if (pointer.dragging) events.push_back(EventFor(PointerEventKind::EndDrag, pointer.dragTarget, pointer));
}

void PointerTracker::Cancel(int id, std::vector<PointerEvent>& events) {
    const auto found =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const PointerState& p) { return p.id == id; });
    if (found == _pointers.end()) return;
    PointerState pointer = *found;
    _pointers.erase(found);
    Release(pointer, events);
}

void PointerTracker::CancelAll(std::vector<PointerEvent>& events) {
    std::vector<PointerState> pointers;
    pointers.swap(_pointers);
    for (PointerState& pointer : pointers) Release(pointer, events);
}

// The common end of `Cancel` and `CancelAll`: it closes what was opened, at the last known
// position, and sends no click.
void PointerTracker::Release(PointerState& pointer, std::vector<PointerEvent>& events) {
    if (pointer.pressTarget.IsSet() && pointer.pressTakesUp) {
        events.push_back(EventFor(PointerEventKind::Up, pointer.pressTarget, pointer));
    }
    if (pointer.dragging) events.push_back(EventFor(PointerEventKind::EndDrag, pointer.dragTarget, pointer));
}

// Sends no events and keeps the record, so the finger still counts as pressed. If the node was
// being dragged, `mayClick` stays false and the release does not turn into a click.
void PointerTracker::Forget(ObjectId target) {
    for (PointerState& pointer : _pointers) {
        if (pointer.pressTarget == target) pointer.pressTarget = {};
        if (pointer.dragTarget == target) {
            pointer.dragTarget = {};
            pointer.dragging = false;
        }
    }
}

// The result points into `_pointers`, so the next `Down`, `Up` or cancel may invalidate it.
const PointerState* PointerTracker::Find(int id) const {
    const auto found =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const PointerState& p) { return p.id == id; });
    return found == _pointers.end() ? nullptr : &*found;
}

ObjectId PointerTracker::WheelTarget(PointerRoute route) {
    const RouteStep* taker = Nearest(route, [](const PointerHandlers& handles) { return handles.wheel; });
    return taker != nullptr ? taker->target : ObjectId{};
}

}  // namespace zindora
