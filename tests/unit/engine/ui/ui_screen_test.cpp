/*
 * Runs the sample screen through whole frames and checks what comes out: rectangles, tap verdicts,
 * the list of visible nodes, reused list rows, draw calls and allocations. The fixture builds the
 * screen under the main node and lets three frames pass before a test body starts. Changes made in
 * a test mostly need another Frame() before their layout can be checked, while probes answer at
 * once for a node that was switched off.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/layout_components.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "unit/engine/ui/allocation_probe.h"
#include "unit/engine/ui/screen_sample.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora::test {
namespace {

class UiScreen : public UiTest {
protected:
    // The base class is constructed first, so the main node already exists when the screen is
    // built on it.
    UiScreen() : screen(BuildSampleScreen(*_main)) {
        for (int i = 0; i < 3; ++i) Frame();
    }

    static void ExpectNear(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
        EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
        EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
        EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
    }

    // Moves two opposite corners of the node's own rectangle into canvas units, which describes
    // the node fully as long as it is not rotated. The path is relative to the screen and must
    // name a node that has a UiRect, since both lookups are dereferenced.
    [[nodiscard]] Rect CanvasRectOf(const char* path) const {
        Node& node = *screen.Find(path);
        auto& rect = *node.GetComponent<UiRect>();
        const Mat4 toCanvas = _canvas->ToCanvas(node);
        return {UiCanvas::Apply(toCanvas, rect.LocalRect().min),
                UiCanvas::Apply(toCanvas, rect.LocalRect().max)};
    }

    Node& screen;
};

TEST_F(UiScreen, TheTemplateIsLaidOutFromItsAnchorsAndLayouts) {
    // The dialog is 600 x 940, 20 units below the middle; the buttons share its 520-unit bar.
    ExpectNear(CanvasRectOf("Dialog"), {{-300, -490}, {300, 450}});
    // Two buttons of 248 with a gap of 24 fill the bar: 248 + 24 + 248 = 520, so the first runs
    // from -260 to -12 and the second from 12 to 260.
    ExpectNear(CanvasRectOf("Dialog/Buttons/Watch"), {{-260, -436}, {-12, -324}});
    ExpectNear(CanvasRectOf("Dialog/Buttons/Next"), {{12, -436}, {260, -324}});
    // The close button sits over the dialog's corner.
    ExpectNear(CanvasRectOf("Dialog/Close"), {{250, 400}, {330, 480}});
    EXPECT_EQ(_ui.Probe("Canvas/Main/Screen/Dialog/Buttons/Next").verdict, TapVerdict::Tappable);
}

TEST_F(UiScreen, TheTestToolTapsThroughTheRealHitTest) {
    // The cover is centred on the button but narrower: it spans x from 36 to 236, the button from
    // 12 to 260. Lying over the middle is enough to count as covering.
    Node& cover =
        AddImage(*_main, "Cover", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {136, -380}, {200, 200}});
    Frame();
    const TapProbe probe = _ui.Probe("Canvas/Main/Screen/Dialog/Buttons/Next");
    EXPECT_EQ(probe.verdict, TapVerdict::Covered);
    EXPECT_EQ(probe.by, cover.Path());
    // No frame runs between this and the probes below, so they must see the change at once.
    cover.SetActive(false);
    EXPECT_EQ(_ui.Probe("Canvas/Main/Screen/Dialog/Buttons/Next").verdict, TapVerdict::Tappable);
    EXPECT_EQ(_ui.Probe("Canvas/Main/Screen/Nothing").verdict, TapVerdict::Missing);
    EXPECT_EQ(_ui.Probe("Canvas/Main/Cover").verdict, TapVerdict::Hidden);
}

TEST_F(UiScreen, TheTestToolListsWhatIsShownWithItsTexts) {
    // Only the button is switched off, yet its child, the cross, must leave the list too.
    screen.Find("Dialog/Close")->SetActive(false);
    std::vector<UiNodeView> shown;
    _ui.VisibleNodes(shown);
    const auto find = [&](std::string_view path) {
        return std::ranges::find(shown, "Canvas/Main/Screen/" + std::string(path), &UiNodeView::path);
    };
    ASSERT_NE(find("Dialog/Ribbon/Title"), shown.end());
    EXPECT_EQ(find("Dialog/Ribbon/Title")->text, "Level clear!");
    EXPECT_EQ(find("Dialog/Buttons/Next")->rect, CanvasRectOf("Dialog/Buttons/Next"));
    EXPECT_EQ(find("Dialog/Close"), shown.end());
    EXPECT_EQ(find("Dialog/Close/Cross"), shown.end());
    // Both iterators point into the same vector, so the smaller one is the node listed earlier.
    EXPECT_LT(find("Background"), find("Dialog/Buttons/Next/Label")) << "in drawing order";
}

TEST_F(UiScreen, TheListMakesOnlyTheRowsInViewAndReusesThem) {
    auto& list = *screen.Find("Dialog/List")->GetComponent<ListView>();
    const int madeAtFirst = list.MadeCount();
    EXPECT_GT(madeAtFirst, 4);
    EXPECT_LT(madeAtFirst, 14) << "a 440-unit viewport shows about six rows";
    ASSERT_NE(list.RowAt(1), nullptr);
    EXPECT_STREQ(SampleRowText(*list.RowAt(1)), "Row 1");

    list.ScrollTo(150);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_NE(list.RowAt(150), nullptr);
    EXPECT_STREQ(SampleRowText(*list.RowAt(150)), "Row 150");
    EXPECT_EQ(list.RowAt(1), nullptr);
    // The jump leaves the first rows far behind; making a fresh set for the new place would exceed
    // this allowance of two.
    EXPECT_LE(list.MadeCount(), madeAtFirst + 2) << "rows that left the view were reused";

    // The row stands at the viewport's top.
    const Rect view = CanvasRectOf("Dialog/List");
    const Node& row = *list.RowAt(150);
    // The y axis points up, so the rectangle's max corner is its top.
    const Vec2 top = UiCanvas::Apply(_canvas->ToCanvas(row), row.GetComponent<UiRect>()->LocalRect().max);
    EXPECT_NEAR(top.y, view.max.y, 0.5f);
}

TEST_F(UiScreen, AListGivenFewerRowsThanItShowsKeepsTheRowsLeftAndReusesTheOthers) {
    auto& list = *screen.Find("Dialog/List")->GetComponent<ListView>();
    const int made = list.MadeCount();
    // A tab with two rows after one that filled the view; then the first kind alone, in their places.
    const std::vector<int> two{1, 0};
    // The vector holds one kind per row: row 0 is of kind 1 and row 1 of kind 0.
    list.SetRows(two);
    Frame();
    ASSERT_NE(list.RowAt(1), nullptr);
    EXPECT_STREQ(SampleRowText(*list.RowAt(1)), "Row 1");
    EXPECT_EQ(list.RowAt(2), nullptr);
    // Eight rows of kind 0: row 0 changes its kind, row 1 keeps it, and the other six are new to
    // the list.
    const std::vector<int> rows(8, 0);
    list.SetRows(rows);
    Frame();
    ASSERT_NE(list.RowAt(7), nullptr);
    EXPECT_STREQ(SampleRowText(*list.RowAt(7)), "Row 7");
    EXPECT_LE(list.MadeCount(), made + 2) << "the rows of the longer list were reused";
}

TEST_F(UiScreen, AScreenOfInterfaceTakesAFewDrawCalls) {
    std::size_t calls = 0;
    // A batch counts as one draw call.
    for (const auto& layer : _ui.Collect()) calls += layer->list.Batches().size();
    EXPECT_LE(calls, 12u) << "a screen may take 30; rows share their calls";

    // Nothing changed: a frame and its lists again, and not one allocation.
    std::size_t allocations = 0;
    std::size_t callsAgain = 0;
    {
        // A control: a lookup that must allocate shows that the probe is counting. Without it, the
        // zero expected below could just mean a deaf probe.
        const AllocationProbe probe;
        (void)_ui.Fonts().Find("_Fonts/Missing");
        ASSERT_GT(probe.Count(), 0u) << "the probe hears allocations";
    }
    {
        const AllocationProbe probe;
        Frame();
        for (const auto& layer : _ui.Collect()) callsAgain += layer->list.Batches().size();
        // Read while the probe is alive and before the expectations, so that only the frame and
        // its lists are counted.
        allocations = probe.Count();
    }
    EXPECT_EQ(callsAgain, calls);
    EXPECT_EQ(allocations, 0u);
}

TEST_F(UiScreen, ALateCentredGridLaysOutOnceTheFrameAfterItemsWereAdded) {
    // At 320 wide, three items of 100 fit in a row and a fourth does not. Five items make rows 300
    // and 200 wide, which start at -150 and -100, and two rows of 100 give the height of 200 that
    // replaces the 0 given here.
    Node& gridNode = AddRect(*_main, "Grid", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {320, 0}});
    auto& grid = gridNode.AddComponent<CenteredGrid>();
    int layouts = 0;
    // The count starts before the first frame, so the single layout expected below covers the
    // empty grid's frame as well as the five additions.
    grid.onLaidOut = {&grid, [&layouts] { ++layouts; }};
    Frame();
    std::vector<Node*> items;
    items.reserve(5);
    for (int i = 0; i < 5; ++i) {
        Node& item = AddRect(*_main, "Item", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}});
        grid.AddItem(item);
        items.push_back(&item);
    }
    EXPECT_TRUE(grid.IsPending());
    Frame();
    EXPECT_EQ(layouts, 1);
    // Rows of three and two, each centred: spacing 0, so x starts at -150 and -100.
    EXPECT_EQ(items[0]->GetComponent<UiRect>()->AnchoredPosition().x, -150.0f);
    EXPECT_EQ(items[3]->GetComponent<UiRect>()->AnchoredPosition().x, -100.0f);
    EXPECT_EQ(gridNode.GetComponent<UiRect>()->Size().y, 200.0f);
}

}  // namespace
}  // namespace zindora::test
