/*
 * Does the arithmetic of a scrolling grid of equal items: how many share a line, how large the
 * content is, where an item stands and which items must exist for the viewport. `FitTo` has to run
 * first, because it settles the count per line or the item size that the other methods read. After
 * that, `VisibleLineCount` and `CentreLine` give the two numbers that `Window` turns into a range
 * of indices.
 */
#include "engine/ui/grid_view_layout.h"

#include <algorithm>
#include <cmath>

namespace zindora {

void GridViewLayout::FitTo(Vec2 viewport) {
    const Vec2 inner = viewport - padding.Total();
    const int axis = startAxis == LayoutAxis::Horizontal ? 0 : 1;
    if (fit == GridItemFit::FixedSize) {
        // A line of n items has only n - 1 gaps, so one gap is added to the length before
        // dividing: 320 inside, items of 100 and gaps of 10 give floor(330 / 110) = 3.
        const float step = itemSize[axis] + spacing[axis];
        // Always one item a line, however narrow the view, so that lines can be counted.
        constraintCount =
            step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner[axis] + spacing[axis]) / step))) : 1;
    } else {
        constraintCount = std::max(constraintCount, 1);
        const auto count = static_cast<float>(constraintCount);
        // The gaps come off first and the items share the rest: 320 with 3 items and gaps of 10
        // gives 300 / 3 = 100.
        itemSize[axis] = (inner[axis] - spacing[axis] * (count - 1.0f)) / count;
    }
}

int GridViewLayout::LineCount(int itemCount) const {
    const int perLine = std::max(constraintCount, 1);
    // Rounds up: 7 items at 3 per line give 9 / 3 = 3 lines, and no items give 0.
    return (std::max(itemCount, 0) + perLine - 1) / perLine;
}

Vec2 GridViewLayout::ContentSize(int itemCount) const {
    const int lines = LineCount(itemCount);
    const int perLine = std::max(constraintCount, 1);
    const bool rows = startAxis == LayoutAxis::Horizontal;
    const auto columns = static_cast<float>(rows ? perLine : lines);
    const auto rowCount = static_cast<float>(rows ? lines : perLine);
    return {itemSize.x * columns + spacing.x * (columns - 1.0f) + padding.left + padding.right,
            itemSize.y * rowCount + spacing.y * (rowCount - 1.0f) + padding.top + padding.bottom};
}

Vec2 GridViewLayout::ItemPosition(int index) const {
    const int perLine = std::max(constraintCount, 1);
    const bool rows = startAxis == LayoutAxis::Horizontal;
    const int row = rows ? index / perLine : index % perLine;
    const int column = rows ? index % perLine : index / perLine;
    return {padding.left + static_cast<float>(column) * (itemSize.x + spacing.x),
            Sign() * (padding.top + static_cast<float>(row) * (itemSize.y + spacing.y))};
}

int GridViewLayout::VisibleLineCount(Vec2 viewport) const {
    const bool rows = startAxis == LayoutAxis::Horizontal;
    const float step = rows ? itemSize.y + spacing.y : itemSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    return static_cast<int>(std::ceil((rows ? viewport.y : viewport.x) / step));
}

int GridViewLayout::CentreLine(Vec2 viewportCentre) const {
    // Items of no extent stand on one line, the first.
    if (startAxis == LayoutAxis::Horizontal) {
        const float step = itemSize.y + spacing.y;
        if (step <= 0.0f) return 0;
        return static_cast<int>(std::floor(Sign() * (viewportCentre.y + padding.top) / step));
    }
    const float step = itemSize.x + spacing.x;
    if (step <= 0.0f) return 0;
    return static_cast<int>(std::floor((viewportCentre.x - padding.left) / step));
}

RowRange GridViewLayout::Window(int centreLine, int visibleLines, int itemCount) const {
    const int perLine = std::max(constraintCount, 1);
    const int half = (visibleLines + 1) / 2;
    return {std::max(0, perLine * (centreLine - half)),
            std::min(perLine * (centreLine + half + 1) - 1, itemCount - 1)};
}

}  // namespace zindora
