#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/ui/pointer_handlers.h"

namespace zindora {

/// An area of the interface that turns fingers into gestures for whatever a scene's template binds
/// to it: a press, a release, a tap (a release with no drag at all), a one-finger drag and a
/// two-finger pinch, with the mouse wheel as a pinch. It uses no thresholds: any drag spoils the tap
/// and any change in the fingers' distance pinches. Positions are interface units with z = 0. Its
/// node needs a graphic that takes taps, such as a clear `Image`, and the wheel counts over it.
class MouseTouchListening : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IDragHandler,
                            public IScrollHandler {
public:
    static void Declare(Declaration<MouseTouchListening>& declare);

    /// How far one notch of the wheel pinches: a notch reads as a tenth of the wheel's axis, which
    /// pinches 500 units a whole axis.
    static constexpr float kWheelAxisPerNotch = 0.1f;
    static constexpr float kWheelPinchPerAxis = -500.0f;

    /// The first finger down.
    Event<Vec3> FunTouchOptDown;
    /// The last finger up.
    Event<Vec3> FunTouchOptUp;
    /// The last finger up when none dragged since the first went down; heard before the release.
    Event<Vec3> FunTouchOptClick;
    /// One finger dragged: where it is now and how far it moved.
    Event<Vec3, Vec3> FunTouchOptMove;
    /// Two fingers or the wheel: the centre, and how much nearer the fingers came (negative as they
    /// spread).
    Event<Vec3, float> FunTouchOptScale;

    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void BeginDrag([[maybe_unused]] const UiPointer& pointer) override {}
    void Drag(const UiPointer& pointer) override;
    void EndDrag([[maybe_unused]] const UiPointer& pointer) override {}
    [[nodiscard]] bool DragsAtOnce() const override { return true; }
    void Scroll(const UiPointer& pointer) override;

private:
    void Pinch(int id, Vec2 position);

    /// The fingers now down, by id, where each was last seen.
    std::map<int, Vec2> _dictTouch;
    bool _bMove = false;
};

}  // namespace zindora
