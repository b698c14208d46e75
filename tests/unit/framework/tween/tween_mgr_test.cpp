/*
 * Tests the tween helpers by stepping frames of a tenth of a second and reading node state or
 * counted callbacks. It covers the pop animation, number counting, flyers along a curve, retries
 * with a delay, delayed calls bound to a component, and a flight into a panel.
 */
#include "framework/tween/tween_mgr.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "framework/tween/fly_item.h"
#include "framework/tween/motion_module_extend.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class TweenMgrTest : public EngineTest {
public:
    Node& NewNode(const char* name) {
        Node& node = GetEngine().Tree().Root().AddChild(name);
        // The rect gives the node a place in panel coordinates, which the flights read and write.
        node.AddComponent<UiRect>();
        return node;
    }
};

TEST_F(TweenMgrTest, APopOvershootsWobblesAndSettles) {
    Node& node = NewNode("Badge");
    TweenMgr::ScaleMinToMax(node, 0.0f, 1.0f, 0.2f);
    std::vector<float> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        seen.push_back(node.LocalScale().x);
    }
    // The growth of 0.2 s ends after the second frame at a tenth above the target. The scale then
    // swings to 0.95 before it rests at 1.
    EXPECT_NEAR(seen[1], 1.1f, 0.001f);
    EXPECT_NEAR(seen[2], 1.1f, 0.001f);
    EXPECT_NEAR(seen[3], 0.95f, 0.001f);
    EXPECT_NEAR(seen[4], 1.0f, 0.001f);
    EXPECT_EQ(node.LocalScale().z, 1.0f);
}

TEST_F(TweenMgrTest, AWholeNumberCountsThroughEachValueOnce) {
    std::vector<int> values;
    // The second run has more frames than values, so the callback must fire on a change of the
    // whole number and not on every frame.
    TweenMgr::NumberTo(1.0f, 0, 3, [&](int value) { values.push_back(value); });
    Run(1.2);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenMgrTest, FlyersLeaveOneAfterAnotherAndEachCallsBackOnArrival) {
    Node& cell = NewNode("Coin");
    // The cell is a hidden pattern; its copies become active one by one as they set off.
    cell.SetActive(false);
    int arrived = 0;
    const auto flyers = TweenMgr::BezierFlyerH(cell, {0, 0, 0}, {100, 300, 0}, {300, 500, 0}, 5, {-50, 50},
                                               1.0f, 0.12f, Unowned([&] { ++arrived; }));
    ASSERT_EQ(flyers.size(), 5U);
    std::vector<int> shown;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        int count = 0;
        for (const BezierInfo& flyer : flyers) count += flyer.Target->IsActiveSelf() ? 1 : 0;
        shown.push_back(count);
    }
    // Starts lie 0.12 s apart, at 0, 0.12, 0.24, 0.36 and 0.48 s. Frames at 0.1 to 0.5 s therefore
    // see one more flyer each time.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(arrived, 0);
    Run(2.0);
    EXPECT_EQ(arrived, 5);
    // Arrived flyers are destroyed, which empties the references still held in the returned list.
    for (const BezierInfo& flyer : flyers) EXPECT_FALSE(flyer.Target);
}

TEST_F(TweenMgrTest, ARetrySpendsItsBudgetOfAttempts) {
    struct Case {
        int budget;
        int attempts;
    };
    // The budget counts attempts including the first, which runs in any case: a budget of 0 still
    // gives one.
    for (const Case& test : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        int attempts = 0;
        MotionModuleExtend::InvokeUntilSuccess(
            [&](const MotionModuleExtend::Fail& fail) {
                ++attempts;
                fail();
            },
            10.0f, test.budget);
        Run(9.9);
        // The first attempt comes without waiting, and just before 10 s no second one may have
        // run.
        EXPECT_EQ(attempts, 1) << test.budget;
        Run(60);
        EXPECT_EQ(attempts, test.attempts) << test.budget;
    }
}

TEST_F(TweenMgrTest, ARetryWithoutBudgetGoesOnUntilAnAttemptSucceeds) {
    int attempts = 0;
    MotionModuleExtend::InvokeUntilSuccess(
        [&](const MotionModuleExtend::Fail& fail) {
            // Five failures and then a success; 20 seconds would leave room for many more attempts
            // at one per second.
            if (++attempts < 6) fail();
        },
        1.0f, -1);
    Run(20);
    EXPECT_EQ(attempts, 6);
}

TEST_F(TweenMgrTest, ADelayBoundToAComponentEndsWithItsTweens) {
    Node& node = NewNode("Timer");
    auto& owner = node.AddComponent<UiRect>();
    int calls = 0;
    MotionModuleExtend::DelayCall(owner, 1.0f, Unowned([&] { ++calls; }));
    MotionModuleExtend::DelayCall(1.0f, Unowned([&] { ++calls; }));
    // Killing by the component's id ends the bound call and leaves the unbound one, hence a single
    // call.
    Tweens::Get().Kill(owner.Id());
    Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenMgrTest, AFlatFlightDipsThenArrivesHiddenAndFree) {
    Node& parent = NewNode("Bar");
    Node& item = NewNode("Star");
    auto& fly = item.AddComponent<FlyItem>();
    bool arrived = false;
    fly.Fly2D(parent, {0, 0, 0}, {300, 200}, Unowned([&] { arrived = true; }));
    EXPECT_FALSE(fly.isFree);
    Run(0.1);
    // The target lies 200 above the start, yet the flight first drops below -50 before it turns
    // upwards.
    EXPECT_LT(TweenMgr::PanelPosition(item).y, -50.0f);
    Run(0.6);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(fly.isFree);
    EXPECT_FALSE(item.IsActiveSelf());
    EXPECT_EQ(TweenMgr::PanelPosition(item), Vec3(300, 200, 0));
    // The item is moved under the panel it flies to, so its final position is read in that panel.
    EXPECT_EQ(item.Parent(), &parent);
}

}  // namespace
}  // namespace zindora::test
