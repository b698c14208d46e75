/*
 * Checks the arithmetic by which a scrolling grid of equal cells decides where items sit and which
 * of them are needed. A scroll offset becomes a centre point, CentreLine turns that point into a
 * line, and Window turns the line into a range of item indices. FitTo rewrites the column count or
 * the cell size in place, so it has to run before either is read.
 */
#include "engine/ui/grid_view_layout.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

TEST(GridViewLayout, KeepsTheLinesAroundTheCentreMade) {
    // A hundred items four to a row, in a viewport exactly five rows high.
    GridViewLayout grid{.constraintCount = 4, .itemSize = {100, 90}, .spacing = {10, 10}};
    const Vec2 viewport{430, 500};
    const int visible = grid.VisibleLineCount(viewport);
    EXPECT_EQ(visible, 5);
    const auto windowAt = [&](float offset) {
        const Vec2 centre{viewport.x * 0.5f, -offset - viewport.y * 0.5f};
        return grid.Window(grid.CentreLine(centre), visible, 100);
    };
    EXPECT_EQ(grid.CentreLine({215, -250}), 2);
    EXPECT_EQ(windowAt(0), (RowRange{0, 23}));
    EXPECT_EQ(windowAt(1000), (RowRange{36, 63}));
    EXPECT_EQ(windowAt(2000), (RowRange{76, 99}));
    EXPECT_EQ(windowAt(2500), (RowRange{96, 99}));
    EXPECT_EQ(grid.ContentSize(100), Vec2(430, 2490));
    EXPECT_EQ(grid.ItemPosition(5), Vec2(110, -100));
}

TEST(GridViewLayout, FitsItsItemsToTheView) {
    GridViewLayout bySize{.itemSize = {100, 100}, .spacing = {15, 15}, .padding = {10, 10, 0, 0}};
    bySize.FitTo({340, 800});
    // Three columns would need 3 * 100 + 2 * 15 = 330, which the next width meets exactly.
    EXPECT_EQ(bySize.constraintCount, 2);  // 320 inside: two of 100 with a gap, not three
    bySize.FitTo({350, 800});
    EXPECT_EQ(bySize.constraintCount, 3);
    bySize.FitTo({20, 800});
    EXPECT_EQ(bySize.constraintCount, 1);

    GridViewLayout byCount{.fit = GridItemFit::FixedCount, .constraintCount = 3, .spacing = {15, 0}};
    byCount.FitTo({300, 800});
    EXPECT_FLOAT_EQ(byCount.itemSize.x, 90.0f);

    // Columns that fill downwards and scroll to the right, growing up from the bottom.
    GridViewLayout columns{.startAxis = LayoutAxis::Vertical,
                           .constraintCount = 2,
                           .itemSize = {50, 40},
                           .spacing = {5, 10},
                           .padding = {1, 2, 3, 4},
                           .flipY = true};
    // Two items fill a column, so five need three columns.
    EXPECT_EQ(columns.ContentSize(5), Vec2(3 * 50 + 2 * 5 + 3, 2 * 40 + 10 + 7));
    EXPECT_EQ(columns.ItemPosition(3), Vec2(1 + 55, 3 + 50));
    EXPECT_EQ(columns.Pivot(), Vec2(0, 0));
    EXPECT_EQ(columns.CentreLine({1 + 55 * 2 + 1, 0}), 2);
}

}  // namespace
}  // namespace zindora
