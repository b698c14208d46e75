#include "engine/ui/virtual_list.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/row_pool.h"
#include "engine/ui/scroll_axis.h"

namespace zindora {
namespace {

constexpr int kHeading = 0;
constexpr int kRow = 1;

/// A heading of 100 units and twenty rows of 50, 10 apart, below a padding of 20.
VirtualList Board(float overscan = 0) {
    VirtualList list({.paddingTop = 20, .paddingBottom = 20, .spacing = 10, .overscan = overscan});
    list.SetEstimatedHeight(kHeading, 100);
    list.SetEstimatedHeight(kRow, 50);
    std::vector<int> kinds(21, kRow);
    kinds[0] = kHeading;
    list.Reset(kinds);
    return list;
}

TEST(VirtualList, FindsTheRowsInViewAmongMixedHeights) {
    const VirtualList list = Board();
    EXPECT_FLOAT_EQ(list.TopOf(1), 130.0f);
    EXPECT_FLOAT_EQ(list.ContentLength(), 20 + 100 + 20 * 50 + 20 * 10 + 20);
    struct Case {
        const char* what;
        float offset;
        float viewport;
        RowRange expected;
    };
    const Case cases[] = {
        {"at the top", 0, 300, {0, 3}},
        {"the top edge in the gap below the heading", 125, 300, {1, 5}},
        {"the top edge on a row's last unit", 179, 300, {1, 6}},
        {"the top edge exactly at a row's end", 180, 300, {2, 6}},
        {"past the end", 5000, 300, {}},
        {"above the start, pulled down", -400, 300, {}},
        {"a viewport taller than the list", -10, 5000, {0, 20}},
    };
    for (const auto& [what, offset, viewport, expected] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(list.VisibleRange(offset, viewport), expected);
    }
    EXPECT_EQ(Board(60).VisibleRange(125, 300), (RowRange{0, 6}));
    EXPECT_TRUE(VirtualList().VisibleRange(0, 300).IsEmpty());
}

TEST(VirtualList, TellsWhichRowsToHideAndShow) {
    VirtualList list = Board();
    RowChanges changes;
    list.Update(0, 300, changes);
    EXPECT_EQ(changes.shown, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(changes.hidden.empty());

    list.Update(125, 300, changes);
    EXPECT_EQ(changes.hidden, (std::vector<int>{0}));
    EXPECT_EQ(changes.shown, (std::vector<int>{4, 5}));

    list.Update(125, 300, changes);
    EXPECT_TRUE(changes.hidden.empty() && changes.shown.empty());

    // A reset rebinds every row in view, even those that stay.
    std::vector<int> kinds(3, kRow);
    list.Reset(kinds);
    list.Update(0, 300, changes);
    EXPECT_EQ(changes.hidden, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(changes.shown, (std::vector<int>{0, 1, 2}));
}

TEST(VirtualList, MeasuredRowsAboveTheViewDoNotMoveIt) {
    VirtualList list = Board();
    RowChanges changes;
    list.Update(300, 300, changes);
    ASSERT_EQ(list.Shown().first, 4);
    // A row above the view turns out 30 taller: the view moves with it.
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(2, 80), 30.0f);
    EXPECT_TRUE(list.IsMeasured(2));
    EXPECT_FALSE(list.IsMeasured(3));
    // Rows in and below the view change nothing above them.
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(5, 90), 0.0f);
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(5, 90), 0.0f);
    EXPECT_FLOAT_EQ(list.TopOf(6), 130 + 5 * 60 + 30 + 40);
    // The estimate for its kind no longer applies to a measured row.
    list.SetEstimatedHeight(kRow, 70);
    EXPECT_FLOAT_EQ(list.HeightOf(2), 80.0f);
    EXPECT_FLOAT_EQ(list.HeightOf(3), 70.0f);
}

TEST(VirtualList, ScrollsToARowAndKeepsItThereWhileMeasuring) {
    VirtualList list = Board();
    EXPECT_FLOAT_EQ(list.ScrollTo(10, 0, 300), list.TopOf(10));
    EXPECT_FLOAT_EQ(list.ScrollTo(10, 40, 300), list.TopOf(10) - 40);
    EXPECT_FLOAT_EQ(list.ScrollTo(0, 0, 300), 20.0f);
    EXPECT_FLOAT_EQ(list.ScrollTo(-5, 0, 300), 20.0f);
    EXPECT_FLOAT_EQ(list.ScrollTo(0, 30, 300), 0.0f);

    // The aimed-at row stays put when rows above it are measured, even in view.
    const float aimed = list.ScrollTo(10, 0, 300);
    RowChanges changes;
    list.Update(aimed, 300, changes);
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(9, 20), -30.0f);
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(10, 200), 0.0f);

    // Aimed at the last row, the list stays at its end as the rows there grow.
    const float end = list.ScrollTo(20, 0, 300);
    EXPECT_FLOAT_EQ(end, list.ContentLength() - 300);
    list.Update(end, 300, changes);
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(20, 150), 100.0f);
    // Once the player takes over, the first row in view is the anchor again.
    list.Unpin();
    list.Update(end + 100, 300, changes);
    EXPECT_FLOAT_EQ(list.SetMeasuredHeight(20, 50), 0.0f);
}

