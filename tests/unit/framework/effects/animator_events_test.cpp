/*
 * Checks callbacks hung on animator clips by frame number. SetTarget picks a player, a clip and
 * perhaps a frame; OnStart, OnProcess and OnCompleted then register a callback, which is heard
 * when the clip plays. The records live in the shared A_EventHandler, which outlasts a single
 * test.
 */
#include "framework/effects/animator_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "unit/framework/effects/effects_fixture.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AnimatorEvents : public EffectsTest {
public:
    // The handler is shared and its records hold callbacks that capture this fixture, so they are
    // cleared before the fixture goes.
    ~AnimatorEvents() override { A_EventHandler::Handler().Clear(); }

    AnimatorFrameCallback Hear(std::string what) {
        return {&owner, [this, what](const ClipEvent& event) { heard.push_back(what + ":" + event.text); }};
    }
};

TEST_F(AnimatorEvents, CompletedCallbacksRunOnceEachInTheOrderTheyCame) {
    ClipPlayer& player = MakePlayer();
    const AnimatorFrameCallback first = Hear("first");
    A_EventConfig_A config = A_EventExtend::SetTarget(&player, "A");
    ASSERT_NE(config.OnCompleted(first), nullptr);
    EXPECT_EQ(config.KeyFrame(), 30);
    // The same callback again: it is refused with a log line, and first is later heard once.
    config.OnCompleted(first);
    config.OnCompleted(Hear("second"));
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_THAT(logged.front(), HasSubstr("已经订阅了该事件"));
    EXPECT_NE(player.GetNode().GetComponent<CallbackListener>(), nullptr);

    player.Play("A");
    Run(0.9);
    EXPECT_TRUE(heard.empty());
    Run(0.3);
    EXPECT_THAT(heard, ElementsAre("first:", "second:"));
}

TEST_F(AnimatorEvents, AFrameOfTheClipHearsItsParameters) {
    ClipPlayer& player = MakePlayer();
    A_EventConfig_B config = A_EventExtend::SetTarget(&player, "A", 3);
    ASSERT_NE(config.OnProcess(Hear("third")), nullptr);
    // Parameters given after the registration still reach the callback, which reports the text
    // "coins"; start was given none and reports an empty text.
    config.SetParms("coins", 3, 0.5f);
    A_EventExtend::SetTarget(&player, "A").OnStart(Hear("start"));
    player.Play("A");
    Run(0.2);
    // The inserted events stand where the frames fall, so the third frame is heard at 0.1 s.
    EXPECT_THAT(heard, ElementsAre("start:", "third:coins"));
}

// A missing clip yields a null result. A frame out of range, such as 31 in a clip whose last is
// 30, logs an error and returns non-null, but nothing is stored under that frame.
TEST_F(AnimatorEvents, RefusesWhatIsNotThere) {
    struct Case {
        const char* clip;
        int frame;
        bool registered;
        const char* logged;
    };
    const Case cases[] = {
        {"Missing", 3, false, "不存在名为【Missing】的动画片段"},
        {"A", 31, true, "片段帧数设置错误【31】"},
        {"A", -1, true, "片段帧数设置错误【-1】"},
    };
    ClipPlayer& player = MakePlayer();
    for (const Case& each : cases) {
        logged.clear();
        A_EventConfig_B config = A_EventExtend::SetTarget(&player, each.clip, each.frame);
        EXPECT_EQ(config.OnProcess(Hear("x")) != nullptr, each.registered) << each.clip << each.frame;
        ASSERT_EQ(logged.size(), 1U) << each.clip << each.frame;
        EXPECT_THAT(logged.front(), HasSubstr(each.logged));
        if (config.a_Event != nullptr) {
            EXPECT_FALSE(config.a_Event->frameEventPairs.contains(each.frame));
        }
    }
    EXPECT_EQ(A_EventExtend::SetTarget(nullptr, "A").OnCompleted(Hear("y")), nullptr);
    player.Play("A");
    Run(1.2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatorEvents, RecordsOfAGoneAnimatorAreDropped) {
    ClipPlayer& first = MakePlayer("First");
    A_EventExtend::SetTarget(&first, "A").OnCompleted(Hear("gone"));
    first.GetNode().Destroy();
    // The frame lets the destruction finish; registering on the second player then leaves one
    // record, its own.
    Frame();
    ClipPlayer& second = MakePlayer("Second");
    A_EventExtend::SetTarget(&second, "B").OnCompleted(Hear("kept"));
    EXPECT_EQ(A_EventHandler::Handler().eventContainer().size(), 1U);
    second.Play("B");
    Run(0.7);
    EXPECT_THAT(heard, ElementsAre("kept:"));
}

}  // namespace
}  // namespace zindora::test
