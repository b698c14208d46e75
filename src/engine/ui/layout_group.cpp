/*
 * Turns the sizes that children ask for and their parent's rectangle into a rectangle for each
 * child, working on plain values and keeping nothing between calls. A line is solved one axis at a
 * time: rules are picked for the axis, then children share the room along the line and are fitted
 * one by one across it. A grid first settles its columns and rows, then steps equal cells from the
 * aligned start. Offsets are counted from the left and the top until a rectangle is written, where
 * y is turned over because it grows upwards. Measuring uses the same child sizes as arranging a
 * line, so the two must change together.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zindora {
namespace {

/// How far along an axis aligned content sits in its room: 0 at the left or the top, 1 at the
/// right or the bottom.
float AlignmentFraction(Alignment alignment, int axis) {
    // Relies on the nine alignments being numbered from 0, row by row: the remainder by 3 is the
    // column and the quotient the row. MiddleRight is 5, which gives 1 along x and 0.5 along y.
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

/// One axis of a line layout, measured from the left or from the top.
struct AxisRules {
    int axis = 0;
    bool controlled = false;
    bool expands = false;
    // Only the leading side, left or top, moves the content; `padTotal` holds both sides, which
    // together reduce the room.
    float padStart = 0.0f;
    float padTotal = 0.0f;
    float alignment = 0.0f;
};

// A child's sizes on one axis after the line's rules are applied, no longer simply what the child
// asked for.
struct ChildAxis {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// A child that is not controlled has its current size as both least and preferred, so it never
// shrinks. For a controlled one the preferred size is raised to at least the least, which keeps
// the range between them from turning negative.
ChildAxis SizesAlong(const LayoutChild& child, const AxisRules& rules) {
    const int axis = rules.axis;
    ChildAxis sizes =
        rules.controlled
            ? ChildAxis{child.sizes.min[axis], std::max(child.sizes.min[axis], child.sizes.preferred[axis]),
                        child.sizes.flexible[axis]}
            : ChildAxis{child.current[axis], child.current[axis], 0.0f};
    // This holds for children that are not controlled too: their slot then grows with the spare
    // room although their own size does not.
    if (rules.expands) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

AxisRules RulesFor(const LineLayout& line, int axis) {
    const bool horizontal = axis == 0;
    return {axis,
            horizontal ? line.controlWidth : line.controlHeight,
            horizontal ? line.expandWidth : line.expandHeight,
            horizontal ? line.padding.left : line.padding.top,
            line.padding.Total()[axis],
            AlignmentFraction(line.childAlignment, axis)};
}

/// Place along the axis: the start offset from the left or the top, and the size.
struct Extent {
    float start = 0.0f;
    float size = 0.0f;
};

/// Writes one axis of each child's rectangle, given as an offset from the left or the top.
void Put(const Rect& area, int axis, Extent span, Rect& placed) {
    if (axis == 0) {
        placed.min.x = area.min.x + span.start;
        placed.max.x = placed.min.x + span.size;
    } else {
        // The top edge comes first, since the offset runs down from it; the bottom edge follows
        // from the size.
        placed.max.y = area.max.y - span.start;
        placed.min.y = placed.max.y - span.size;
    }
}

// Goes over the children twice: the totals must be complete before any slot can be sized, because
// shrinking and spare room are shared among all of them.
void ArrangeAlong(const LineLayout& line, const AxisRules& rules, const Rect& area,
                  std::span<const LayoutChild> children, std::span<Rect> out) {
    const float room = area.Size()[rules.axis];
    float totalMin = 0.0f;
    float totalPreferred = 0.0f;
    float totalFlexible = 0.0f;
    for (const LayoutChild& child : children) {
        const ChildAxis sizes = SizesAlong(child, rules);
        totalMin += sizes.min;
        totalPreferred += sizes.preferred;
        totalFlexible += sizes.flexible;
    }
    // The count is raised to 1 before subtracting, as an unsigned zero less one would wrap round
    // to a huge number of gaps.
    const float gaps = line.spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    // What is left for the children themselves. If it is 150 and two children each ask for 50 at
    // least and 100 at best, `shrink` is (150 - 100) / (200 - 100) = 0.5 and each gets 75. Below
    // the total least, it stops at 0 and the children run past the end.
    const float inner = room - rules.padTotal - gaps;
    // Short of room, every child gives up the same share of what it wanted beyond its least.
    const float shrink = totalPreferred > totalMin
                             ? std::clamp((inner - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                             : 1.0f;
    // Shared in proportion to the flexible sizes: with 300 inside, 200 preferred and shares of 1
    // and 3, the spare 100 is split into 25 and 75.
    const float spare = std::max(inner - totalPreferred, 0.0f);
    const float used =
        totalFlexible > 0.0f ? std::max(inner, totalPreferred) : std::min(inner, totalPreferred);
    // Alignment moves the whole line only when no child is flexible, since flexible ones use up
    // the room. With 300 inside and 200 preferred, centring starts 50 after the padding; when room
    // is short, the line starts right at the padding.
    float at = rules.padStart + (totalFlexible > 0.0f ? 0.0f : (inner - used) * rules.alignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ChildAxis sizes = SizesAlong(children[i], rules);
        float slot = sizes.min + (sizes.preferred - sizes.min) * shrink;
        if (totalFlexible > 0.0f) slot += spare * sizes.flexible / totalFlexible;
        // A child that keeps its own size is aligned inside its slot, while the next one still
        // starts after the full slot.
        const float size = rules.controlled ? slot : children[i].current[rules.axis];
        Put(area, rules.axis, {at + (slot - size) * rules.alignment, size}, out[i]);
        at += slot + line.spacing;
    }
}

// Children do not compete across the line, so each is fitted against the full inner room by
// itself.
void ArrangeAcross(const AxisRules& rules, const Rect& area, std::span<const LayoutChild> children,
                   std::span<Rect> out) {
    const float inner = area.Size()[rules.axis] - rules.padTotal;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutChild& child = children[i];
        float size = child.current[rules.axis];
        if (rules.controlled) {
            const ChildAxis sizes = SizesAlong(child, rules);
            // A flexible child may fill the room, another stops at its preferred size. With least
            // 20 and preferred 50, a room of 80 gives 80 or 50, and a room of 10 gives 20 either
            // way. The upper bound is never below the least, as `std::clamp` requires.
            const float most = sizes.flexible > 0.0f ? inner : sizes.preferred;
            size = std::clamp(inner, sizes.min, std::max(sizes.min, most));
        }
        Put(area, rules.axis, {rules.padStart + (inner - size) * rules.alignment, size}, out[i]);
    }
}

// Takes offsets to the right and down from the area's top-left corner and gives back a rectangle
// that starts at its lower-left corner.
Rect FromTopLeft(const Rect& area, float x, float y, Vec2 size) {
    const Vec2 min{area.min.x + x, area.max.y - y - size.y};
    return {min, min + size};
}

}  // namespace

// Sizes add up along the line, while across it the largest child decides. Three children of 100
// with a spacing of 10 and a padding of 5 on either side ask for 300 + 20 + 10 = 330 along the
// line. With no children only the padding remains.
LayoutSizes LineLayout::Measure(std::span<const LayoutChild> children) const {
    const int along = axis == LayoutAxis::Horizontal ? 0 : 1;
    LayoutSizes total;
    for (int current = 0; current < 2; ++current) {
        const AxisRules rules = RulesFor(*this, current);
        for (const LayoutChild& child : children) {
            const ChildAxis sizes = SizesAlong(child, rules);
            if (current == along) {
                total.min[current] += sizes.min;
                total.preferred[current] += sizes.preferred;
                total.flexible[current] += sizes.flexible;
            } else {
                total.min[current] = std::max(total.min[current], sizes.min);
                total.preferred[current] = std::max(total.preferred[current], sizes.preferred);
                total.flexible[current] = std::max(total.flexible[current], sizes.flexible);
            }
        }
        const float gaps =
            current == along && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0.0f;
        total.min[current] += rules.padTotal + gaps;
        total.preferred[current] += rules.padTotal + gaps;
    }
    return total;
}

void LineLayout::Arrange(const Rect& area, std::span<const LayoutChild> children,
                         std::span<Rect> placed) const {
    // If the two spans differ in length, the surplus children or rectangles are left alone.
    const std::size_t count = std::min(children.size(), placed.size());
    const auto some = children.first(count);
    const auto out = placed.first(count);
    const int along = axis == LayoutAxis::Horizontal ? 0 : 1;
    // Each of the two calls writes one axis of the same rectangles, so both are needed to complete
    // them.
    ArrangeAlong(*this, RulesFor(*this, along), area, some, out);
    ArrangeAcross(RulesFor(*this, 1 - along), area, some, out);
}

glm::ivec2 GridLayout::CellCounts(Vec2 areaSize, int count) const {
    const auto fitting = [&](int axis) {
        const float step = cellSize[axis] + spacing[axis];
        if (step <= 0.0f) return std::numeric_limits<int>::max();
        // A hair of slack so that cells that fit exactly are not lost to rounding.
        const float room = areaSize[axis] - padding.Total()[axis] + spacing[axis] + 0.001f;
        return std::max(1, static_cast<int>(std::floor(room / step)));
    };
    const int lines = std::max(constraintCount, 1);
    const int n = std::max(count, 0);
    glm::ivec2 counts{1, 1};
    if (constraint == GridConstraint::FixedColumnCount) {
        // Division rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. `lines` is at least
        // 1, so it can divide.
        counts = {lines, std::max(1, (n + lines - 1) / lines)};
    } else if (constraint == GridConstraint::FixedRowCount) {
        counts = {std::max(1, (n + lines - 1) / lines), lines};
    } else {
        counts = {fitting(0), fitting(1)};
    }
    // The count along a line is capped at the number of cells: 2 cells where 5 would fit count as
    // 2, so alignment centres those two and not five places.
    const int mainAxis = startAxis == LayoutAxis::Horizontal ? 0 : 1;
    const int perLine = counts[mainAxis];
    glm::ivec2 actual{};
    actual[mainAxis] = std::clamp(perLine, 1, std::max(n, 1));
    actual[1 - mainAxis] = std::clamp(counts[1 - mainAxis], 1, std::max(1, (n + perLine - 1) / perLine));
    return actual;
}

// The width matters only when neither columns nor rows are fixed. With cells of 100 by 50, a
// spacing of 10, no padding and a width of 330, 340 / 110 gives 3 columns, so 7 cells need 3 rows
// and the result is 320 by 170. A count of 0 still asks for one row.
Vec2 GridLayout::PreferredSize(int count, float width) const {
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(constraintCount, 1);
    } else if (constraint == GridConstraint::FixedRowCount) {
        const int rows = std::max(constraintCount, 1);
        columns = std::max(1, (count + rows - 1) / rows);
    } else {
        const float step = cellSize.x + spacing.x;
        columns = step > 0.0f
                      ? std::max(1, static_cast<int>((width - padding.Total().x + spacing.x + 0.001f) / step))
                      : 1;
    }
    const int rows = constraint == GridConstraint::FixedRowCount
                         ? std::max(constraintCount, 1)
                         : std::max(1, (count + columns - 1) / columns);
    const auto span = [](int cells, float cell, float gap) {
        return static_cast<float>(cells) * cell + static_cast<float>(std::max(cells - 1, 0)) * gap;
    };
    return Vec2{span(columns, cellSize.x, spacing.x), span(rows, cellSize.y, spacing.y)} + padding.Total();
}

void GridLayout::Arrange(const Rect& area, std::span<Rect> placed) const {
    const int count = static_cast<int>(placed.size());
    if (count == 0) return;
    const glm::ivec2 cells = CellCounts(area.Size(), count);
    const Vec2 step = cellSize + spacing;
    const Vec2 required = Vec2(cells) * cellSize + Vec2(cells - 1) * spacing;
    const Vec2 room = area.Size() - padding.Total();
    // When the cells need more than the room, the difference is negative and centred content
    // spills over evenly on both sides.
    const Vec2 start{padding.left + (room.x - required.x) * AlignmentFraction(childAlignment, 0),
                     padding.top + (room.y - required.y) * AlignmentFraction(childAlignment, 1)};
    const bool rowsFirst = startAxis == LayoutAxis::Horizontal;
    const int perLine = rowsFirst ? cells.x : cells.y;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrors the place within the counted columns. With 3 columns, cells 0, 1 and 2 land in
        // columns 2, 1 and 0, and a last row that is not full keeps to the right.
        if (fromRight) column = cells.x - 1 - column;
        if (fromBottom) row = cells.y - 1 - row;
        placed[static_cast<std::size_t>(i)] =
            FromTopLeft(area, start.x + step.x * static_cast<float>(column),
                        start.y + step.y * static_cast<float>(row), cellSize);
    }
}

// The axes are independent, so a node can keep its width while its height follows the measured
// content.
Vec2 FittedSize(Vec2 current, const LayoutSizes& measured, FitMode horizontal, FitMode vertical) {
    const auto fit = [&](FitMode mode, int axis) {
        if (mode == FitMode::MinSize) return measured.min[axis];
        if (mode == FitMode::PreferredSize) return measured.preferred[axis];
        return current[axis];
    };
    return {fit(horizontal, 0), fit(vertical, 1)};
}

}  // namespace zindora
