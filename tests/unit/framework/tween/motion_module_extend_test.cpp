/*
 * Checks how long a number display counts: nothing for no change, a shortest time for a step of
 * one, more for larger changes, up to a fixed cap.
 */
#include "framework/tween/motion_module_extend.h"

#include <limits>

#include <gtest/gtest.h>

namespace zindora {
namespace {

TEST(CountSeconds, GrowsWithTheChangeAndStaysCapped) {
    EXPECT_EQ(MotionModuleExtend::CountSeconds(5, 5), 0.0f);
    EXPECT_FLOAT_EQ(MotionModuleExtend::CountSeconds(4, 5), MotionModuleExtend::kShortestCount);
    // Up or down alike, and each tenfold change takes longer.
    EXPECT_FLOAT_EQ(MotionModuleExtend::CountSeconds(100, 0), MotionModuleExtend::CountSeconds(0, 100));
    float last = 0.0f;
    for (const int change : {1, 10, 100, 1000}) {
        const float seconds = MotionModuleExtend::CountSeconds(0, change);
        EXPECT_GT(seconds, last) << change;
        last = seconds;
    }
    EXPECT_FLOAT_EQ(MotionModuleExtend::CountSeconds(0, 1'000'000), MotionModuleExtend::kLongestCount);
    // This change is 4,294,967,295, more than an int holds, so the difference must not be formed
    // as an int.
    EXPECT_FLOAT_EQ(
        MotionModuleExtend::CountSeconds(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
        MotionModuleExtend::kLongestCount);
}

}  // namespace
}  // namespace zindora
