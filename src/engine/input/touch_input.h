#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace zindora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen as one frame sees it. Positions are interface units from the canvas's
/// middle, y up, as the window reports pointers; the renderer's `Canvas` maps them to pixels.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    /// Movement since the previous frame.
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// The fingers and the wheel, frame by frame. The window reports pointer events as they come; at the
/// start of each frame `BeginFrame` turns them into this frame's touches, at most one change of
/// phase per finger, so a press and a release that arrive between two frames still give a frame
/// that sees the press and a later one that sees the release. The mouse arrives as finger 0.
class TouchInput : public Current<TouchInput> {
public:
    TouchInput() = default;

    void PointerDown(int fingerId, Vec2 position);
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    /// Every finger is lifted without a click: the window lost the pointer or the game went away.
    void CancelAll();
    void Wheel(float amount) { _pendingWheel += amount; }

    void BeginFrame();

    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }
    /// The finger's touch in this frame, or null when it is not on the screen.
    [[nodiscard]] const Touch* Find(int fingerId) const;
    /// Wheel notches of this frame, positive away from the player.
    [[nodiscard]] float WheelDelta() const { return _wheel; }
    [[nodiscard]] bool HasPendingEvents() const { return !_pending.empty(); }

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct PointerEvent {
        Kind kind = Kind::Down;
        int fingerId = 0;
        Vec2 position{};
    };

    void DropLifted();
    /// Applies the event; false when it must wait for the next frame.
    bool Apply(const PointerEvent& event);
    Touch* FindMutable(int fingerId);

    std::vector<Touch> _touches;
    std::vector<Vec2> _lastPositions;
    std::deque<PointerEvent> _pending;
    /// The fingers whose phase this frame has set already.
    std::vector<int> _changedThisFrame;
    float _pendingWheel = 0.0f;
    float _wheel = 0.0f;
};

}  // namespace zindora
