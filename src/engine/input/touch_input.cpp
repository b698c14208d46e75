/*
 * Queues pointer events as they arrive and turns them into touches when a frame begins. Events are
 * applied from the front until one has to wait; it and all behind it stay queued, which keeps the
 * order across fingers. `_touches` and `_lastPositions` run in parallel: an index means the same
 * finger in both, so they must grow and shrink together.
 */
#include "engine/input/touch_input.h"

#include <algorithm>
#include <utility>

namespace zindora {
namespace {

/// Stands in `_changedThisFrame` for a change that touched every finger.
constexpr int kEveryFinger = -1;

}  // namespace

void TouchInput::PointerDown(int fingerId, Vec2 position) {
    _pending.push_back({Kind::Down, fingerId, position});
}

void TouchInput::PointerMove(int fingerId, Vec2 position) {
    _pending.push_back({Kind::Move, fingerId, position});
}

void TouchInput::PointerUp(int fingerId, Vec2 position) {
    _pending.push_back({Kind::Up, fingerId, position});
}

void TouchInput::CancelAll() {
    // Queued like the rest, so that events reported earlier take effect first.
    _pending.push_back({Kind::Cancel, 0, {}});
}

void TouchInput::BeginFrame() {
    // Must come before the phases are reset, since the phase is what marks a finger as lifted.
    DropLifted();
    _changedThisFrame.clear();
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        _touches[i].phase = TouchPhase::Stationary;
        _touches[i].delta = {};
        // The base of this frame's delta: moves from x 10 to 12 and on to 15 give 5, not 3.
        _lastPositions[i] = _touches[i].position;
    }
    while (!_pending.empty() && Apply(_pending.front())) _pending.pop_front();
    _wheel = std::exchange(_pendingWheel, 0.0f);
}

const Touch* TouchInput::Find(int fingerId) const {
    const auto found = std::find_if(_touches.begin(), _touches.end(),
                                    [&](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == _touches.end() ? nullptr : &*found;
}

Touch* TouchInput::FindMutable(int fingerId) {
    return const_cast<Touch*>(Find(fingerId));
}

void TouchInput::DropLifted() {
    // Runs backwards, so that erasing does not shift the entries still to be looked at.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        const TouchPhase phase = _touches[i].phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) continue;
        _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
        _lastPositions.erase(_lastPositions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool TouchInput::Apply(const PointerEvent& event) {
    if (event.kind == Kind::Cancel) {
        // A cancel changes every finger, so it waits for a frame in which none has changed yet.
        if (!_changedThisFrame.empty()) return false;
        for (Touch& touch : _touches) touch.phase = TouchPhase::Canceled;
        // Recorded even with no finger down, so a second cancel waits for the next frame.
        _changedThisFrame.push_back(kEveryFinger);
        return true;
    }
    Touch* touch = FindMutable(event.fingerId);
    if (touch == nullptr && event.kind != Kind::Down) return true;  // a hovering mouse
    if (touch == nullptr) {
        _touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
        _lastPositions.push_back(event.position);
        _changedThisFrame.push_back(event.fingerId);
        return true;
    }
    // The press keeps its own frame and its own position; a lifted finger touches again next frame.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended ||
        touch->phase == TouchPhase::Canceled) {
        // A press, a release and a press of one finger queued together thus take three frames:
        // Began, Ended, Began.
        return false;
    }
    const auto index = static_cast<std::size_t>(touch - _touches.data());
    touch->position = event.position;
    touch->delta = touch->position - _lastPositions[index];
    // Several moves and then a release may fall into one frame; the release has the last word. A
    // press of a finger that is already held counts as a move.
    touch->phase = event.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
    _changedThisFrame.push_back(event.fingerId);
    return true;
}

}  // namespace zindora
