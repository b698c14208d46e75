/*
 * Turns pointer callbacks into press, release, tap, drag and pinch events. The callbacks share a
 * map of the fingers now down: its size tells a first press, a last release, a one-finger drag and
 * a pinch apart. A flag that dragging sets, and the next first press clears, withholds the tap.
 */
#include "framework/gestures/mouse_touch_listening.h"

namespace zindora {

ZINDORA_COMPONENT(MouseTouchListening);

namespace {

Vec3 Flat(Vec2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

void MouseTouchListening::Declare(Declaration<MouseTouchListening>& declare) {
    declare.Field("FunTouchOptDown", &MouseTouchListening::FunTouchOptDown);
    declare.Field("FunTouchOptUp", &MouseTouchListening::FunTouchOptUp);
    declare.Field("FunTouchOptClick", &MouseTouchListening::FunTouchOptClick);
    declare.Field("FunTouchOptMove", &MouseTouchListening::FunTouchOptMove);
    declare.Field("FunTouchOptScale", &MouseTouchListening::FunTouchOptScale);
}

void MouseTouchListening::PointerDown(const UiPointer& pointer) {
    _dictTouch[pointer.id] = pointer.position;
    // A further finger is recorded for pinching but sends no press and leaves the drag flag alone.
    if (_dictTouch.size() != 1) return;
    _bMove = false;
    FunTouchOptDown(Flat(pointer.position));
}

// A cancelled finger comes here too, as a release.
void MouseTouchListening::PointerUp(const UiPointer& pointer) {
    _dictTouch.erase(pointer.id);
    if (!_dictTouch.empty()) return;
    if (!_bMove) FunTouchOptClick(Flat(pointer.position));
    FunTouchOptUp(Flat(pointer.position));
}

void MouseTouchListening::Drag(const UiPointer& pointer) {
    _bMove = true;
    const auto found = _dictTouch.find(pointer.id);
    if (found == _dictTouch.end()) return;
    if (_dictTouch.size() == 1) {
        FunTouchOptMove(Flat(pointer.position), Flat(pointer.position - found->second));
        // Makes each move report the step since the last one: a finger at 10, 14, then 20 sends 4,
        // then 6.
        found->second = pointer.position;
    } else if (_dictTouch.size() == 2) {
        Pinch(pointer.id, pointer.position);
    }
}

void MouseTouchListening::Pinch(int id, Vec2 position) {
    // Both old positions are read before the moved finger is stored. Fingers going from 100 to 120
    // apart send -20, with the centre taken from before the move.
    const Vec2 a = _dictTouch.begin()->second;
    const Vec2 b = std::next(_dictTouch.begin())->second;
    const float before = glm::length(b - a);
    _dictTouch[id] = position;
    const float after = glm::length(std::next(_dictTouch.begin())->second - _dictTouch.begin()->second);
    const float nearer = -(after - before);
    if (nearer != 0.0f) FunTouchOptScale(Flat(a + (b - a) * 0.5f), nearer);
}

void MouseTouchListening::Scroll(const UiPointer& pointer) {
    // One notch gives 1 * 0.1 * -500 = -50, the same sign as fingers spreading.
    const float axis = pointer.wheel * kWheelAxisPerNotch;
    if (axis != 0.0f) FunTouchOptScale(Vec3(0.0f), axis * kWheelPinchPerAxis);
}

}  // namespace zindora
