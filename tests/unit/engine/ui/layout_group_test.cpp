/*
 * Checks how layout groups place and measure their children in a line or a grid. Arrange writes
 * one rectangle per child into a vector sized beforehand, and FromTopLeft turns these into offsets
 * from the area's top-left corner, so that the expected tables read downwards although y runs up.
 * Measure and PreferredSize work the other way, from the children or their count to the size a
 * group asks for, which FittedSize can then apply per axis.
 */
#include "engine/ui/layout_group.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

// A child that makes no layout requests and just has a current size, for layouts that leave sizes
// alone.
LayoutChild Fixed(float width, float height) {
    return {{}, {width, height}};
}

// The opposite of Fixed: requests without a current size, so a layout must set the size itself for
// the child to show any.
LayoutChild Asking(Vec2 min, Vec2 preferred, Vec2 flexible = {}) {
    return {{min, preferred, flexible}, {}};
}

/// Each rectangle as its left and top edges, measured from the area's top-left corner, and its size.
struct Placed {
    float left;
    float top;
    float width;
    float height;
    // Compares with a tolerance because sizes such as 380 / 3 have no exact float value; EXPECT_EQ
    // on the vectors uses this operator.
    bool operator==(const Placed& other) const {
        const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
        return near(left, other.left) && near(top, other.top) && near(width, other.width) &&
               near(height, other.height);
    }
};

// The top offset is taken from the two max.y values, since the upper edge is the one with the
// larger y.
std::vector<Placed> FromTopLeft(const Rect& area, const std::vector<Rect>& rects) {
    std::vector<Placed> placed;
    placed.reserve(rects.size());
    for (const Rect& rect : rects) {
        placed.push_back({rect.min.x - area.min.x, area.max.y - rect.max.y, rect.Size().x, rect.Size().y});
    }
    return placed;
}

// Lets a failed comparison print readable numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

TEST(LineLayout, PlacesChildrenWithPaddingSpacingAndAlignment) {
    const Rect area{{-200, -50}, {200, 50}};
    const std::vector<LayoutChild> three{Fixed(50, 30), Fixed(80, 40), Fixed(60, 20)};
    const Padding padding{10, 10, 5, 5};
    struct Case {
        const char* what;
        LineLayout layout;
        std::vector<LayoutChild> children;
        std::vector<Placed> expected;
    };
    // The flags after the alignment are, in order: set widths, set heights, spread spare width,
    // spread spare height. The middle row needs 190 + 2 * 20 = 230 of the 380 inside the padding,
    // so half of the spare 150 goes in front: 10 + 75 = 85. The sharing column has 80 for children
    // that prefer 60, so each gains 10. With flexible shares of 1 and 3, the spare 250 splits into
    // 62.5 and 187.5.
    const std::vector<Case> cases = {
        {"a row from the top-left",
         {LayoutAxis::Horizontal, padding, 20, Alignment::UpperLeft},
         three,
         {{10, 5, 50, 30}, {80, 5, 80, 40}, {180, 5, 60, 20}}},
        {"a row in the middle",
         {LayoutAxis::Horizontal, padding, 20, Alignment::MiddleCenter},
         three,
         {{85, 35, 50, 30}, {155, 30, 80, 40}, {255, 40, 60, 20}}},
        {"a row at the lower right",
         {LayoutAxis::Horizontal, padding, 20, Alignment::LowerRight},
         three,
         {{160, 65, 50, 30}, {230, 55, 80, 40}, {330, 75, 60, 20}}},
        {"a column that sets widths and shares the spare height",
         {LayoutAxis::Vertical, padding, 10, Alignment::UpperLeft, true, true, true, true},
         {Asking({0, 10}, {100, 20}), Asking({0, 10}, {100, 40})},
         {{10, 5, 380, 30}, {10, 45, 380, 50}}},
        {"a column that takes preferred heights and keeps widths",
         {LayoutAxis::Vertical, padding, 10, Alignment::UpperCenter, false, true},
         {{{{0, 0}, {0, 25}, {}}, {100, 999}}, {{{0, 0}, {0, 35}, {}}, {200, 999}}},
         {{150, 5, 100, 25}, {100, 40, 200, 35}}},
        {"short of room, children give up alike",
         {LayoutAxis::Horizontal, {}, 10, Alignment::UpperLeft, true, true},
         {Asking({20, 10}, {150, 10}), Asking({20, 10}, {150, 10}), Asking({20, 10}, {150, 10})},
         {{0, 0, 126.666664f, 10}, {136.666672f, 0, 126.666664f, 10}, {273.333344f, 0, 126.666664f, 10}}},
        {"flexible children take the spare room by their shares",
         {LayoutAxis::Horizontal, {}, 0, Alignment::UpperLeft, true, false},
         {Asking({}, {100, 0}, {1, 0}), Asking({}, {50, 0}, {3, 0})},
         {{0, 0, 162.5f, 0}, {162.5f, 0, 237.5f, 0}}},
    };
    for (const auto& [what, layout, children, expected] : cases) {
        SCOPED_TRACE(what);
        std::vector<Rect> rects(children.size());
        layout.Arrange(area, children, rects);
        EXPECT_EQ(FromTopLeft(area, rects), expected);
    }
}

