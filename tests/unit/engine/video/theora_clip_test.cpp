#include "engine/video/theora_clip.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace zindora {
namespace {

// The house video that ships with the game, as the build draws it: three toys for 1.5 s each at 12
// frames a second, 240 x 320, on a backdrop that runs from yellow at the top to orange at the bottom.
TEST(TheoraClip, TheShippedVideoDecodesEveryFrameWithItsSound) {
    const auto bytes = ReadFile(std::string(ZINDORA_BUILT_ASSETS) + "/AdvertisingCustom/Video/ToyParade.ogv");
    ASSERT_TRUE(bytes) << "the build makes the video";
    TheoraClip clip(*bytes);
    EXPECT_EQ(clip.Width(), 240);
    EXPECT_EQ(clip.Height(), 320);
    EXPECT_DOUBLE_EQ(clip.FrameRate(), 12.0);
    ASSERT_EQ(clip.FrameCount(), 54);
    EXPECT_DOUBLE_EQ(clip.Length(), 4.5);

    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> first;
    int decoded = 0;
    while (clip.NextFrame(rgba)) {
        ASSERT_EQ(rgba.size(), 240u * 320u * 4u);
        if (decoded == 0) first = rgba;
        ++decoded;
    }
    EXPECT_EQ(decoded, 54);
    EXPECT_EQ(clip.FramesDecoded(), 54);
    EXPECT_FALSE(clip.NextFrame(rgba)) << "the last frame stays the last";

    const auto pixel = [&](int x, int y, int c) { return static_cast<int>(first[(y * 240 + x) * 4 + c]); };
    // The backdrop's top corner is the yellow #ffe27a, give or take the codec.
    EXPECT_NEAR(pixel(2, 2, 0), 0xff, 12);
    EXPECT_NEAR(pixel(2, 2, 1), 0xe2, 12);
    EXPECT_NEAR(pixel(2, 2, 2), 0x7a, 12);
    EXPECT_EQ(pixel(2, 2, 3), 255);
    // The bottom is orange, the toy in the middle is neither.
    EXPECT_LT(pixel(2, 317, 1), pixel(2, 2, 1) - 40);
    EXPECT_GT(
        std::abs(pixel(120, 150, 2) - pixel(2, 150, 2)) + std::abs(pixel(120, 150, 1) - pixel(2, 150, 1)),
        40);

    // The jingle comes out as a WAV file of 16-bit samples, at least as long as the picture.
    const std::string& wave = clip.SoundWave();
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(wave.substr(8, 4), "WAVE");
    EXPECT_GE(static_cast<double>(wave.size() - 44) / 2.0 / 44100.0, 4.0);
}

TEST(TheoraClip, BytesThatAreNoVideoAreRefused) {
    EXPECT_THROW(TheoraClip{""}, Error);
    EXPECT_THROW(TheoraClip{"OggS but not really a page"}, Error);
    const auto sound = ReadFile("tests/unit/engine/audio/tone.ogg");
    ASSERT_TRUE(sound);
    EXPECT_THROW(TheoraClip{*sound}, Error) << "a sound alone has no picture";
}

}  // namespace
}  // namespace zindora
