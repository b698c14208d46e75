/*
 * Keeps the five layout values and works out the rectangle from them on demand. Setters store a
 * value and mark the rectangle stale; LocalRect does the work, asking the parent's rectangle
 * first, and moves the node to match. Position x and y are thus owned by the layout, and values
 * set on the node directly are overwritten at the next recalculation.
 */
#include "engine/ui/ui_rect.h"

#include "engine/animation/animatable.h"
#include "engine/ui/ui_canvas.h"

namespace zindora {

ZINDORA_COMPONENT(UiRect);
// Clips move interface parts by their place in the parent, which the rectangle keeps; the node's
// own position follows from it.
ZINDORA_ANIMATABLE(UiRect, "at", &UiRect::SetAnchoredPosition);
ZINDORA_ANIMATABLE(UiRect, "size", &UiRect::SetSizeDelta);

void UiRect::Declare(Declaration<UiRect>& declare) {
    declare.Field("anchorMin", &UiRect::_anchorMin);
    declare.Field("anchorMax", &UiRect::_anchorMax);
    declare.Field("pivot", &UiRect::_pivot);
    declare.Field("at", &UiRect::_at);
    declare.Field("size", &UiRect::_size);
}

void UiRect::Created() {
    Changed();
}

void UiRect::SetLayout(const RectLayout& layout) {
    // Setting equal values costs nothing, so callers may repeat a layout every frame.
    if (layout == Layout()) return;
    _anchorMin = layout.anchorMin;
    _anchorMax = layout.anchorMax;
    _pivot = layout.pivot;
    _at = layout.anchoredPosition;
    _size = layout.sizeDelta;
    Changed();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    if (position == _at) return;
    _at = position;
    Changed();
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _size) return;
    _size = sizeDelta;
    Changed();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    RectLayout layout = Layout();
    layout.anchorMin = min;
    layout.anchorMax = max;
    SetLayout(layout);
}

void UiRect::SetPivot(Vec2 pivot) {
    RectLayout layout = Layout();
    layout.pivot = pivot;
    SetLayout(layout);
}

void UiRect::SetSize(Vec2 size) {
    RectLayout layout = Layout();
    // The stored size depends on the anchors, so the real size is converted against the parent's
    // rectangle as it is now. With stretched anchors, a later change of the parent can change the
    // size again.
    layout.SetSize(ParentRect(), size);
    SetLayout(layout);
}

void UiRect::Place(const Rect& wanted) {
    RectLayout layout = Layout();
    layout.Place(ParentRect(), wanted);
    SetLayout(layout);
}

Rect UiRect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    if (parent == nullptr) return {};
    // This call climbs on through the ancestors, so a stale rectangle above is settled before it
    // is used here.
    if (auto* rect = parent->GetComponent<UiRect>()) return rect->LocalRect();
    if (auto* canvas = parent->GetComponent<UiCanvas>()) return canvas->CanvasRect();
    return {};
}

const Rect& UiRect::LocalRect() {
    const Rect parent = ParentRect();
    // Parents do not tell their children about changes. Comparing with the parent's rectangle of
    // the last calculation catches them, even when nothing was set on this node.
    if (!_dirty && parent == _parentRect) return _rect;
    _dirty = false;
    _parentRect = parent;
    const RectLayout layout = Layout();
    const Rect rect = layout.LocalRect(parent);
    // The revision moves only when the rectangle really differs. A change that merely shifts the
    // node leaves it alone, and graphics keep their meshes.
    if (rect != _rect) {
        _rect = rect;
        ++_revision;
    }
    Node& node = GetNode();
    const Vec2 pivot = layout.PivotIn(parent);
    // The layout decides x and y only; z stays as it was set on the node.
    const Vec3 position{pivot, node.LocalPosition().z};
    if (position != node.LocalPosition()) node.SetLocalPosition(position);
    return _rect;
}

}  // namespace zindora
