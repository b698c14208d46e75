/*
 * Converts between the five stored layout values and actual rectangles, in both directions.
 * `SizeIn` and `PivotIn` are the two basic readings; the other rectangles build on them, and the
 * setters solve the same equations for `sizeDelta` or `anchoredPosition`.
 */
#include "engine/ui/rect_layout.h"

namespace zindora {
namespace {

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

}  // namespace

Vec2 RectLayout::SizeIn(const Rect& parent) const {
    // In a parent 400 wide, anchors at 0 and 1 with a delta of -20 give 380; with equal anchors
    // the delta is the size itself.
    return parent.Size() * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 RectLayout::PivotIn(const Rect& parent) const {
    const Vec2 anchorPoint = glm::mix(anchorMin, anchorMax, pivot);
    return PointOf(parent, anchorPoint) + anchoredPosition;
}

Rect RectLayout::RectIn(const Rect& parent) const {
    const Vec2 at = PivotIn(parent);
    const Rect local = LocalRect(parent);
    return {at + local.min, at + local.max};
}

Rect RectLayout::LocalRect(const Rect& parent) const {
    const Vec2 size = SizeIn(parent);
    // A width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-size * pivot, size * (Vec2{1.0f} - pivot)};
}

void RectLayout::SetSize(const Rect& parent, Vec2 size) {
    sizeDelta = size - parent.Size() * (anchorMax - anchorMin);
}

void RectLayout::SetWidth(const Rect& parent, float width) {
    SetSize(parent, {width, SizeIn(parent).y});
}

void RectLayout::SetHeight(const Rect& parent, float height) {
    SetSize(parent, {SizeIn(parent).x, height});
}

void RectLayout::SetPivotPosition(const Rect& parent, Vec2 point) {
    anchoredPosition += point - PivotIn(parent);
}

void RectLayout::Place(const Rect& parent, const Rect& wanted) {
    SetSize(parent, wanted.Size());
    SetPivotPosition(parent, PointOf(wanted, pivot));
}

Vec2 RectLayout::OffsetMin() const {
    // The anchors' span cancels out of this distance, so no parent is needed.
    return anchoredPosition - sizeDelta * pivot;
}

Vec2 RectLayout::OffsetMax() const {
    return anchoredPosition + sizeDelta * (Vec2{1.0f} - pivot);
}

void RectLayout::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    sizeDelta -= change;
    // With the pivot at 0.5, moving the corner by 10 shrinks the delta by 10 and shifts the
    // position by 5, which leaves `OffsetMax` unchanged.
    anchoredPosition += change * (Vec2{1.0f} - pivot);
}

void RectLayout::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

RectLayout RectLayout::Stretched() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
}

}  // namespace zindora
