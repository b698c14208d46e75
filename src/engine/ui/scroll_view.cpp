/*
 * Joins pointer input, the scroll axis and the content's rectangle: the handlers feed the axis,
 * `Update` advances it once a frame, and `PlaceContent` writes the offset into the content's
 * anchored position. The axis knows nothing of rectangles, so `SyncLengths` hands it fresh lengths
 * before anything that depends on the ends. Without content, the lengths and the position are left
 * alone.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(ScrollView);

void ScrollView::Declare(Declaration<ScrollView>& declare) {
    declare.Field("content", &ScrollView::_content);
    declare.Field("direction", &ScrollView::_direction);
    declare.Field("bounds", &ScrollView::_bounds);
    declare.Field("elasticity", &ScrollView::_elasticity);
    declare.Field("inertia", &ScrollView::_inertia);
    declare.Field("decelerationRate", &ScrollView::_decelerationRate);
    declare.Field("wheelStep", &ScrollView::_wheelStep);
    declare.Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::Created() {
    // The axis keeps its own copy of these settings, so the declared fields must have their values
    // by now. The new axis has zero lengths, which is why syncing comes next.
    _axis = ScrollAxis(_direction, {_bounds, _elasticity, _inertia, _decelerationRate, _wheelStep});
    (void)GetNode().GetOrAddComponent<RectClip>();
    SyncLengths();
    PlaceContent();
}

float ScrollView::ViewportLength() {
    const Vec2 size = GetNode().GetOrAddComponent<UiRect>().Size();
    return Along(size);
}

void ScrollView::SetContentLength(float length) {
    if (!_content) return;
    const Vec2 size = _content->Size();
    // Only the side along the scrolling axis changes; the other keeps its size.
    _content->SetSize(_direction == ScrollDirection::Vertical ? Vec2(size.x, length) : Vec2(length, size.y));
    SyncLengths();
}

void ScrollView::SyncLengths() {
    if (!_content) return;
    _axis.SetLengths(Along(_content->Size()), ViewportLength());
}

void ScrollView::SetNormalizedPosition(float position) {
    // The position is a share of the scrollable range, so a stale length would put the content in
    // the wrong place.
    SyncLengths();
    _axis.SetNormalized(position);
    PlaceContent();
}

void ScrollView::SetOffset(float offset) {
    SyncLengths();
    _axis.SetOffset(offset);
    PlaceContent();
}

void ScrollView::PlaceContent() {
    if (!_content) return;
    const Vec2 at = _content->AnchoredPosition();
    const float offset = _axis.Offset();
    _content->SetAnchoredPosition(_direction == ScrollDirection::Vertical ? Vec2(at.x, offset)
                                                                          : Vec2(-offset, at.y));
}

void ScrollView::Grab(const UiPointer& /*pointer*/) {
    // Stops a glide under the finger before any drag begins. Content caught past an elastic end
    // still springs back, as `Stop` leaves the offset where it is.
    if (Reacts(GetNode()) && _axis.IsMoving()) _axis.Stop();
}

void ScrollView::BeginDrag(const UiPointer& pointer) {
    if (!Reacts(GetNode())) return;
    // The ends that the drag will clamp or stretch against come from these lengths.
    SyncLengths();
    // From where the finger went down, so that the threshold's travel is not lost.
    _axis.BeginDrag(Along(pointer.pressPosition));
}

void ScrollView::Drag(const UiPointer& pointer) {
    // False when `BeginDrag` was refused, or when a glide started by code has ended the drag
    // meanwhile; the finger's moves are then ignored.
    if (_axis.IsDragging()) _axis.Drag(Along(pointer.position));
}

void ScrollView::EndDrag(const UiPointer& /*pointer*/) {
    if (_axis.IsDragging()) _axis.EndDrag();
}

void ScrollView::Scroll(const UiPointer& pointer) {
    if (!Reacts(GetNode())) return;
    SyncLengths();
    _axis.Wheel(pointer.wheel);
}

void ScrollView::Update() {
    SyncLengths();
    // Without a clock the step gets zero seconds, which advances neither a glide nor free motion.
    const float seconds = Clock::Exists() ? Clock::Get().UnscaledDelta() : 0.0f;
    const bool moved = _axis.Step(seconds);
    // A jump made by code moves the offset outside the step, so the content follows every frame.
    PlaceContent();
    if (moved) onValueChanged(_axis.Normalized());
}

}  // namespace zindora
