#include "engine/ui/scroll_axis.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

ScrollAxis List(const ScrollSettings& settings = {}) {
    ScrollAxis axis(ScrollDirection::Vertical, settings);
    axis.SetLengths(2000, 500);
    return axis;
}

/// Drags from y = 0 by `distance` over `frames` frames, one move a frame, then lifts.
void Fling(ScrollAxis& axis, float distance, int frames) {
    axis.BeginDrag(0);
    for (int frame = 1; frame <= frames; ++frame) {
        axis.Drag(distance * static_cast<float>(frame) / static_cast<float>(frames));
        axis.Step(kFrame);
    }
    axis.EndDrag();
}

/// Steps until the content rests, for at most ten seconds of frames.
int Settle(ScrollAxis& axis) {
    int frames = 0;
    while (axis.IsMoving() && frames < 600) {
        axis.Step(kFrame);
        ++frames;
    }
    return frames;
}

TEST(ScrollAxis, AFlingGlidesOnAndComesToRest) {
    ScrollAxis axis = List();
    axis.SetOffset(300);
    Fling(axis, 200, 10);  // 200 units in a sixth of a second
    EXPECT_FLOAT_EQ(axis.Offset(), 500.0f);
    EXPECT_GT(axis.Velocity(), 600.0f);

    const int frames = Settle(axis);
    EXPECT_LT(frames, 600);
    EXPECT_EQ(axis.Velocity(), 0.0f);
    EXPECT_GT(axis.Offset(), 700.0f);
    EXPECT_LE(axis.Offset(), axis.MaxOffset());

    // Without inertia the content stops where the finger left it.
    ScrollAxis still = List({.inertia = false});
    Fling(still, 200, 10);
    EXPECT_EQ(Settle(still), 0);
    EXPECT_FLOAT_EQ(still.Offset(), 200.0f);
}

TEST(ScrollAxis, PulledPastAnEndItStretchesAndSpringsBack) {
    struct Case {
        const char* what;
        float from;
        float drag;
        float end;
    };
    const Case cases[] = {
        {"above the top", 0, -300, 0},
        {"below the bottom", 1500, 300, 1500},
        {"flung hard past the bottom", 1400, 600, 1500},
    };
    for (const auto& [what, from, drag, end] : cases) {
        SCOPED_TRACE(what);
        ScrollAxis axis = List();
        axis.SetOffset(from);
        Fling(axis, drag, 12);
        // The content lags behind the finger once past the end.
        EXPECT_NE(axis.Overshoot(), 0.0f);
        EXPECT_LT(std::abs(axis.Overshoot()), std::abs(drag));
        Settle(axis);
        EXPECT_FLOAT_EQ(axis.Offset(), end);
        EXPECT_EQ(axis.Velocity(), 0.0f);
    }

    ScrollAxis clamped = List({.bounds = ScrollBounds::Clamped});
    Fling(clamped, -300, 12);
    EXPECT_EQ(clamped.Offset(), 0.0f);
    clamped.SetOffset(1400);
    Fling(clamped, 600, 6);
    Settle(clamped);
    EXPECT_EQ(clamped.Offset(), 1500.0f);
}

TEST(ScrollAxis, FollowsTheFingerTheRightWay) {
    ScrollAxis column = List();
    column.BeginDrag(100);
    column.Drag(150);  // pushed up: what lies below comes into view
    EXPECT_FLOAT_EQ(column.Offset(), 50.0f);
    EXPECT_FLOAT_EQ(column.Normalized(), 1.0f - 50.0f / 1500.0f);

    ScrollAxis row(ScrollDirection::Horizontal);
    row.SetLengths(1000, 400);
    row.BeginDrag(100);
    row.Drag(40);  // pushed left: what lies to the right comes into view
    EXPECT_FLOAT_EQ(row.Offset(), 60.0f);
    EXPECT_FLOAT_EQ(row.Normalized(), 0.1f);
}

TEST(ScrollAxis, WheelNormalisedPositionAndGlides) {
    ScrollAxis axis = List({.wheelStep = 40});
    axis.Wheel(-3);
    EXPECT_FLOAT_EQ(axis.Offset(), 120.0f);
    axis.Wheel(10);
    EXPECT_FLOAT_EQ(axis.Offset(), 0.0f);
    EXPECT_FLOAT_EQ(axis.Normalized(), 1.0f);
    axis.SetNormalized(0.0f);
    EXPECT_FLOAT_EQ(axis.Offset(), 1500.0f);

    // Content shorter than its viewport has nowhere to go and rests at its start.
    ScrollAxis shortList(ScrollDirection::Vertical);
    shortList.SetLengths(300, 500);
    shortList.SetNormalized(0.0f);
    EXPECT_EQ(shortList.Offset(), 0.0f);
    EXPECT_EQ(shortList.Normalized(), 1.0f);

    axis.GlideTo(300, 0.2f);
    for (int frame = 0; frame < 6; ++frame) axis.Step(kFrame);
    EXPECT_LT(axis.Offset(), 1500.0f - 600.0f);  // past half the way at half the time: it eases out
    for (int frame = 0; frame < 6; ++frame) axis.Step(kFrame);
    EXPECT_FLOAT_EQ(axis.Offset(), 300.0f);
    EXPECT_FALSE(axis.IsMoving());

    axis.GlideTo(5000, 0.0f);
    EXPECT_FLOAT_EQ(axis.Offset(), 1500.0f);
    axis.GlideTo(0, 1.0f);
    axis.Step(kFrame);
    axis.BeginDrag(0);  // the finger takes over
    axis.Step(kFrame);
    const float held = axis.Offset();
    axis.Step(kFrame);
    EXPECT_EQ(axis.Offset(), held);
}

TEST(ScrollAxis, AShiftMovesTheContentWithoutStoppingIt) {
    ScrollAxis gliding = List();
    gliding.GlideTo(1000, 0.5f);
    gliding.Step(kFrame);
    gliding.Shift(30);
    for (int frame = 0; frame < 40; ++frame) gliding.Step(kFrame);
    EXPECT_FLOAT_EQ(gliding.Offset(), 1030.0f);

    // Under a finger, the content keeps its place relative to the finger.
    ScrollAxis dragged = List();
    dragged.SetOffset(200);
    dragged.BeginDrag(0);
    dragged.Shift(-50);
    dragged.Drag(20);
    EXPECT_FLOAT_EQ(dragged.Offset(), 170.0f);
}

TEST(ScrollAxis, ContentThatShrinksUnderTheViewSpringsBack) {
    ScrollAxis axis = List();
    axis.SetOffset(1500);
    axis.SetLengths(1000, 500);
    EXPECT_FLOAT_EQ(axis.Overshoot(), 1000.0f);
    Settle(axis);
    EXPECT_FLOAT_EQ(axis.Offset(), 500.0f);
}

}  // namespace
}  // namespace zindora
