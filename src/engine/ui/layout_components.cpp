/*
 * Applies layout rules to the rectangles of real nodes. The line and grid groups work when called:
 * Gather reads the children, a rule built from the fields measures or arranges them, and
 * PlaceChildren writes the rectangles back. LayoutSizesOf joins the levels, since a child that is
 * itself a group gathers its own children to answer. The centred grid and row instead file a
 * request in `_pending`, and their Update lays out once it is due, then raises `onLaidOut`.
 */
#include "engine/ui/layout_components.h"

#include "engine/core/clock.h"
#include "engine/ui/ui_rect.h"

namespace zindora {
namespace {

std::int64_t FrameNow() {
    return Clock::Exists() ? Clock::Get().Frame() : 0;
}

}  // namespace

ZINDORA_COMPONENT(HorizontalLayout);
ZINDORA_COMPONENT(VerticalLayout);
ZINDORA_COMPONENT(GridLayoutGroup);
ZINDORA_COMPONENT(ContentSizeFitter);
ZINDORA_COMPONENT(CenteredGrid);
ZINDORA_COMPONENT(CenteredRow);

// The first active component that is a layout element answers for the node, so the order of
// components matters when there are two. A node without one reports its present size as both of
// the first two sizes, and gains a UiRect if it had none.
LayoutSizes LayoutSizesOf(Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(&component)) return element->Sizes();
    }
    const Vec2 size = node.GetOrAddComponent<UiRect>().Size();
    return {size, size, {}};
}

void ChildLayout::Declare(Declaration<ChildLayout>& declare) {
    declare.Field("padding", &ChildLayout::_padding);
}

Padding ChildLayout::PaddingOf() const {
    // A list of any length but four counts as no padding.
    if (_padding.size() != 4) return {};
    return {_padding[0], _padding[1], _padding[2], _padding[3]};
}

UiRect& ChildLayout::OwnRect() const {
    return GetNode().GetOrAddComponent<UiRect>();
}

// Fills `_children` and `_rects` in step, so one index means the same child in both. Hidden
// children and those without a UiRect are skipped in both and take no place.
void ChildLayout::Gather() {
    _children.clear();
    _rects.clear();
    Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        auto* rect = child.GetComponent<UiRect>();
        if (!child.IsActiveSelf() || rect == nullptr) continue;
        _children.push_back({LayoutSizesOf(child), rect->Size()});
        _rects.push_back(rect);
    }
    // The rules write one rectangle per child into this list, and the grid's rule is handed no
    // other list, so its length has to match the children.
    _placed.resize(_children.size());
}

// Relies on a Gather just before it: `_rects` holds plain pointers to the children's components,
// which are not good to keep between passes.
void ChildLayout::PlaceChildren() {
    for (std::size_t i = 0; i < _rects.size(); ++i) _rects[i]->Place(_placed[i]);
}

void LineLayoutComponent::Declare(Declaration<LineLayoutComponent>& declare) {
    declare.Inherit<ChildLayout>();
    declare.Field("spacing", &LineLayoutComponent::_spacing);
    declare.Field("childAlignment", &LineLayoutComponent::_childAlignment);
    declare.Field("controlWidth", &LineLayoutComponent::_controlWidth);
    declare.Field("controlHeight", &LineLayoutComponent::_controlHeight);
    declare.Field("expandWidth", &LineLayoutComponent::_expandWidth);
    declare.Field("expandHeight", &LineLayoutComponent::_expandHeight);
}

// Built from the fields at each call, so a changed field counts at the next pass. The values are
// matched by position, so their order must follow LineLayout's.
LineLayout LineLayoutComponent::Rule(LayoutAxis axis) const {
    return {axis,          PaddingOf(),    _spacing,     _childAlignment,
            _controlWidth, _controlHeight, _expandWidth, _expandHeight};
}

LayoutSizes LineLayoutComponent::Sizes() {
    Gather();
    return Rule(Axis()).Measure(_children);
}

// Gathers again even after Sizes, because children may have been resized, shown or hidden since.
void LineLayoutComponent::Arrange() {
    Gather();
    Rule(Axis()).Arrange(OwnRect().LocalRect(), _children, _placed);
    PlaceChildren();
}

void GridLayoutGroup::Declare(Declaration<GridLayoutGroup>& declare) {
    declare.Inherit<ChildLayout>();
    declare.Field("cellSize", &GridLayoutGroup::_cellSize);
    declare.Field("spacing", &GridLayoutGroup::_spacing);
    declare.Field("startCorner", &GridLayoutGroup::_startCorner);
    declare.Field("startAxis", &GridLayoutGroup::_startAxis);
    declare.Field("childAlignment", &GridLayoutGroup::_childAlignment);
    declare.Field("constraint", &GridLayoutGroup::_constraint);
    declare.Field("constraintCount", &GridLayoutGroup::_constraintCount);
}

GridLayout GridLayoutGroup::Rule() const {
    return {PaddingOf(), _cellSize,       _spacing,    _startCorner,
            _startAxis,  _childAlignment, _constraint, _constraintCount};
}

LayoutSizes GridLayoutGroup::Sizes() {
    Gather();
    // The rule also gets the group's present width, so the answer can change when the width does.
    const Vec2 preferred = Rule().PreferredSize(static_cast<int>(_children.size()), OwnRect().Size().x);
    return {preferred, preferred, {}};
}