TEST(LineLayout, MeasuresWhatItsChildrenAddUpTo) {
    const LineLayout column{LayoutAxis::Vertical, {10, 10, 5, 5}, 10, Alignment::UpperLeft, true, true};
    const std::vector<LayoutChild> children{Asking({30, 10}, {100, 20}), Asking({50, 10}, {80, 40}, {0, 2})};
    const LayoutSizes sizes = column.Measure(children);
    // Across the column the widest child counts, 50 + 20 of padding; along it the children add up,
    // 10 + 10 + 10 of spacing + 10 of padding.
    EXPECT_EQ(sizes.min, Vec2(70, 40));
    EXPECT_EQ(sizes.preferred, Vec2(120, 80));
    EXPECT_EQ(sizes.flexible, Vec2(0, 2));
    // Without children just the padding remains, and no spacing is counted.
    EXPECT_EQ(column.Measure({}).preferred, Vec2(20, 10));

    // A list that grows with its rows, as a content-size fitter sets it.
    EXPECT_EQ(FittedSize({500, 500}, sizes, FitMode::Unconstrained, FitMode::PreferredSize), Vec2(500, 80));
    EXPECT_EQ(FittedSize({500, 500}, sizes, FitMode::MinSize, FitMode::Unconstrained), Vec2(70, 500));
}

TEST(GridLayout, FillsLinesFromItsStartCorner) {
    struct Case {
        const char* what;
        GridLayout grid;
        float width;
        int count;
        std::vector<Placed> expected;
    };
    const Vec2 cell{100, 100};
    // Three columns need 3 * 100 + 2 * 10 = 320, so the first width fits them exactly. The padded
    // area has 400 inside, leaving 80 spare, and the grid starts at 10 + 40 = 50. The start corner
    // sets the order of filling, not the place: from the lower right, the 200 x 200 block still
    // sits at the area's upper left. Two fixed rows for three items make two columns, however wide
    // the area is.
    const std::vector<Case> cases = {
        {"as many columns as fit",
         {{}, cell, {10, 10}},
         320,
         5,
         {{0, 0, 100, 100},
          {110, 0, 100, 100},
          {220, 0, 100, 100},
          {0, 110, 100, 100},
          {110, 110, 100, 100}}},
        {"centred in a wider area with padding",
         {{10, 10, 20, 0}, cell, {10, 10}, Corner::UpperLeft, LayoutAxis::Horizontal, Alignment::UpperCenter},
         420,
         4,
         {{50, 20, 100, 100}, {160, 20, 100, 100}, {270, 20, 100, 100}, {50, 130, 100, 100}}},
        {"two fixed columns filled downwards from the lower right",
         {{},
          cell,
          {0, 0},
          Corner::LowerRight,
          LayoutAxis::Vertical,
          Alignment::UpperLeft,
          GridConstraint::FixedColumnCount,
          2},
         400,
         3,
         {{100, 100, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}}},
        {"fixed rows",
         {{},
          cell,
          {0, 0},
          Corner::UpperLeft,
          LayoutAxis::Horizontal,
          Alignment::UpperLeft,
          GridConstraint::FixedRowCount,
          2},
         1000,
         3,
         {{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}}},
    };
    for (const auto& [what, grid, width, count, expected] : cases) {
        SCOPED_TRACE(what);
        const Rect area{{0, -400}, {width, 0}};
        std::vector<Rect> rects(static_cast<std::size_t>(count));
        // Arrange learns the number of items from the size of rects alone.
        grid.Arrange(area, rects);
        EXPECT_EQ(FromTopLeft(area, rects), expected);
    }
}

TEST(GridLayout, PrefersTheSizeOfItsCells) {
    GridLayout grid{{10, 10, 5, 5}, {100, 50}, {10, 20}};
    EXPECT_EQ(grid.PreferredSize(5, 340), Vec2(340, 130));  // three columns fit, two rows
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 4;
    // With a fixed column count the given width plays no part, so 0 works: 4 * 100 + 3 * 10 + 20 =
    // 450, and nine items make three rows.
    EXPECT_EQ(grid.PreferredSize(9, 0), Vec2(450, 200));
    // No items still reserve the height of one row, 50 + 10 of padding.
    EXPECT_EQ(grid.PreferredSize(0, 0), Vec2(450, 60));
}

}  // namespace
}  // namespace zindora
