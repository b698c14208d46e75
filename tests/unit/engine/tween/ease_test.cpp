/*
 * Checks eight easing curves at their start, end and middle, and the in-out quad at its quarters
 * too.
 */
#include "engine/tween/ease.h"

#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

TEST(Ease, KeepsItsEndsAndPassesItsMidpoint) {
    struct Case {
        Ease ease;
        double middle;
    };
    const std::vector<Case> cases{
        {Ease::Linear, 0.5},        {Ease::InQuad, 0.25},       {Ease::OutQuad, 0.75},
        {Ease::InOutQuad, 0.5},     {Ease::InCubic, 0.125},     {Ease::OutCirc, 0.8660254},
        {Ease::InBack, -0.0876975}, {Ease::OutBack, 1.0876975},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(Eased(test.ease, 0.0), 0.0, 1e-12) << static_cast<int>(test.ease);
        EXPECT_NEAR(Eased(test.ease, 1.0), 1.0, 1e-12) << static_cast<int>(test.ease);
        EXPECT_NEAR(Eased(test.ease, 0.5), test.middle, 1e-6) << static_cast<int>(test.ease);
    }
    // Each half is a squeezed quad: 2 * 0.25² = 0.125 on the way in, and 1 - 2 * 0.25² = 0.875 on
    // the way out.
    EXPECT_DOUBLE_EQ(Eased(Ease::InOutQuad, 0.25), 0.125);
    EXPECT_DOUBLE_EQ(Eased(Ease::InOutQuad, 0.75), 0.875);
}

}  // namespace
}  // namespace zindora
