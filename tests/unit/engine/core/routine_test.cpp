/*
 * Runs coroutines under the Routines scheduler and checks in which frame each wait resumes, and
 * how a routine ends: by finishing, being stopped, losing its owner or throwing. The RoutineTest
 * fixture plays the game loop, advancing the clock and then letting the scheduler run. The small
 * routines write to logs and counters that belong to the tests, passed by reference, so those
 * variables must outlive the routines.
 */
#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/error.h"

namespace zindora {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Counts its destructions, to show that a routine's frame is torn down.
struct Witness {
    explicit Witness(int& count) : destroyed(&count) {}
    // A copy would add its own destruction to the count and make one frame look like two.
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;
    ~Witness() { ++*destroyed; }
    int* destroyed;
};

class RoutineTest : public testing::Test {
protected:
    // The order matters: the clock must move before the scheduler looks at its waits, and the
    // counter must rise first so that a resumed routine records the number of the frame it runs
    // in.
    void Frame() {
        _uptime += kFrame;
        clock.Advance({.uptime = _uptime});
        ++frame;
        routines.OnFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Clock clock{DeviceTime{}};
    Routines routines;
    Object owner;
    int frame = 0;

private:
    // Clock::Advance is given the total uptime and not the length of a step, so the sum is kept
    // here.
    double _uptime = 0.0;
};

Routine Record(std::vector<std::string>& log) {
    log.emplace_back("start");
    co_await NextFrame();
    log.emplace_back("second");
    co_await NextFrame();
    log.emplace_back("third");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOnceAFrame) {
    std::vector<std::string> log;
    const RoutineHandle handle = routines.Start(owner, Record(log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // The clock has not advanced since Start, so the routine must stay at its first wait.
    routines.OnFrame();  // still the frame it was started in
    EXPECT_EQ(log.size(), 1u);

    Frame();
    EXPECT_EQ(log.back(), "second");
    Frame();
    EXPECT_EQ(log.back(), "third");
    EXPECT_FALSE(routines.IsRunning(handle));
}

// The frame counter comes by reference and is read after the wait; a copy would hold the number
// from the time of the call.
Routine ResumeAt(RoutineWait wait, const int& frame, int& resumedAt) {
    co_await std::move(wait);
    resumedAt = frame;
}

TEST(Routines, EachWaitResumesInItsFrame) {
    struct Case {
        std::string name;
        std::function<RoutineWait(const bool& flag)> wait;
        float scale;
        // Counted in calls of OnFrame after Start, where 1 is the next frame.
        int expected;  // -1: not within ten frames
    };
    // At scale 0.5 each frame adds half of kFrame to game time, so two frames of game time take
    // four real ones. The condition resumes in frame 4 and the physics step in frame 5 because the
    // loop below sets the flag and calls OnFixedStep then.
    const std::vector<Case> cases{
        {"next frame", [](const bool&) { return NextFrame(); }, 1.0f, 1},
        {"three frames of game time", [](const bool&) { return Seconds(3 * kFrame); }, 1.0f, 3},
        {"no time still waits a frame", [](const bool&) { return Seconds(0.0); }, 1.0f, 1},
        {"a negative time too", [](const bool&) { return Seconds(-1.0); }, 1.0f, 1},
        {"half speed doubles the wait", [](const bool&) { return Seconds(2 * kFrame); }, 0.5f, 4},
        {"game time stands still at scale 0", [](const bool&) { return Seconds(kFrame); }, 0.0f, -1},
        {"real time runs at scale 0", [](const bool&) { return RealSeconds(3 * kFrame); }, 0.0f, 3},
        {"a condition", [](const bool& flag) { return Until([&flag] { return flag; }); }, 1.0f, 4},
        {"a physics step", [](const bool&) { return PhysicsStep(); }, 1.0f, 5},
    };
    const Object owner;
    for (const Case& test : cases) {
        // Each case gets a clock and a scheduler of its own, so neither scale nor elapsed time
        // carries over.
        Clock caseClock{DeviceTime{}};
        Routines caseRoutines;
        caseClock.SetScale(test.scale);
        bool flag = false;
        int now = 0;
        int resumedAt = -1;
        caseRoutines.Start(owner, ResumeAt(test.wait(flag), now, resumedAt));
        for (now = 1; now <= 10 && resumedAt < 0; ++now) {
            flag = now >= 4;
            caseClock.Advance({.uptime = now * kFrame});
            // The fixed step comes before OnFrame, as a step within that frame.
            if (now == 5) caseRoutines.OnFixedStep();
            caseRoutines.OnFrame();
        }
        EXPECT_EQ(resumedAt, test.expected) << test.name;
    }
}

// A condition that is true when first asked does not suspend the routine, so it finishes inside
// Start, while the frame counter is still 0.
TEST_F(RoutineTest, ConditionThatHoldsAlreadyDoesNotWait) {
    int resumedAt = -1;
    routines.Start(owner, ResumeAt(Until([] { return true; }), frame, resumedAt));
    EXPECT_EQ(resumedAt, 0);
}

// The handle comes by reference because it gets its value only when Start returns, which is after
// this routine has run to its first wait.
Routine StopSelf(const RoutineHandle& self, int& destroyed, bool& ranOn) {
    const Witness witness(destroyed);
    co_await NextFrame();
    Routines::Get().Stop(self);
    // This condition would normally let the routine straight through. After the stop even such a
    // wait must end it, so ranOn stays false.
    co_await Until([] { return true; });
    ranOn = true;
}

TEST_F(RoutineTest, StoppedFromInsideEndsAtItsNextWait) {
    int destroyed = 0;
    bool ranOn = false;
    RoutineHandle handle;
    handle = routines.Start(owner, StopSelf(handle, destroyed, ranOn));
    Frame();
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(routines.IsRunning(handle));
}

struct Dialog : Object {
    // The routine destroys its own owner while it is running. After the reset it may touch only
    // the arguments, which refer to variables of the test, and no member of Dialog.
    Routine CloseItself(std::unique_ptr<Dialog>& holder, bool& ranOn) {
        co_await NextFrame();
        holder.reset();
        co_await NextFrame();
        ranOn = true;
    }
    // The loop has no exit, so the Witness is destroyed only when the scheduler tears the routine
    // down.
    Routine Count(int& frames, int& destroyed) {
        const Witness witness(destroyed);
        for (;;) {
            ++frames;
            co_await NextFrame();
        }
    }
};

TEST_F(RoutineTest, EndsWithItsOwnerWithoutBeingResumed) {
    auto dialog = std::make_unique<Dialog>();
    bool ranOn = false;
    const RoutineHandle closing = routines.Start(*dialog, dialog->CloseItself(dialog, ranOn));
    auto other = std::make_unique<Dialog>();
    int frames = 0;
    int destroyed = 0;
    routines.Start(*other, other->Count(frames, destroyed));

    Frame();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_FALSE(routines.IsRunning(closing));
    other.reset();
    Frames(2);
    EXPECT_FALSE(ranOn);
    // One count comes from Start and one from the single frame before the owner went away; the two
    // frames after that add none.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfAnOwnerOnly) {
    Object other;
    int mine = 0;
    int theirs = 0;
    int destroyed = 0;
    Dialog counter;
    // The object whose method runs is not the owner here. Ownership follows the first argument of
    // Start, and StopAll goes by that object's id.
    routines.Start(owner, counter.Count(mine, destroyed));
    routines.Start(owner, counter.Count(mine, destroyed));
    routines.Start(other, counter.Count(theirs, destroyed));
    routines.StopAll(owner.Id());
    Frame();
    EXPECT_EQ(destroyed, 2);
    // Each of the two stopped routines counted once, inside Start. The one that was left alone
    // also counted in the frame after.
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(theirs, 2);
}

Routine Inner(std::vector<std::string>& log, int& destroyed) {
    const Witness witness(destroyed);
    log.emplace_back("inner");
    co_await NextFrame();
    co_await NextFrame();
    log.emplace_back("inner done");
}

Routine Outer(std::vector<std::string>& log, int& destroyed) {
    co_await Inner(log, destroyed);
    log.emplace_back("outer");
    co_await NextFrame();
    log.emplace_back("outer done");
}

TEST_F(RoutineTest, WaitsForANestedRoutineInPlace) {
    std::vector<std::string> log;
    int destroyed = 0;
    routines.Start(owner, Outer(log, destroyed));
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    Frames(2);
    // The outer routine goes on in the same frame in which the inner one ends, with no extra frame
    // between them.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner done", "outer"}));
    // The inner frame is already gone while the outer routine still waits.
    EXPECT_EQ(destroyed, 1);
    Frame();
    EXPECT_EQ(log.back(), "outer done");
}

TEST_F(RoutineTest, StoppingTheOuterRoutineTearsDownTheInnerOne) {
    std::vector<std::string> log;
    int destroyed = 0;
    const RoutineHandle handle = routines.Start(owner, Outer(log, destroyed));
    Frame();
    routines.Stop(handle);
    // The teardown happens within Stop, before another frame runs.
    EXPECT_EQ(destroyed, 1);
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
}

Routine AwaitOther(RoutineHandle other, const int& frame, int& resumedAt) {
    co_await Finished(other);
    resumedAt = frame;
}

TEST_F(RoutineTest, WaitsForAnotherStartedRoutine) {
    std::vector<std::string> log;
    int destroyed = 0;
    const RoutineHandle other = routines.Start(owner, Inner(log, destroyed));
    int resumedAt = -1;
    routines.Start(owner, AwaitOther(other, frame, resumedAt));
    Frames(3);
    // Inner has two waits and so ends in frame 2, and the routine waiting for it resumes in that
    // same frame.
    EXPECT_EQ(resumedAt, 2);

    int again = -1;
    routines.Start(owner, AwaitOther(other, frame, again));
    // Waiting for a routine that has already finished does not suspend, so the current frame, 3,
    // is recorded.
    EXPECT_EQ(again, 3);
}

Routine Throw(bool afterWait) {
    // The co_await makes this function a coroutine even when the branch is not taken, so with
    // false the error still arises inside the routine and does not escape to the caller.
    if (afterWait) co_await NextFrame();
    throw Error("broken routine");
}

// An error in the awaited child ends the child alone; the parent resumes as if the child had
// finished.
Routine SurviveChild(bool& resumed) {
    co_await Throw(true);
    resumed = true;
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineThatThrewIt) {
    // The count may already hold faults from earlier tests, so only the difference is compared.
    const int faults = FaultCount();
    int frames = 0;
    int destroyed = 0;
    Dialog counter;
    routines.Start(owner, counter.Count(frames, destroyed));
    const RoutineHandle atOnce = routines.Start(owner, Throw(false));
    const RoutineHandle later = routines.Start(owner, Throw(true));
    bool resumed = false;
    routines.Start(owner, SurviveChild(resumed));
    int resumedAt = -1;
    routines.Start(owner, ResumeAt(Until([&] {
                                       if (frame >= 1) throw Error("broken condition");
                                       return false;
                                   }),
                                   frame, resumedAt));
    Frames(2);
    // The four are the throw inside Start, the throw after a wait, the child of SurviveChild and
    // the condition, which returns false in frame 0 and throws in frame 1.
    EXPECT_EQ(FaultCount() - faults, 4);
    EXPECT_EQ(LastFault(), "exception in routine: broken condition");
    EXPECT_FALSE(routines.IsRunning(atOnce));
    EXPECT_FALSE(routines.IsRunning(later));
    EXPECT_TRUE(resumed);
    EXPECT_EQ(resumedAt, -1);
    // One count in Start and one in each of two frames: the faults did not disturb the
    // neighbouring routine.
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace zindora
