#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/virtual_list.h"

namespace zindora {

/// How the recycling grid sizes its items: given their size, as many fit in a line as the view
/// allows; given their count per line, they share the line's length.
ZINDORA_ENUM(GridItemFit, FixedSize, FixedCount);

/// The measures of the recycling grid, which shows a long run of equal items (the album's cards,
/// the debug commands) in lines and makes only the lines around the viewport's centre. With the
/// `Horizontal` start axis a line is a row and the grid scrolls down; with `Vertical` a line is a
/// column and it scrolls to the right. Content and items stand on their top-left corner, or on
/// their bottom-left when the grid grows upwards.
struct GridViewLayout {
    LayoutAxis startAxis = LayoutAxis::Horizontal;
    GridItemFit fit = GridItemFit::FixedSize;
    /// Items per line; worked out by `FitTo` for `FixedSize`.
    int constraintCount = 1;
    /// Worked out along the line by `FitTo` for `FixedCount`.
    Vec2 itemSize{50.0f, 50.0f};
    Vec2 spacing{};
    Padding padding;
    bool flipY = false;

    /// Works out the items per line or the item size for a viewport of this size.
    void FitTo(Vec2 viewport);

    [[nodiscard]] int LineCount(int itemCount) const;
    [[nodiscard]] Vec2 ContentSize(int itemCount) const;
    /// The pivot and anchor of the content and of every item.
    [[nodiscard]] Vec2 Pivot() const { return flipY ? Vec2{0.0f, 0.0f} : Vec2{0.0f, 1.0f}; }
    /// The item's anchored position in the content.
    [[nodiscard]] Vec2 ItemPosition(int index) const;

    /// The lines that fit in the viewport, a part line counting whole.
    [[nodiscard]] int VisibleLineCount(Vec2 viewport) const;
    /// The line under the viewport's centre, given in the content's own space.
    [[nodiscard]] int CentreLine(Vec2 viewportCentre) const;
    /// The items to keep made: the centre line and half the visible lines, rounded up, on each side.
    [[nodiscard]] RowRange Window(int centreLine, int visibleLines, int itemCount) const;

private:
    [[nodiscard]] float Sign() const { return flipY ? 1.0f : -1.0f; }
};

}  // namespace zindora