/// A list view's frame as a component runs it: the scroll moves, rows come and go, new rows are
/// measured and the scroll follows their real heights.
struct ListView {
    static constexpr float kViewport = 300.0f;

    explicit ListView(int count) {
        list.SetEstimatedHeight(kRow, 50);
        list.Reset(std::vector<int>(static_cast<std::size_t>(count), kRow));
        scroll.SetLengths(list.ContentLength(), kViewport);
    }

    /// Rows turn out taller than their template: chat lines wrap.
    static float RealHeight(int index) { return 50.0f + static_cast<float>(index % 3) * 20.0f; }

    void Frame() {
        scroll.Step(1.0f / 60.0f);
        list.Update(scroll.Offset(), kViewport, changes);
        for (const int index : changes.shown) scroll.Shift(list.SetMeasuredHeight(index, RealHeight(index)));
        scroll.SetLengths(list.ContentLength(), kViewport);
    }

    void GlideTo(int index, float fromTop, float seconds) {
        scroll.GlideTo(list.ScrollTo(index, fromTop, kViewport), seconds);
    }

    VirtualList list;
    ScrollAxis scroll{ScrollDirection::Vertical};
    RowChanges changes;
};

TEST(VirtualList, AGlideToARowEndsOnItWhateverTheRowsTurnOutToBe) {
    ListView view(40);
    view.Frame();
    view.GlideTo(25, 0, 0.5f);
    for (int frame = 0; frame < 60; ++frame) view.Frame();
    EXPECT_FLOAT_EQ(view.scroll.Offset(), view.list.TopOf(25));
    EXPECT_TRUE(view.list.IsMeasured(25));

    // The chat board opens on its last line, its foot at the view's foot.
    view.GlideTo(39, 0, 1.0f);
    for (int frame = 0; frame < 90; ++frame) view.Frame();
    const float lastFoot = view.list.TopOf(39) + view.list.HeightOf(39);
    EXPECT_FLOAT_EQ(lastFoot - view.scroll.Offset(), ListView::kViewport);
    EXPECT_FLOAT_EQ(view.list.HeightOf(39), ListView::RealHeight(39));
    EXPECT_FALSE(view.scroll.IsMoving());
}

TEST(RowPool, ReusesRowsOnlyForTheirKind) {
    RowPool<std::string> pool;
    pool.Give(kRow, "row a");
    pool.Give(kRow, "row b");
    pool.Give(kHeading, "heading");
    EXPECT_EQ(pool.Take(kRow), "row b");
    EXPECT_EQ(pool.Take(kHeading), "heading");
    EXPECT_EQ(pool.Take(kHeading), std::nullopt);
    EXPECT_EQ(pool.Take(7), std::nullopt);
    EXPECT_EQ(pool.CountOf(kRow), 1u);
    EXPECT_EQ(pool.TakeAll().size(), 1u);
    EXPECT_EQ(pool.CountOf(kRow), 0u);
}

}  // namespace
}  // namespace zindora
