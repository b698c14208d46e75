/*
 * Runs the clip controls on the clips of the shared effects fixture: queueing, start and frame
 * reports, seeking, looping and self-removal. Each test adds a control to the player's node,
 * starts clips, advances time in steps and checks the names heard, the player's state or whether
 * the node is still there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/effects/animation_control.h"
#include "framework/effects/animator_destroy.h"
#include "framework/effects/animator_events.h"
#include "framework/effects/skel_ui_control.h"
#include "unit/framework/effects/effects_fixture.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;

class ClipControls : public EffectsTest {
public:
    ~ClipControls() override { A_EventHandler::Handler().Clear(); }

    Callback<const std::string&> Hear(std::string what) {
        return {&owner, [this, what](const std::string& name) { heard.push_back(what + ":" + name); }};
    }
};

// Finish is told for all three clips, complete for C alone. bDestroy waits for the end of the
// queue, so the node still lives after B.
TEST_F(ClipControls, QueuedClipsPlayInTurnAndOnlyTheLastCompletes) {
    ClipPlayer& player = MakePlayer();
    auto& control = player.GetNode().AddComponent<AnimationControl>();
    const Ref<Node> node = &player.GetNode();
    control.bDestroy = true;
    control.SetEventFinish(Hear("finish"));
    control.SetCompleteOnce(Hear("complete"));
    control.PlayOnce("A", Hear("once")).Add("B").Add("C");
    Run(1.0);
    EXPECT_THAT(heard, ElementsAre("once:A", "finish:A"));
    EXPECT_EQ(control.PlayName(), "B");
    Run(0.5);
    EXPECT_THAT(heard, ElementsAre("once:A", "finish:A", "finish:B"));
    EXPECT_TRUE(node);
    Run(0.3);
    EXPECT_THAT(heard, ElementsAre("once:A", "finish:A", "finish:B", "finish:C", "complete:C"));
    // Complete has been heard by now; this frame gives the node's removal time to take effect.
    Frame();
    EXPECT_FALSE(node);
}

TEST_F(ClipControls, ReportsStartsAndFramesByName) {
    ClipPlayer& player = MakePlayer();
    auto& control = player.GetNode().AddComponent<AnimationControl>();
    control.SetEventStart(Hear("start"));
    control.SetEventFrameOnce(Hear("frame-once"));
    control.SetEventFrame(Hear("frame"));
    control.Rewind("A", Hear("rewound"));
    Run(0.6);
    EXPECT_THAT(heard, ElementsAre("rewound:A", "start:A", "frame-once:Pop", "frame:half"));

    // Jumps to A's last pose and holds it: 0.3 s later the scale is 2 and the speed 0.
    control.StopToFinish("A");
    Run(0.3);
    EXPECT_EQ(player.GetNode().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(player.Speed(), 0.0f);
}

TEST_F(ClipControls, SkeletonPlaysFramesAtThirtyASecond) {
    ClipPlayer& player = MakePlayer();
    auto& skeleton = player.GetNode().AddComponent<SkelUIControl>();
    // Frames become seconds at 30 each, so 15 gives 0.5. SetFrame takes seconds directly, so 0.25
    // stays 0.25, and FrameStart returns to 0 and holds there.
    skeleton.PlayFrame("A", false, 15);
    EXPECT_DOUBLE_EQ(player.Time(), 0.5);
    skeleton.SetFrame(0.25f);
    EXPECT_DOUBLE_EQ(player.Time(), 0.25);
    skeleton.FrameStart();
    Run(0.3);
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
}

TEST_F(ClipControls, SkeletonCompletesEachRoundAndCanRemoveItself) {
    ClipPlayer& player = MakePlayer();
    auto& skeleton = player.GetNode().AddComponent<SkelUIControl>();
    skeleton.SetEventComplete(Hear("each"));
    // Two rounds end within 0.9 s. The callback passed to Play hears the first, the one from
    // SetEventComplete hears both.
    skeleton.Play("Loop", true, Hear("once"));
    Run(0.9);
    EXPECT_EQ(skeleton.PlayName(), "Loop");
    EXPECT_THAT(heard, ElementsAre("once:Loop", "each:Loop", "each:Loop"));

    const Ref<Node> node = &player.GetNode();
    skeleton.bDestroy = true;
    skeleton.Play("B").Add("C", false);
    Run(0.6);
    EXPECT_FALSE(node);
}

// B ends between 0.4 s and 0.7 s, and the node has to last until then.
TEST_F(ClipControls, AnimatorDestroyGoesOnTheClipsLastFrame) {
    ClipPlayer& player = MakePlayer();
    auto& destroy = player.GetNode().AddComponent<AnimatorDestroy>();
    const Ref<Node> node = &player.GetNode();
    Frame();
    destroy.Play("B");
    Run(0.4);
    EXPECT_TRUE(node);
    Run(0.3);
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace zindora::test
