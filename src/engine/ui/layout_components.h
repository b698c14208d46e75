#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component_type.h"
#include "engine/ui/centered_layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace zindora {

class UiRect;

/// What every layout of children shares: the children it places (active ones with a rectangle, in
/// order), with what each asks, gathered into storage that is kept from frame to frame.
class ChildLayout : public Component, public ILayoutElement, public ILayoutController {
public:
    static void Declare(Declaration<ChildLayout>& declare);

protected:
    /// Fills `_children` and `_rects` from the node's children now.
    void Gather();
    /// Gives each gathered child the rectangle in `_placed`.
    void PlaceChildren();
    [[nodiscard]] Padding PaddingOf() const;
    [[nodiscard]] UiRect& OwnRect() const;

    std::vector<float> _padding;
    std::vector<LayoutChild> _children;
    std::vector<UiRect*> _rects;
    std::vector<Rect> _placed;
};

/// Children in a row or a column: reward rows, button bars, settings lists.
class LineLayoutComponent : public ChildLayout {
public:
    [[nodiscard]] LayoutSizes Sizes() override;
    void Arrange() override;
    static void Declare(Declaration<LineLayoutComponent>& declare);

    /// The gap between neighbours; a negative one makes them overlap, as a row of rewards does
    /// while it fans out of a chest. The next layout pass uses a new value.
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    [[nodiscard]] LineLayout Rule(LayoutAxis axis) const;
    [[nodiscard]] virtual LayoutAxis Axis() const = 0;

    float _spacing = 0.0f;
    Alignment _childAlignment = Alignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayout : public LineLayoutComponent {
public:
    static void Declare(Declaration<HorizontalLayout>& declare) { declare.Inherit<LineLayoutComponent>(); }

private:
    [[nodiscard]] LayoutAxis Axis() const override { return LayoutAxis::Horizontal; }
};

class VerticalLayout : public LineLayoutComponent {
public:
    static void Declare(Declaration<VerticalLayout>& declare) { declare.Inherit<LineLayoutComponent>(); }

private:
    [[nodiscard]] LayoutAxis Axis() const override { return LayoutAxis::Vertical; }
};

/// Equal cells in rows and columns: prop grids, the album's cards, the badge picker.
class GridLayoutGroup : public ChildLayout {
public:
    static void Declare(Declaration<GridLayoutGroup>& declare);

    [[nodiscard]] LayoutSizes Sizes() override;
    void Arrange() override;

    [[nodiscard]] Vec2 CellSize() const { return _cellSize; }
    [[nodiscard]] Vec2 Spacing() const { return _spacing; }

private:
    [[nodiscard]] GridLayout Rule() const;

    Vec2 _cellSize{100.0f, 100.0f};
    Vec2 _spacing{};
    Corner _startCorner = Corner::UpperLeft;
    LayoutAxis _startAxis = LayoutAxis::Horizontal;
    Alignment _childAlignment = Alignment::UpperLeft;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

/// Sizes its node to what the node's layout or text asks for: a list's content grows with its rows,
/// a pill with its counter. It runs before the layouts of its node, which then lay out in the new size.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    static void Declare(Declaration<ContentSizeFitter>& declare);
    void SetFit(FitMode horizontal, FitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    void Arrange() override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

/// Items in rows that wrap at the node's width, each row centred, rows running down from the top,
/// laid out one frame after they were added, however many were added in that frame: the reward
/// cells of a reward dialog. Items stand on their top-left corner under the child named "Content",
/// or under the node itself. The node's height becomes the rows' height.
class CenteredGrid : public Component {
public:
    static void Declare(Declaration<CenteredGrid>& declare);

    void AddItem(Node& item);
    /// Destroys every item.
    void Clear();
    /// Makes the node exactly wide enough for `columns` items as wide as the first.
    void SetWidth(int columns);
    [[nodiscard]] bool IsPending() const { return _pending.IsPending(); }
    [[nodiscard]] const std::vector<Ref<Node>>& Items() const { return _items; }

    /// Runs after each layout.
    Callback<> onLaidOut;

protected:
    void Created() override;
    void Update() override;

private:
    void Request();
    void LayOut();
    [[nodiscard]] Node& ContentNode() const;

    Vec2 _spacing{};
    std::vector<Ref<Node>> _items;
    std::vector<Vec2> _sizes;
    PendingLayout _pending;
};

/// Its shown children in one row centred on the node, a frame after `Refresh`; only x is set.
class CenteredRow : public Component {
public:
    static void Declare(Declaration<CenteredRow>& declare);

    void Refresh();
    Callback<> onLaidOut;

protected:
    void Created() override;
    void Update() override;

private:
    void LayOut();

    float _spacing = 0.0f;
    std::vector<float> _widths;
    PendingLayout _pending;
};

}  // namespace zindora
