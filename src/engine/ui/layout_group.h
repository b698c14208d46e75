#pragma once

#include <span>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace zindora {

ZINDORA_ENUM(LayoutAxis, Horizontal, Vertical);
ZINDORA_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight);
ZINDORA_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
ZINDORA_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);
ZINDORA_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
};

/// What an element asks of the layout it stands in, along x and y: the least it can do with, what it
/// would like, and how much of any room to spare it takes (in shares). Texts report their preferred
/// size; a layout reports what its children add up to.
struct LayoutSizes {
    Vec2 min{};
    Vec2 preferred{};
    Vec2 flexible{};
};

/// One child of a layout: what it asks, and its size now, which it keeps along an axis that the
/// layout does not control.
struct LayoutChild {
    LayoutSizes sizes;
    Vec2 current{};
};

/// A row or a column of children: reward rows, button bars, settings lists.
struct LineLayout {
    LayoutAxis axis = LayoutAxis::Horizontal;
    Padding padding;
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    /// The layout sets the children's width or height; otherwise each keeps its own.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Children share the room to spare along that axis even when they ask for none.
    bool expandWidth = false;
    bool expandHeight = false;

    /// What the whole line asks of its own parent or of a size fitter.
    [[nodiscard]] LayoutSizes Measure(std::span<const LayoutChild> children) const;
    /// The children's rectangles inside `area`, the layout's own rectangle, in the same space.
    void Arrange(const Rect& area, std::span<const LayoutChild> children, std::span<Rect> placed) const;
};

/// Equal cells in rows and columns: prop grids, the album's cards, the badge picker.
struct GridLayout {
    Padding padding;
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    /// The direction in which cells fill a line before the next line starts.
    LayoutAxis startAxis = LayoutAxis::Horizontal;
    Alignment childAlignment = Alignment::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    /// The columns and rows that `count` cells take in an area of this width and height.
    [[nodiscard]] glm::ivec2 CellCounts(Vec2 areaSize, int count) const;
    /// The preferred size for `count` cells; the height follows from the width when columns are free.
    [[nodiscard]] Vec2 PreferredSize(int count, float width) const;
    void Arrange(const Rect& area, std::span<Rect> placed) const;
};

/// The size that a content-size fitter gives its node along each axis.
[[nodiscard]] Vec2 FittedSize(Vec2 current, const LayoutSizes& measured, FitMode horizontal,
                              FitMode vertical);

}  // namespace zindora
