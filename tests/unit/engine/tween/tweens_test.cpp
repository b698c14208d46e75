/*
 * Drives single tweens through their whole life on made-up frames: start, delay, easing, loops,
 * completion and kill. A test makes a tween on the fixture's system, chains its settings, steps
 * time by hand and compares the value its setter wrote with the eased value for that moment. The
 * second half is about control: who can pause or end a tween, what its callbacks may do to it
 * while it is being updated, and what happens when its owner goes or its setter throws.
 */
#include "engine/tween/tweens.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "unit/engine/tween/tween_fixture.h"

namespace zindora {
namespace {

TEST_F(TweenTest, EasesOutQuadByDefaultFromWhereTheValueIsAfterTheDelay) {
    // The start value is read when the delay is over, not when the tween is made. At 1.0 s the
    // tween is 0.5 s in, and the quad out has covered 0.75 of the way from 4 to 10, which gives
    // 8.5.
    tweens.To(owner.Id(), Get(), Set(), 10.0f, 1.0f).SetDelay(0.5f);
    Step(0.1f, 4);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // moved by something else before the tween starts
    Step(0.1f, 6);
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.75f, 1e-4);
    Step(0.1f, 5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ColoursAndSizesGoHalfWayAtHalfTime) {
    Color tint = kWhite;
    Vec2 size{100, 50};
    tweens
        .To(
            owner.Id(), [&] { return tint; }, [&](Color now) { tint = now; }, kClear, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To(
            owner.Id(), [&] { return size; }, [&](Vec2 now) { size = now; }, Vec2(200, 0), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Each component keeps its own direction: the width grows from 100 to 200 while the height
    // shrinks from 50 to 0.
    EXPECT_EQ(size, Vec2(150, 25));
}

TEST_F(TweenTest, WholeNumbersAreDeliveredOnceEach) {
    std::vector<int> delivered;
    bool completed = false;
    tweens
        .FromTo(
            owner.Id(), [&](int number) { delivered.push_back(number); }, 0, 3, 1.0f)
        .OnComplete({&owner, [&] { completed = true; }});
    // One frame more than a second's sixty, so that rounding in the sixtieths can't leave the
    // tween just short of its end.
    Step(1.0f / 60.0f, 61);
    // The setter is called when the whole number changes and not on every frame: 61 frames bring
    // four calls.
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(completed);

    delivered.clear();
    tweens
        .FromTo(
            owner.Id(), [&](int number) { delivered.push_back(number); }, 604800, 0, 604800.0f)
        .SetEase(Ease::Linear);
    Step(0.25f, 4);  // a week's countdown counts its first second exactly
    EXPECT_EQ(delivered, (std::vector<int>{604800, 604800 - 1}));
}

TEST_F(TweenTest, RelativeTweensOnOneValueAddUp) {
    // A block sent to a slot, and sent on to the next while it still moves, lands on the last one.
    Vec3 at{};
    const auto get = [&] { return at; };
    const auto set = [&](Vec3 now) { at = now; };
    // Each relative tween adds its own share to whatever is there. Had they written start plus
    // progress instead, the later one would overwrite the earlier one's way and x would not reach
    // 2.
    tweens.By(owner.Id(), get, set, Vec3(1, 0, 0), 0.4f);
    Step(0.1f, 2);
    tweens.By(owner.Id(), get, set, Vec3(1, 2, 0), 0.2f);
    Step(0.1f, 1);
    // At 0.3 s the first is at 0.75 of its time and has added 0.9375, the second is half way and
    // has added 0.75, about 1.69 together.
    EXPECT_GT(at.x, 1.0f);
    Step(0.1f, 2);
    EXPECT_NEAR(at.x, 2.0f, 1e-5);
    EXPECT_NEAR(at.y, 2.0f, 1e-5);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atHalfOfSecondRound;
        float atEnd;
    };
    // At 1.5 s the second round is half done: a restart runs 0 to 10 again, a yoyo runs 10 to 0,
    // and an increment runs 10 to 20. The third round of a yoyo goes forwards, so it ends at 10 as
    // well.
    for (const Case& test :
         {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 10}, Case{LoopType::Incremental, 15, 30}}) {
        // Set back for each case, since the tween takes its start from the value it finds.
        value = 0.0f;
        int steps = 0;
        int completions = 0;
        tweens.To(owner.Id(), Get(), Set(), 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, test.type)
            .OnStep({&owner, [&] { ++steps; }})
            .OnComplete({&owner, [&] { ++completions; }});
        Step(0.5f, 3);
        EXPECT_NEAR(value, test.atHalfOfSecondRound, 1e-4) << static_cast<int>(test.type);
        Step(0.5f, 3);
        EXPECT_NEAR(value, test.atEnd, 1e-4) << static_cast<int>(test.type);
        // The last round counts as a step too, besides being the completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoGoesBackAtEveryOtherRound) {
    tweens.To(owner.Id(), Get(), Set(), 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step(0.5f, 3);
    EXPECT_NEAR(value, 5.0f, 1e-4);
    // An even number of yoyo rounds ends where it started, so completion must not jump to the
    // target of 10.
    Step(0.5f, 1);
    EXPECT_NEAR(value, 0.0f, 1e-4);
}

TEST_F(TweenTest, RotatesTheShortWayOrBeyondAWholeTurn) {
    struct Case {
        Vec3 start;
        Vec3 end;
        RotationMode mode;
        float middle;
    };
    // The shortest way from 350 to 10 is 20 degrees forwards through 360, and from 10 to 350 it is
    // 20 back through 0. A whole turn has no shortest way to go and stays put, while Beyond360
    // takes the numbers as written.
    for (const Case& test : {Case{{0, 0, 350}, {0, 0, 10}, RotationMode::Shortest, 360},
                             Case{{0, 0, 10}, {0, 0, 350}, RotationMode::Shortest, 0},
                             Case{{0, 0, 0}, {0, 0, -360}, RotationMode::Shortest, 0},
                             Case{{0, 0, 0}, {0, 0, -360}, RotationMode::Beyond360, -180},
                             Case{{0, 0, 90}, {0, 0, 0}, RotationMode::Beyond360, 45}}) {
        Vec3 angles = test.start;
        tweens
            .Rotate(
                owner.Id(), [&] { return angles; }, [&](Vec3 now) { angles = now; }, test.end, 1.0f,
                test.mode)
            .SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(angles.z, test.middle, 1e-3) << test.start.z << " to " << test.end.z;
        // Plays the tween to its end before `angles` goes out of scope: its lambdas refer to that
        // variable, and the owner outlives it.
        Step(0.5f);
    }
}

TEST_F(TweenTest, SpinsForeverFromTheSameStart) {
    Vec3 angles{};
    tweens
        .Rotate(
            owner.Id(), [&] { return angles; }, [&](Vec3 now) { angles = now; }, {0, 0, -360}, 3.0f,
            RotationMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
    Step(1.5f);
    EXPECT_NEAR(angles.z, -180.0f, 1e-3);
    // Each frame here is as long as a whole round, so the 1.5 s must carry over a hundred round
    // ends, and the angle must not pile up from round to round. The looser tolerance leaves room
    // for rounding in the summed time.
    Step(3.0f, 100);
    EXPECT_NEAR(angles.z, -180.0f, 1e-2);
}

TEST_F(TweenTest, SpeedBasedTakesAsLongAsTheWayAsks) {
    value = 100.0f;
    bool completed = false;
    // With SetSpeedBased the 60 is units per second and not a duration: the way from 100 to -20 is
    // 120 long and takes 2 s.
    tweens.To(owner.Id(), Get(), Set(), -20.0f, 60.0f)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete({&owner, [&] { completed = true; }});
    Step(0.5f, 2);
    EXPECT_NEAR(value, 40.0f, 1e-3);
    EXPECT_FALSE(completed);
    Step(0.5f, 2);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, -20.0f);
}

TEST_F(TweenTest, FromPlaysTowardsTheValueFoundAtTheStart) {
    value = 3.0f;
    tweens.To(owner.Id(), Get(), Set(), 10.0f, 1.0f).SetEase(Ease::Linear).From();
    Step(0.5f);
    // The tween runs from 10 back to the 3 it found, so half way is 6.5.
    EXPECT_NEAR(value, 6.5f, 1e-4);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, ShakesAndComesBackToWhereARelativeMoveLeftIt) {
    Vec3 at{};
    const auto get = [&] { return at; };
    const auto set = [&](Vec3 now) { at = now; };
    tweens.By(owner.Id(), get, set, Vec3(4, 0, 0), 0.8f);
    tweens.Shake(owner.Id(), get, set, 0.8f, {.strength = {0.1f, 0.1f, 0.1f}, .vibrato = 20});
    float furthest = 0.0f;
    for (int frame = 0; frame < 8; ++frame) {
        Step(0.1f);
        // This is where the move alone would be at the end of the frame, so what differs from it
        // is the shake's offset.
        const Vec3 expected{4.0f * static_cast<float>(Eased(Ease::OutQuad, (frame + 1) / 8.0)), 0, 0};
        furthest = std::max(furthest, glm::length(at - expected));
    }
    EXPECT_GT(furthest, 0.01f);
    // At most 0.1 on each of three axes makes an offset of 0.1 * √3, about 0.173.
    EXPECT_LE(furthest, 0.18f);
    EXPECT_NEAR(at.x, 4.0f, 1e-5);
    EXPECT_NEAR(at.y, 0.0f, 1e-5);
}

TEST_F(TweenTest, ZeroLengthCompletesAtTheNextUpdateNeverInItsCreation) {
    std::vector<std::string> log;
    tweens.Delay(owner.Id(), 0.0f,
                 {&owner, [&] {
                      log.emplace_back("first");
                      // Made during an update, this call waits for the next one even though its
                      // time is already up. Otherwise a callback that keeps making zero-length
                      // delays could hold up the update forever.
                      tweens.Delay(owner.Id(), 0.0f, {&owner, [&] { log.emplace_back("second"); }});
                  }});
    tweens.NewSequence(owner.Id()).OnComplete({&owner, [&] { log.emplace_back("empty sequence"); }});
    EXPECT_TRUE(log.empty());
    // No time passes in this update, and zero-length tweens still complete.
    tweens.Update(0.0f, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "empty sequence"}));
    tweens.Update(0.0f, 0.0f);
    EXPECT_EQ(log.back(), "second");
}

TEST_F(TweenTest, DelayedCallRunsAfterItsTime) {
    int calls = 0;
    tweens.Delay(owner.Id(), 0.5f, {&owner, [&] { ++calls; }});
    Step(0.1f, 4);
    EXPECT_EQ(calls, 0);
    // The steps now add up to 0.7 s, and the call has been made once, not on each frame past its
    // time.
    Step(0.1f, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillsFromItsOwnCallbacksSafely) {
    struct Case {
        std::string name;
        bool fromComplete;
        bool complete;
        float value;
        int completions;
    };
    for (const Case& test :
         {Case{"kill in update", false, false, 7.5f, 0}, Case{"complete in update", false, true, 10.0f, 1},
          Case{"kill in completion", true, false, 10.0f, 1},
          Case{"complete in completion", true, true, 10.0f, 1}}) {
        value = 0.0f;
        int completions = 0;
        int kills = 0;
        // The callbacks need the tween's handle, which exists only after To has returned. They
        // share this pointer, and the real handle is put into it below.
        auto tween = std::make_shared<Tween>();
        const Callback<> killer{&owner, [&, tween] { tween->Kill(test.complete); }};
        *tween = tweens.To(owner.Id(), Get(), Set(), 10.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .OnComplete({&owner,
                                  [&] {
                                      ++completions;
                                      if (test.fromComplete) killer();
                                  }})
                     .OnKill({&owner, [&] { ++kills; }});
        if (!test.fromComplete) tween->OnUpdate(killer);
        // The first step reaches 7.5, where the update cases end the tween: a plain kill leaves
        // the value there, completing takes it to 10. The other cases reach their completion in
        // the second step, and a kill from inside it must not complete or report the kill again.
        Step(0.75f);
        Step(0.75f);
        EXPECT_FLOAT_EQ(value, test.value) << test.name;
        EXPECT_EQ(completions, test.completions) << test.name;
        EXPECT_EQ(kills, 1) << test.name;
        EXPECT_FALSE(tween->IsActive()) << test.name;
        tween->OnUpdate(nullptr);  // the handle reads as gone, and every control does nothing
    }
}

TEST_F(TweenTest, KillsByHandleIdOrTargetWithOrWithoutCompleting) {
    Object other;
    float mine = 0.0f;
    float theirs = 0.0f;
    int completions = 0;
    const auto make = [&](Object& by, float& into) {
        return tweens
            .FromTo(
                by.Id(), [&into](float now) { into = now; }, 0.0f, 1.0f, 1.0f)
            .OnComplete({&owner, [&] { ++completions; }});
    };
    // Two share an id under different owners, one has only its owner, one made by the other object
    // is aimed at this owner, and the last matches neither kill.
    make(owner, mine).SetId("Dialog_Base_Open");
    make(other, theirs).SetId("Dialog_Base_Open");
    make(owner, mine);
    make(other, theirs).SetTarget(owner.Id());
    Tween kept = make(other, theirs);
    Step(0.1f);

    tweens.Kill("Dialog_Base_Open");
    // The kill by id completed nothing, so both completions come from here: the owner's tween
    // without an id, and the one given the owner as its target.
    tweens.Kill(owner.Id(), true);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(mine, 1.0f);
    EXPECT_TRUE(kept.IsActive());
    kept.Kill(true);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenTest, PausesAndPlaysOneATargetOrAll) {
    Object other;
    float theirs = 0.0f;
    Tween mine = tweens.To(owner.Id(), Get(), Set(), 1.0f, 1.0f).SetEase(Ease::Linear).Pause();
    tweens
        .FromTo(
            other.Id(), [&](float now) { theirs = now; }, 0.0f, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.1f);
    EXPECT_EQ(value, 0.0f);
    mine.Play();
    tweens.Pause(other.Id());
    Step(0.1f);
    EXPECT_NEAR(value, 0.1f, 1e-5);
    EXPECT_NEAR(theirs, 0.1f, 1e-5);
    tweens.PauseAll();
    Step(0.1f);
    // PlayAll also resumes the tween that was paused by its target before PauseAll.
    tweens.PlayAll();
    Step(0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-5);
    EXPECT_NEAR(theirs, 0.2f, 1e-5);
}

TEST_F(TweenTest, GameTimeStopsRealTimeDoesNot) {
    float real = 0.0f;
    tweens.To(owner.Id(), Get(), Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens
        .FromTo(
            owner.Id(), [&](float now) { real = now; }, 0.0f, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTime(TweenTime::Real);
    // The first number is game time, standing still here, and the second is real time.
    tweens.Update(0.0f, 0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-5);
}

TEST_F(TweenTest, EndsUnplayedWithItsOwner) {
    auto panel = std::make_unique<Object>();
    int calls = 0;
    // These callbacks name no owner, so nothing but the way the tween ends can keep them from
    // running. The value belongs to the fixture and outlives the panel, so a late write would
    // show.
    const Tween tween = tweens.To(panel->Id(), Get(), Set(), 1.0f, 1.0f)
                            .OnComplete(Unowned([&] { ++calls; }))
                            .OnKill(Unowned([&] { ++calls; }));
    Step(0.1f);
    const float before = value;
    panel.reset();
    Step(2.0f);
    EXPECT_EQ(value, before);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SurvivesItsOwnerBeingDestroyedFromItsUpdate) {
    auto panel = std::make_unique<Object>();
    Tween tween = tweens.To(panel->Id(), Get(), Set(), 1.0f, 1.0f);
    // The callback destroys its own owner, which is the tween's owner too, while the tween is
    // being updated.
    tween.OnUpdate({panel.get(), [&] { panel.reset(); }});
    Step(0.1f, 3);
    EXPECT_EQ(panel, nullptr);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AFailingTweenEndsAloneAndIsReported) {
    // The count may already hold faults from earlier tests in the same program, so only the
    // difference is compared.
    const int faults = FaultCount();
    tweens.FromTo(
        owner.Id(), [](float) { throw Error("broken setter"); }, 0.0f, 1.0f, 1.0f);
    tweens.To(owner.Id(), Get(), Set(), 1.0f, 1.0f);
    Step(0.5f, 3);
    // One fault over three frames: the tween ends at its first exception and isn't tried again,
    // while its neighbour plays to the end.
    EXPECT_EQ(FaultCount() - faults, 1);
    EXPECT_EQ(LastFault(), "exception in tween: broken setter");
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(Tweens, MakesRoomBeyondItsPoolHint) {
    // Makes its own system, since the fixture's takes no arguments. Ten delays go well past the 2
    // and 1 given here, and each must still complete.
    Tweens tweens(2, 1);
    const Object owner;
    int completions = 0;
    for (int i = 0; i < 10; ++i) tweens.Delay(owner.Id(), 0.1f, {&owner, [&] { ++completions; }});
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(completions, 10);
}

}  // namespace
}  // namespace zindora
