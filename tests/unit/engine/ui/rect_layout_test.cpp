/*
 * Checks the arithmetic that turns anchors, pivot, position and size into edges inside a parent,
 * and the setters that work it backwards. Both layout tests measure against kParent, so an anchor
 * fraction converts by hand: x runs from -200 to 200 and y, pointing up, from -100 to 100. The
 * last test turns to the canvas itself, its scale factors and how a reported safe area is fitted
 * into its bounds.
 */
#include "engine/ui/rect_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_area.h"

namespace zindora {
namespace {

// A parent of 400 x 200 with its pivot at the centre.
const Rect kParent{{-200.0f, -100.0f}, {200.0f, 100.0f}};

// Compares edge by edge with a float tolerance, so a failure names the edge that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.min.x, expected.min.x);
    EXPECT_FLOAT_EQ(actual.min.y, expected.min.y);
    EXPECT_FLOAT_EQ(actual.max.x, expected.max.x);
    EXPECT_FLOAT_EQ(actual.max.y, expected.max.y);
}

TEST(RectLayout, ResolvesAnchorsPivotPositionAndSize) {
    struct Case {
        const char* what;
        RectLayout layout;
        Rect expected;
    };
    // A layout lists lower anchor, upper anchor, pivot, position and size beyond the anchor span.
    // In the last case the anchors span x from -100 to 100, so the width is 200 + 20 = 220; the
    // pivot at the right end puts the right edge at 100 and the left at -120.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {{-40, -5}, {60, 45}}},
        {"top-left corner, top-left pivot",
         {{0, 1}, {0, 1}, {0, 1}, {30, -40}, {100, 50}},
         {{-170, 10}, {-70, 60}}},
        {"stretched with insets",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
         {{-190, -80}, {190, 80}}},
        {"stretched across the bottom, pivot at its foot",
         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 60}},
         {{-200, -90}, {200, -30}}},
        {"split anchors and an off-centre pivot",
         {{0.25f, 0.5f}, {0.75f, 0.5f}, {1, 0}, {0, 0}, {20, 40}},
         {{-120, 0}, {100, 40}}},
    };
    for (const auto& [what, layout, expected] : cases) {
        SCOPED_TRACE(what);
        ExpectRect(layout.RectIn(kParent), expected);
        // LocalRect is measured from the pivot, so adding the pivot's place in the parent must
        // give RectIn again.
        const Rect local = layout.LocalRect(kParent);
        const Vec2 pivotPoint = layout.PivotIn(kParent);
        ExpectRect({local.min + pivotPoint, local.max + pivotPoint}, expected);
    }
}

TEST(RectLayout, SettersKeepWhatTheyDoNotChange) {
    const RectLayout start{{0, 0}, {1, 0}, {0, 1}, {15, 25}, {-50, 80}};
    const Rect before = start.RectIn(kParent);

    RectLayout sized = start;
    // The width is stored relative to the 400 wide anchor span, so asking for 300 has to store
    // -100.
    sized.SetSize(kParent, {300, 30});
    EXPECT_EQ(sized.PivotIn(kParent), start.PivotIn(kParent));
    EXPECT_EQ(sized.SizeIn(kParent), Vec2(300, 30));

    RectLayout moved = start;
    moved.SetPivotPosition(kParent, {0, 0});
    EXPECT_EQ(moved.PivotIn(kParent), Vec2(0, 0));
    EXPECT_EQ(moved.SizeIn(kParent), start.SizeIn(kParent));

    RectLayout placed = start;
    placed.Place(kParent, {{-10, -20}, {30, 40}});
    ExpectRect(placed.RectIn(kParent), {{-10, -20}, {30, 40}});
    EXPECT_EQ(placed.anchorMin, start.anchorMin);
    EXPECT_EQ(placed.pivot, start.pivot);

    // Lowering the top edge leaves the bottom edge where it was.
    RectLayout lowered = start;
    // The pivot is on the top edge, so the setter must move the position down 44 as well as take
    // 44 off the height; shrinking alone would raise the bottom edge.
    lowered.SetOffsetMax(lowered.OffsetMax() - Vec2{0, 44});
    const Rect after = lowered.RectIn(kParent);
    EXPECT_FLOAT_EQ(after.max.y, before.max.y - 44);
    EXPECT_FLOAT_EQ(after.min.y, before.min.y);
    EXPECT_FLOAT_EQ(after.min.x, before.min.x);

    RectLayout raised = start;
    raised.SetOffsetMin(raised.OffsetMin() + Vec2{5, 6});
    const Rect raisedRect = raised.RectIn(kParent);
    EXPECT_FLOAT_EQ(raisedRect.min.x, before.min.x + 5);
    EXPECT_FLOAT_EQ(raisedRect.min.y, before.min.y + 6);
    EXPECT_FLOAT_EQ(raisedRect.max.y, before.max.y);
}

TEST(CanvasArea, GivesScaleFactorsAndTheSafeArea) {
    // A long phone whose notch takes the top 60 units.
    const CanvasArea phone({720, 1560}, {{-360, -780}, {360, 720}});
    EXPECT_FLOAT_EQ(phone.TopInset(), 60.0f);
    const UiScaleFactors scale = phone.ScaleFactors();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    // Scale is measured against 720 x 1280, so this phone is stretched in height alone, by about
    // 1.22.
    EXPECT_FLOAT_EQ(scale.y, 1560.0f / 1280.0f);
    EXPECT_FLOAT_EQ(scale.min, 1.0f);
    EXPECT_FLOAT_EQ(scale.max, scale.y);

    // A tablet reports nothing; a safe area larger than the canvas is cut to it.
    const CanvasArea tablet({960, 1280});
    EXPECT_EQ(tablet.SafeArea(), tablet.Bounds());
    EXPECT_FLOAT_EQ(tablet.TopInset(), 0.0f);
    EXPECT_FLOAT_EQ(tablet.ScaleFactors().min, 1.0f);
    EXPECT_FLOAT_EQ(tablet.ScaleFactors().max, 960.0f / 720.0f);
    EXPECT_EQ(CanvasArea({960, 1280}, {{-2000, -2000}, {2000, 600}}).SafeArea(),
              (Rect{{-480, -640}, {480, 600}}));
    // A safe area that misses the canvas altogether has no overlap to keep, and the whole canvas
    // is used instead.
    EXPECT_EQ(CanvasArea({960, 1280}, {{5000, 5000}, {6000, 6000}}).SafeArea(), tablet.Bounds());
}

}  // namespace
}  // namespace zindora
