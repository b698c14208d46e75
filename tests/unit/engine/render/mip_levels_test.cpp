/*
 * Checks the chain of ever smaller pictures that MipLevels makes from RGBA bytes. The first level
 * is the picture itself, and each next one halves both sides, rounding down but not below one
 * pixel. Colour is averaged as light, so it leaves sRGB and comes back, while alpha is averaged as
 * plain numbers.
 */
#include "engine/render/mip_levels.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace zindora::test {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Lays the pixels end to end as four bytes each, row after row, the layout MipLevels takes and
// gives back.
std::vector<std::uint8_t> Pixels(const std::vector<Pixel>& pixels) {
    std::vector<std::uint8_t> bytes;
    for (const Pixel& pixel : pixels) bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    return bytes;
}

// Each picture is small enough to shrink to a single pixel in one step, so one expected colour
// settles the case. Alphas of 0 and 255 average to 127.5, which rounds to 128. The single-colour
// case shows that going to linear light and back does not shift a byte.
TEST(MipLevels, HalveColourInLinearLightAndAlphaAsItIs) {
    struct Case {
        const char* what;
        int width;
        int height;
        std::vector<Pixel> pixels;
        Pixel expected;
    };
    const std::vector<Case> cases{
        // Half the light of white is not 128 but 188 in sRGB.
        {"black and white",
         2,
         2,
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}},
         {188, 188, 188, 255}},
        {"one colour stays",
         2,
         2,
         {{90, 20, 200, 64}, {90, 20, 200, 64}, {90, 20, 200, 64}, {90, 20, 200, 64}},
         {90, 20, 200, 64}},
        {"alpha is averaged straight",
         2,
         2,
         {{0, 0, 0, 0}, {0, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 255}},
         {0, 0, 0, 128}},
        {"a row of two", 2, 1, {{255, 0, 0, 255}, {0, 0, 0, 255}}, {188, 0, 0, 255}},
        {"a column of two", 1, 2, {{0, 0, 255, 255}, {0, 0, 0, 255}}, {0, 0, 188, 255}},
        // An odd side loses its last pixel, as the level is half the size rounded down.
        {"three wide",
         3,
         1,
         {{255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},
         {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        const std::vector<MipLevel> levels = MipLevels(c.width, c.height, Pixels(c.pixels));
        // Must stop here on a wrong count, as the next lines read the second level.
        ASSERT_EQ(levels.size(), 2U) << c.what;
        EXPECT_EQ(levels[1].width, 1) << c.what;
        EXPECT_EQ(levels[1].height, 1) << c.what;
        EXPECT_EQ(levels[1].pixels, Pixels({c.expected})) << c.what;
    }
}

// Once a side reaches 1 it stays there while the other goes on halving: 5 gives 2, 1, 1, 1 beside
// 16, 8, 4, 2, 1. A picture of one value throughout must keep it to the last level.
TEST(MipLevels, GoDownToOnePixelWhateverTheShape) {
    const std::vector<MipLevel> levels = MipLevels(16, 5, std::vector<std::uint8_t>(16 * 5 * 4, 7));
    std::vector<std::pair<int, int>> sizes;
    for (const MipLevel& level : levels) {
        sizes.emplace_back(level.width, level.height);
        EXPECT_EQ(level.pixels.size(), static_cast<size_t>(level.width) * level.height * 4);
    }
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{16, 5}, {8, 2}, {4, 1}, {2, 1}, {1, 1}}));
    EXPECT_EQ(levels.back().pixels, std::vector<std::uint8_t>(4, 7));
    // A picture of 2 x 2 needs 16 bytes, so 3 are refused.
    EXPECT_THROW(static_cast<void>(MipLevels(2, 2, std::vector<std::uint8_t>(3))), std::exception);
}

}  // namespace
}  // namespace zindora::test
