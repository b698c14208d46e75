/*
 * Checks how animation clips are read from JSON and sampled at a given time. Small documents go
 * through ClipSet::Parse for the interpolation and error cases, while the chest fixture goes
 * through ClipSet::Load, which needs a live Assets object naming the folder first. The parsed
 * tracks are then handed to Sample with a time and an optional skin, and the answer is read from
 * number or name, depending on the track.
 */
#include "engine/animation/clip.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace zindora::test {
namespace {

using ::testing::HasSubstr;

/// A clip with one fill track of keys 0, 10 and 20 at 0, 1 and 2 seconds, each leaving its key as
/// `key` says.
ClipSet FillClip(const std::string& key) {
    // Doubled braces are fmt's escape for literal JSON braces, so {0} is the sole placeholder,
    // filled twice with the same text. The last key gets no interpolation because no key follows
    // it to blend towards.
    return ClipSet::Parse(fmt::format(R"({{"clips": {{"fill": {{"tracks": [{{"property": "fill", "keys": [
                              {{"time": 0, "value": 0, {0}}},
                              {{"time": 1, "value": 10, {0}}},
                              {{"time": 2, "value": 20}}]}}]}}}}}})",
                                      key),
                          "Test");
}

TEST(Clip, SamplesEachInterpolationAtItsTimes) {
    struct Case {
        std::string key;
        double time;
        float expected;
    };
    // Times outside the keys hold the nearest end: linear gives 20 at 3.0 and 0 at -1.0. Easing
    // bends the fraction within one segment: InQuad at 1.5 is 10 + 10 * 0.5² = 12.5. Cubic is a
    // Hermite curve: at 0.5 the values alone give 5, and the arriving slope of 10 adds 10 * (0.125
    // - 0.25) = -1.25, hence 3.75. With "in" and "out" at 0 that slope term vanishes and 5
    // remains.
    const std::vector<Case> cases{
        {R"("interpolation": "step")", 0.0, 0.0f},
        {R"("interpolation": "step")", 0.99, 0.0f},
        {R"("interpolation": "step")", 1.0, 10.0f},
        {R"("interpolation": "step")", 1.5, 10.0f},
        {R"("interpolation": "linear")", 0.25, 2.5f},
        {R"("interpolation": "linear")", 1.5, 15.0f},
        {R"("interpolation": "linear")", 3.0, 20.0f},
        {R"("interpolation": "linear")", -1.0, 0.0f},
        {R"("interpolation": "eased", "ease": "OutQuad")", 0.5, 7.5f},
        {R"("interpolation": "eased", "ease": "OutQuad")", 0.25, 4.375f},
        {R"("interpolation": "eased", "ease": "InQuad")", 1.5, 12.5f},
        // The middle key's slope runs from its neighbours (10 a second); the ends rest.
        {R"("interpolation": "cubic")", 0.5, 3.75f},
        {R"("interpolation": "cubic")", 0.25, 1.09375f},
        {R"("interpolation": "cubic")", 1.0, 10.0f},
        {R"("interpolation": "cubic", "in": 0, "out": 0)", 0.25, 1.5625f},
        {R"("interpolation": "cubic", "in": 0, "out": 0)", 0.5, 5.0f},
    };
    for (const Case& each : cases) {
        const ClipSet set = FillClip(each.key);
        const Clip& clip = *set.FindClip("fill");
        // No skin is needed for a plain number track, so null is passed. The tolerance absorbs
        // float rounding.
        EXPECT_NEAR(Sample(clip.tracks[0], each.time, nullptr).number.x, each.expected, 1e-4)
            << each.key << " at " << each.time;
    }
}

