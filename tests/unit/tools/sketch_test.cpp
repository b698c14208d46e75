#include <gtest/gtest.h>

#include "asset_builder/model_pictures.h"
#include "engine/platform/offscreen_context.h"

namespace zindora::build {
namespace {

// Drawn with GL, so the suite is one of the renderer's.
TEST(RendererSketch, AToyFillsItsSquareOnAClearBackgroundTheSameEveryTime) {
    const OffscreenContext context;
    constexpr int kSide = 64;
    const Model ball = BuildModel("show turn 0 0 0\nellipsoid 0.4 #ff2020");
    const std::vector<std::uint8_t> first = pictures::DrawSketch(ball, kSide);
    ASSERT_EQ(first.size(), static_cast<size_t>(kSide * kSide * 4));
    const auto at = [](int x, int y) {
        return (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4;
    };
    const auto alpha = [&](int x, int y) { return first[at(x, y) + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(kSide - 1, kSide - 1), 0);
    EXPECT_EQ(alpha(kSide / 2, kSide / 2), 255);
    EXPECT_EQ(alpha(kSide / 2, 5), 255) << "the ball reaches nearly to the edge";
    // A rim pixel keeps the toy's colour rather than darkening towards the clear black.
    for (int x = 0; x < kSide / 2; ++x) {
        const size_t pixel = at(x, kSide / 2);
        if (first[pixel + 3] > 0 && first[pixel + 3] < 255) {
            EXPECT_GT(first[pixel], 150) << "at " << x;
            break;
        }
    }
    EXPECT_EQ(pictures::DrawSketch(ball, kSide), first);
}

}  // namespace
}  // namespace zindora::build
