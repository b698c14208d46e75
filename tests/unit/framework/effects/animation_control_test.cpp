/*
 * Plays half-second clips through AnimationControl, SkelUIControl, AnimatorDestroy and the
 * A_EventExtend callbacks, and checks what they report and when their nodes go. Callbacks add
 * entries to one list, heard, so a single comparison covers order, count and argument. The
 * controls drive the ClipPlayer on the same node, which is given its clips first.
 */
#include "framework/effects/animation_control.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "framework/effects/a_event_extend.h"
#include "framework/effects/skel_ui_control.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// Three clips of half a second; "a" marks its middle frame for whoever listens.
constexpr const char* kBanner = R"({
  "frameRate": 30,
  "clips": {
    "a": {"length": 0.5, "tracks": [{"path": "", "property": "scale", "keys": [
      {"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 1]}]}],
      "events": [{"time": 0.25, "name": "OnEventFrame", "text": "wave"}]},
    "b": {"length": 0.5, "tracks": [{"path": "", "property": "scale", "keys": [
      {"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 1]}]}]},
    "c": {"length": 0.5, "tracks": [{"path": "", "property": "scale", "keys": [
      {"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 1]}]}]}
  }
})";

class AnimationControlTest : public EngineTest {
public:
    AnimationControlTest() { WriteAsset("Animations/Banner.json", kBanner); }

    AnimationControl& Banner() {
        Node& node = GetEngine().Tree().Root().AddChild("Banner");
        node.AddComponent<ClipPlayer>().AddClips("Animations/Banner");
        return node.AddComponent<AnimationControl>();
    }
    // The tag goes in front of whatever name the control passes, so an entry shows which callback
    // ran and with what.
    AnimationControl::NameCallback Hear(const char* what) {
        return Unowned([this, what](const std::string& name) { heard.push_back(std::string(what) + name); });
    }

    std::vector<std::string> heard;
};

// Three clips take 1.5 s of the 2 s run. On the marked frame the once callback gets the node's
// name and the plain one the event's text. At the end of a, its own callback comes before the
// finish callback, and completion is told for c alone.
TEST_F(AnimationControlTest, QueuedClipsPlayInTurnAndOnlyTheLastCompletesAndDestroys) {
    AnimationControl& control = Banner();
    const ObjectId id = control.GetNode().Id();
    control.bDestroy = true;
    control.SetEventFinish(Hear("finish:"));
    control.SetCompleteOnce(Hear("complete:"));
    control.SetEventFrame(Hear("frame:"));
    control.SetEventFrameOnce(Hear("frame once:"));
    control.PlayOnce("a", Hear("a done:")).Add("b").Add("c");
    Run(2.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"frame once:Banner", "frame:wave", "a done:a", "finish:a",
                                               "finish:b", "finish:c", "complete:c"}));
    EXPECT_FALSE(id.IsAlive());
}

// A loop reports a start for each round: c begins at 0, 0.5 and 1.0 s of its 1.2 s run, hence
// three entries. The callback given to Rewind is heard once, ahead of the plain one.
TEST_F(AnimationControlTest, StartsAreHeardOnceByTheOnceCallbackAndAlwaysByThePlainOne) {
    AnimationControl& control = Banner();
    control.SetEventStart(Hear("start:"));
    control.Rewind("b", Hear("rewound:"));
    Run(0.7);
    control.PlayLoop("c");
    Run(1.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewound:b", "start:b", "start:c", "start:c", "start:c"}));
    EXPECT_TRUE(control.GetNode().Id().IsAlive());
}

TEST_F(AnimationControlTest, FrameCallbacksRunOnceEachInOrderAndBadTargetsAreLoggedAndRefused) {
    std::vector<std::string> lines;
    // Keeps just the event system's own lines, so other logging cannot upset the counts. The
    // listener refers to the local list and must be removed before that goes.
    const int listener = Log::Listen([&](LogSeverity, std::string_view line) {
        if (line.find("AnimatorEventSystem") != std::string_view::npos) lines.emplace_back(line);
    });
    ClipPlayer& player = *Banner().GetComponent<ClipPlayer>();
    Object owner;
    const Callback<> first{&owner, [this] { heard.emplace_back("first"); }};
    const Callback<> second{&owner, [this] { heard.emplace_back("second"); }};

    A_EventConfig config = A_EventExtend::SetTarget(player, "a");
    ASSERT_NE(config.OnCompleted(first), nullptr);
    EXPECT_EQ(config.KeyFrame(), 15) << "half a second at 30 frames a second";
    // A refused duplicate still returns something to chain on, so second can be added in the same
    // statement.
    config.OnCompleted(first)->OnCompleted(second);
    EXPECT_EQ(lines.size(), 1U) << "the second subscription of one callback is refused";
    // Frame 16 lies past the last frame, 15. The call logs and second is not added there, yet the
    // result is non-null, whereas the missing clip below gives null.
    EXPECT_NE(A_EventExtend::SetTarget(player, "a", 16).OnProcess(second), nullptr);
    EXPECT_EQ(lines.size(), 2U) << "a frame past the end is an error";
    EXPECT_EQ(A_EventExtend::SetTarget(player, "missing").OnCompleted(first), nullptr);
    EXPECT_EQ(lines.size(), 3U);
    Log::Unlisten(listener);

    player.Play("a");
    Run(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

// Clip b ends at 0.5 s, between the looks at 0.3 s and 0.8 s.
TEST_F(AnimationControlTest, AnAnimatorDestroyGoesAtTheEndOfItsClip) {
    Node& node = GetEngine().Tree().Root().AddChild("Flourish");
    node.AddComponent<ClipPlayer>().AddClips("Animations/Banner");
    auto& destroy = node.AddComponent<AnimatorDestroy>();
    const ObjectId id = node.Id();
    destroy.Play("b");
    Run(0.3);
    EXPECT_TRUE(id.IsAlive());
    Run(0.5);
    EXPECT_FALSE(id.IsAlive());
}

TEST_F(AnimationControlTest, ASkeletonSeeksByThirtiethsAndTellsEachEnd) {
    Node& node = GetEngine().Tree().Root().AddChild("Mascot");
    ClipPlayer& player = node.AddComponent<ClipPlayer>();
    player.AddClips("Animations/Banner");
    auto& skeleton = node.AddComponent<SkelUIControl>();
    // Frame 9 at 30 a second is 0.3 s.
    skeleton.PlayFrame("a", false, 9, 0);
    EXPECT_DOUBLE_EQ(player.Time(), 0.3);
    skeleton.SetEventComplete(Hear("end:"));
    skeleton.Play("b", Hear("once:"));
    Run(0.7);
    EXPECT_EQ(skeleton.PlayName(), "b");
    // Set after b has ended, so the node survives b. Clip c is played as a loop and still removes
    // the node at its first end, which is why end:c is heard once.
    skeleton.bDestroy = true;
    skeleton.Play("c", true, {});
    const ObjectId id = node.Id();
    Run(0.7);
    EXPECT_EQ(heard, (std::vector<std::string>{"once:b", "end:b", "end:c"}));
    EXPECT_FALSE(id.IsAlive());
}

}  // namespace
}  // namespace zindora::test