TEST(Clip, ReadsTheChestFixture) {
    const Assets assets({"tests/fixtures/animation"});
    const auto set = ClipSet::Load("Animations/Chest");
    // A second load of the same name must compare equal to the first while that one is still held.
    EXPECT_EQ(ClipSet::Load("Animations/Chest"), set);

    const Clip& closeIdle = *set->FindClip("close-idle");
    EXPECT_DOUBLE_EQ(closeIdle.length, 0.5);
    // Frames are counted at 30 a second: 0.5 seconds ends on frame 15, and "open" with last frame
    // 30 runs for one second.
    EXPECT_EQ(closeIdle.LastFrame(), 15);
    EXPECT_TRUE(closeIdle.loop);
    EXPECT_FALSE(set->FindClip("open")->loop);
    EXPECT_EQ(set->FindClip("open")->LastFrame(), 30);

    const Clip& open = *set->FindClip("open");
    // An assertion rather than an expectation, because indexing events below would be undefined on
    // an empty list.
    ASSERT_EQ(open.events.size(), 2u);
    EXPECT_DOUBLE_EQ(open.events[0].time, 0.5);
    EXPECT_EQ(open.events[0].text, "coins");
    EXPECT_EQ(open.events[0].intValue, 3);
    EXPECT_FLOAT_EQ(open.events[0].floatValue, 0.5f);

    const Track& sprite = open.tracks[0];
    const Skin* red = set->FindSkin("Red");
    // The sprite key changes at 0.5 seconds and takes effect at exactly that time. With a skin the
    // key's name is replaced by the skin's sprite; without one the raw name "lid_open" comes back.
    EXPECT_EQ(Sample(sprite, 0.4, red).name, "Chests/red_lid");
    EXPECT_EQ(Sample(sprite, 0.5, red).name, "Chests/red_lid_open");
    EXPECT_EQ(Sample(sprite, 0.5, nullptr).name, "lid_open");
    const Vec4 glow = Sample(open.tracks[3], 0.5, set->FindSkin("Green")).number;
    EXPECT_EQ(glow, Vec4(0, 0.5f, 0, 0.5f));
}

TEST(Clip, ErrorsNameTheFileAndThePlace) {
    struct Case {
        std::string json;
        std::string message;
    };
    // Messages are fragments, matched anywhere in the error text. Tracks are counted from 1, so
    // the first is "track 1", and the name "Bad" is reported as "Bad.json". For the cut-off JSON
    // just the file prefix is checked, leaving the parser's own wording free to change.
    const std::vector<Case> cases{
        {R"({"clips": {"a": {"tracks": [{"property": "wobble", "keys": [{"value": 1}]}]}}})",
         R"(Bad.json, clip a, track 1: no component lets clips animate "wobble")"},
        {R"({"clips": {"a": {"tracks": [{"property": "fill", "keys": [{"time": 1, "value": 1},
                                                                      {"time": 0.5, "value": 2}]}]}}})",
         "Bad.json, clip a, track 1: keys must go forward in time"},
        {R"({"clips": {"a": {"tracks": [{"property": "position", "keys": [{"value": [1, 2]}]}]}}})",
         "is not 3 numbers"},
        {R"({"clips": {"a": {"length": 0.5, "events": [{"time": 1, "name": "Late"}]}}})",
         "Bad.json, clip a: a key or an event lies beyond the clip's length"},
        {R"({"skins": {"Red": {"colors": {"glow": "red"}}}})", "Bad.json, skin Red: \"red\" is not a colour"},
        {R"({"clips": {"a": {"tracks": [{"property": "fill", "keys": [{"value": 1, "interpolation": "bouncy"}]}]}}})",
         R"(no interpolation is called "bouncy")"},
        {R"({"clips": )", "Bad.json: "},
        {R"({"clips": {"a": {"tracks": [{"property": "fill", "keys": []}]}}})", "a track needs a key"},
    };
    for (const Case& each : cases) {
        try {
            (void)ClipSet::Parse(each.json, "Bad");
            // Reached when Parse accepts bad input; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << each.json;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.message));
        }
    }
    const Assets assets({"tests/fixtures/animation"});
    EXPECT_THROW((void)ClipSet::Load("Animations/Missing"), Error);
    // Joined to the asset folder, this path leads back to the chest fixture that loads above, so
    // the error has to come from the form of the name and not from an absent file.
    EXPECT_THROW((void)ClipSet::Load("../animation/Animations/Chest"), Error);
}

}  // namespace
}  // namespace zindora::test
