#include "engine/ui/centered_layout.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

TEST(CenteredRows, WrapsAndCentresEachRow) {
    const std::vector<Vec2> five(5, Vec2{100, 80});
    const CenteredRows grid = LayOutCenteredRows(320, {10, 10}, five);
    const std::vector<Vec2> expected{{-160, -5}, {-50, -5}, {60, -5}, {-105, -95}, {5, -95}};
    EXPECT_EQ(grid.positions, expected);
    EXPECT_FLOAT_EQ(grid.height, 180.0f);

    // Rows are as tall as their tallest item; one wider than the layout stands alone.
    const std::vector<Vec2> mixed{{50, 20}, {400, 60}, {50, 40}, {50, 10}};
    const CenteredRows wrapped = LayOutCenteredRows(320, {10, 10}, mixed);
    const std::vector<Vec2> expectedMixed{{-25, -5}, {-200, -35}, {-55, -105}, {5, -105}};
    EXPECT_EQ(wrapped.positions, expectedMixed);
    EXPECT_FLOAT_EQ(wrapped.height, 30.0f + 70.0f + 50.0f);

    EXPECT_FLOAT_EQ(LayOutCenteredRows(320, {10, 10}, {}).height, 0.0f);
    EXPECT_FLOAT_EQ(WidthForColumns(100, 10, 3), 320.0f);
}

TEST(CenteredRow, CentresItsItemsOnZero) {
    const std::vector<float> widths{40, 100, 60};
    EXPECT_EQ(LayOutCenteredRow(10, widths), (std::vector<float>{-90, -10, 80}));
    EXPECT_TRUE(LayOutCenteredRow(10, {}).empty());
}

TEST(PendingLayout, RunsOnceOnTheNextFrameHoweverOftenAsked) {
    PendingLayout pending;
    EXPECT_TRUE(pending.Request(7));
    EXPECT_FALSE(pending.Request(7));
    EXPECT_FALSE(pending.Request(7));
    // Later in the frame of the request the layout is not yet due.
    EXPECT_FALSE(pending.TakeDue(7));
    EXPECT_TRUE(pending.TakeDue(8));
    EXPECT_FALSE(pending.TakeDue(8));
    EXPECT_FALSE(pending.IsPending());
    // Once done, a new request waits for a frame again.
    EXPECT_TRUE(pending.Request(8));
    EXPECT_FALSE(pending.TakeDue(8));
    pending.Cancel();
    EXPECT_FALSE(pending.TakeDue(9));
}

}  // namespace
}  // namespace zindora
