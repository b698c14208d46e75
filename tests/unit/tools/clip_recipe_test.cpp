/*
 * Checks the making of clips from both ends: recipe text is read into settings, toys and a jingle,
 * mistakes are reported with their line, and encoded pictures and sound are played back through
 * the game's player. The reading tests use only text written in place. The playback test makes its
 * own flat pictures and tone, so it needs neither a recipe nor a model.
 */
#include "asset_builder/clip_recipe.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "asset_builder/recipe_text.h"
#include "asset_builder/sound_synth.h"
#include "engine/video/theora_clip.h"

namespace zindora::build {
namespace {

TEST(ClipRecipe, SettingsToysAndTheJingleRead) {
    const ClipRecipe recipe = ReadClipRecipe(
        "# two toys\nsize 64 96\nrate 10\nbackdrop #ff0000 #0000ff\ntoy Elements/duck.model 1.5\n"
        "toy Elements/car.model 0.25\n\njingle\nreverb 0.5 0.2\ntone C5 for 0.1\ntone E5 at 0.2 for 0.1\n");
    EXPECT_EQ(recipe.width, 64);
    EXPECT_EQ(recipe.height, 96);
    EXPECT_EQ(recipe.rate, 10);
    ASSERT_EQ(recipe.shots.size(), 2u);
    EXPECT_EQ(recipe.shots[1].model, "Elements/car.model");
    // A part frame is not dropped: at rate 10 the first toy's 1.5 gives 15 frames, and the
    // second's 0.25 gives 2.5, which counts as 3.
    EXPECT_EQ(recipe.FrameCount(), 15 + 3);
    EXPECT_EQ(recipe.jingle.tones.size(), 2u);
    EXPECT_TRUE(recipe.jingle.reverb);
}

TEST(ClipRecipe, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
    };
    const std::vector<Case> cases = {
        {"size 60 96\nrate 10\nbackdrop #ffffff #000000\ntoy a 1\njingle\ntone C5\n", 1},
        {"size 64 96\nrate 10\nbackdrop #ffffff nocolour\ntoy a 1\njingle\ntone C5\n", 3},
        {"size 64 96\nrate 10\nbackdrop #ffffff #000000\ntoy a 0\njingle\ntone C5\n", 4},
        {"size 64 96\nrate 10\nbackdrop #ffffff #000000\ntoy a 1\n", 4},
        {"size 64 96\nrate 10\nbackdrop #ffffff #000000\ntoy a 1\njingle\ntone C5\ntone nothing\n", 7},
    };
    for (const Case& c : cases) {
        try {
            (void)ReadClipRecipe(c.text);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Line(), c.line) << error.what();
        }
    }
}

// What the builder encodes, the game's player decodes: frame for frame, in colour, with the sound.
TEST(ClipRecipe, AnEncodedClipPlaysBackInTheGamesPlayer) {
    constexpr int kWidth = 32, kHeight = 48;
    const std::vector<std::vector<std::uint8_t>> colours = {{230, 40, 40}, {40, 200, 60}, {50, 80, 220}};
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& colour : colours) {
        std::vector<std::uint8_t> frame;
        for (int i = 0; i < kWidth * kHeight; ++i)
            frame.insert(frame.end(), {colour[0], colour[1], colour[2], 255});
        frames.push_back(std::move(frame));
    }
    // Half a second of sound, as long as the pictures: 3 frames at 6 a second, the 0.5 that
    // Length() must give.
    std::vector<float> samples(kSampleRate / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 2.0f * 3.14159265f * 440.0f / kSampleRate);
    const std::string bytes = EncodeTheora(kWidth, kHeight, 6, frames, samples);
    EXPECT_EQ(EncodeTheora(kWidth, kHeight, 6, frames, samples), bytes) << "the same input, the same file";

    TheoraClip clip(bytes);
    EXPECT_EQ(clip.Width(), kWidth);
    EXPECT_EQ(clip.Height(), kHeight);
    EXPECT_EQ(clip.FrameCount(), 3);
    EXPECT_DOUBLE_EQ(clip.Length(), 0.5);
    std::vector<std::uint8_t> rgba;
    for (const auto& colour : colours) {
        ASSERT_TRUE(clip.NextFrame(rgba));
        // Each frame is one flat colour, so a single pixel stands for it: row 24, column 16, byte
        // (24 * 32 + 16) * 4 = 3136. Theora is lossy, hence the slack of 10 a channel.
        const size_t middle = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
        for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(rgba[middle + c], colour[c], 10);
    }
    EXPECT_FALSE(clip.NextFrame(rgba));
    // 16-bit mono: the finish may trim the tail, but not by half.
    EXPECT_GE(clip.SoundWave().size(), 44u + samples.size());
}

}  // namespace
}  // namespace zindora::build