void GridLayoutGroup::Arrange() {
    Gather();
    Rule().Arrange(OwnRect().LocalRect(), _placed);
    PlaceChildren();
}

void ContentSizeFitter::Declare(Declaration<ContentSizeFitter>& declare) {
    declare.Field("horizontal", &ContentSizeFitter::_horizontal);
    declare.Field("vertical", &ContentSizeFitter::_vertical);
}

// Measures its own node, so a label or group beside it on the node supplies the sizes. With no
// such element the node's present size is used.
void ContentSizeFitter::Arrange() {
    auto& rect = GetNode().GetOrAddComponent<UiRect>();
    const Vec2 current = rect.Size();
    const Vec2 fitted = FittedSize(current, LayoutSizesOf(GetNode()), _horizontal, _vertical);
    // A rectangle that already fits is not set again.
    if (fitted != current) rect.SetSize(fitted);
}

void CenteredGrid::Declare(Declaration<CenteredGrid>& declare) {
    declare.Field("spacing", &CenteredGrid::_spacing);
}

// Items live under a child named "Content" when there is one, otherwise directly under the grid;
// Created and AddItem both go through here.
Node& CenteredGrid::ContentNode() const {
    Node* content = GetNode().FindChild("Content");
    return content != nullptr ? *content : GetNode();
}

void CenteredGrid::Created() {
    Node& content = ContentNode();
    // Children already there become items, as if each had come through AddItem.
    for (int i = 0; i < content.ChildCount(); ++i) _items.emplace_back(content.Child(i));
    if (!_items.empty()) Request();
}

void CenteredGrid::AddItem(Node& item) {
    _items.emplace_back(item);
    item.SetParent(ContentNode(), Keep::LocalPose);
    // The item is not placed yet; Update does that when the request is due.
    Request();
}

void CenteredGrid::Clear() {
    for (const Ref<Node>& item : _items) {
        // An item may have been destroyed elsewhere, which leaves its reference empty.
        if (item) item->Destroy();
    }
    _items.clear();
}

// The first item's width stands for all of them. Without items, or when the first is gone, the
// width stays as it is.
void CenteredGrid::SetWidth(int columns) {
    if (_items.empty() || !_items.front()) return;
    const float itemWidth = _items.front()->GetOrAddComponent<UiRect>().Size().x;
    GetNode().GetOrAddComponent<UiRect>().SetWidth(WidthForColumns(itemWidth, _spacing.x, columns));
}

void CenteredGrid::Request() {
    (void)_pending.Request(FrameNow());
}

void CenteredGrid::Update() {
    if (_pending.TakeDue(FrameNow())) LayOut();
}

void CenteredGrid::LayOut() {
    // Must come first, because the loop below uses each reference without a test.
    std::erase_if(_items, [](const Ref<Node>& item) { return !item; });
    // A hidden item, such as the template that the items are cloned from, takes no place.
    std::vector<Node*> shown;
    for (const Ref<Node>& item : _items) {
        if (item->IsActiveSelf()) shown.push_back(item.Get());
    }
    _sizes.clear();
    // Sizes are taken in the order of `shown`, so position i from the rule belongs to `shown[i]`.
    for (Node* item : shown) _sizes.push_back(item->GetOrAddComponent<UiRect>().Size());
    auto& own = GetNode().GetOrAddComponent<UiRect>();
    const CenteredRows rows = LayOutCenteredRows(own.Size().x, _spacing, _sizes);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto& rect = shown[i]->GetOrAddComponent<UiRect>();
        // Positions count from the middle of the parent's top edge to the item's top-left corner:
        // an x of -110 puts the item's left edge 110 units left of the middle.
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetAnchoredPosition(rows.positions[i]);
    }
    // The grid's width goes into the layout and its height comes out of it. It is set before the
    // event, so listeners read the new height.
    own.SetHeight(rows.height);
    onLaidOut();
}

void CenteredRow::Declare(Declaration<CenteredRow>& declare) {
    declare.Field("spacing", &CenteredRow::_spacing);
}

void CenteredRow::Created() {
    if (GetNode().ChildCount() > 0) Refresh();
}

void CenteredRow::Refresh() {
    (void)_pending.Request(FrameNow());
}

void CenteredRow::Update() {
    if (_pending.TakeDue(FrameNow())) LayOut();
}

// The row keeps no list of items and reads its children afresh. Both loops must skip the same
// hidden children, or `next` would pair a centre with the wrong child.
void CenteredRow::LayOut() {
    Node& node = GetNode();
    _widths.clear();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.IsActiveSelf()) _widths.push_back(child.GetOrAddComponent<UiRect>().Size().x);
    }
    const std::vector<float> centres = LayOutCenteredRow(_spacing, _widths);
    std::size_t next = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.IsActiveSelf()) continue;
        auto& rect = child.GetOrAddComponent<UiRect>();
        // Comes before the local position is read, since the shift is measured from it.
        rect.Refresh();
        // Moving by a difference works whatever the child's anchors are: with a centre of -60 and
        // a local x of -50 the shift is -10, so an anchored x of 25 becomes 15. The height is left
        // alone.
        const float shift = centres[next++] - child.LocalPosition().x;
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(shift, 0.0f));
    }
    onLaidOut();
}

}  // namespace zindora
