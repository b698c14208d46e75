/*
 * Feeds pointer and wheel events into TouchInput and checks what each frame shows of them. Events
 * wait in the object until BeginFrame takes the next portion, so a tap that starts and ends
 * between two frames is still seen as both. Describe turns the current touches into a short text
 * to compare.
 */
#include "engine/input/touch_input.h"

#include <string>

#include <gtest/gtest.h>

namespace zindora {
namespace {

/// "0B(1,2)" is finger 0 in phase Began at (1, 2); touches are separated by blanks.
std::string Describe(const TouchInput& input) {
    std::string text;
    for (const Touch& touch : input.Touches()) {
        // The letters are indexed by the phase's number, so they must stay in the order of the
        // enum's values.
        static constexpr const char* kPhases = "BMSEC";
        if (!text.empty()) text += ' ';
        text += std::to_string(touch.fingerId) + kPhases[static_cast<int>(touch.phase)] + "(" +
                std::to_string(static_cast<int>(touch.position.x)) + "," +
                std::to_string(static_cast<int>(touch.position.y)) + ")";
    }
    return text;
}

TEST(TouchInput, GivesEachChangeOfAFingerAFrameOfItsOwn) {
    TouchInput input;
    input.PointerDown(0, {10, 20});
    input.PointerMove(0, {15, 20});
    input.PointerUp(0, {16, 21});
    input.PointerDown(0, {50, 50});

    // The move and the release of one frame merge into the release.
    const char* frames[] = {"0B(10,20)", "0E(16,21)", "0B(50,50)", "0S(50,50)"};
    // Four events need three frames: the press, the move merged with the release, and the second
    // press. The fourth frame has nothing new and shows the finger as stationary.
    for (const char* expected : frames) {
        input.BeginFrame();
        EXPECT_EQ(Describe(input), expected);
    }
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST(TouchInput, MovesOfOneFrameMergeAndFingersKeepTheirOrder) {
    TouchInput input;
    input.PointerDown(1, {0, 0});
    input.PointerDown(0, {5, 5});
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "1B(0,0) 0B(5,5)");

    input.PointerMove(1, {3, 0});
    input.PointerMove(1, {7, 4});
    input.PointerMove(7, {1, 1});  // a finger that is not down is not a touch
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "1M(7,4) 0S(5,5)");
    // The delta runs from the position in the previous frame, (0, 0), to the last move, and not
    // from the move to (3, 0) in between.
    EXPECT_EQ(input.Find(1)->delta, Vec2(7, 4));

    input.CancelAll();
    input.BeginFrame();
    // Cancelled touches are shown for one frame at their last position and are gone in the next.
    EXPECT_EQ(Describe(input), "1C(7,4) 0C(5,5)");
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "");
}

TEST(TouchInput, WheelCountsForOneFrame) {
    TouchInput input;
    input.Wheel(1.0f);
    input.Wheel(2.0f);
    input.BeginFrame();
    // Turns made before the same frame add up, and the next frame starts again from zero.
    EXPECT_EQ(input.WheelDelta(), 3.0f);
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), 0.0f);
}

}  // namespace
}  // namespace zindora
