/*
 * Runs the level clock on simulated seconds and steers it through status and freeze events on the
 * dispatcher. The clock listens to the bus, and the tests read its remaining seconds and count its
 * end events.
 */
#include "game/play/time_control.h"

#include <gtest/gtest.h>

#include "framework/bus/dispatcher_mgr.h"
#include "game/play/game_status.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class TimeControlTest : public EngineTest {
protected:
    void SetUp() override {
        clock = &GetEngine().Tree().Root().AddChild("Clock").AddComponent<TimeControl>();
        DispatcherMgr::On("GameTime_End", Callback<>(Unowned([this] { ++ends; })));
    }
    // The bus is static and holds a callback that captures this fixture, so it must be emptied
    // before the fixture goes.
    void TearDown() override { DispatcherMgr::Clear(); }

    static void Status(GameStatus status) { DispatcherMgr::Emit("GameStatus_Change", status); }

    TimeControl* clock = nullptr;
    int ends = 0;
};

TEST_F(TimeControlTest, TheClockWaitsForPlayAndHoldsOnePauseForAnyNumberOfOtherStatuses) {
    clock->Init(false, 10, 10);
    Run(2.0);
    EXPECT_EQ(clock->ResidueTime(), 10);
    Status(GameStatus::Playing);
    Run(3.0);
    EXPECT_EQ(clock->ResidueTime(), 7);
    // A revive or a dialog may send Waiting or Failure several times; one Playing resumes.
    Status(GameStatus::Waiting);
    Status(GameStatus::Failure);
    Status(GameStatus::Waiting);
    Run(2.0);
    EXPECT_EQ(clock->ResidueTime(), 7);
    Status(GameStatus::Playing);
    Status(GameStatus::Playing);
    // A freeze's own pause still counts apart.
    DispatcherMgr::Emit("GameScene_Freeze_Start");
    Run(2.0);
    EXPECT_EQ(clock->ResidueTime(), 7);
    DispatcherMgr::Emit("GameScene_Freeze_End");
    // Seven seconds are left and eight are run: the clock stops at 0 and reports its end once.
    Run(8.0);
    EXPECT_EQ(clock->ResidueTime(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimeControlTest, AddedTimeCountsUpAndRunsOnOnlyWhenPlayResumes) {
    clock->Init(false, 5, 5);
    Status(GameStatus::Playing);
    Run(6.0);
    EXPECT_EQ(ends, 1);
    Status(GameStatus::Failure);
    bool revived = false;
    // The added seconds are shown within one second and the callback fires, but the status is
    // still Failure. The clock therefore holds at 30 until Playing arrives, and two seconds later
    // reads 28.
    clock->AddTimeByAnim(30, Unowned([&revived] { revived = true; }));
    Run(1.0);
    EXPECT_TRUE(revived);
    EXPECT_EQ(clock->ResidueTime(), 30);
    EXPECT_EQ(TimeControl::Text(clock->ResidueTime()), "00:30");
    Status(GameStatus::Playing);
    Run(2.0);
    EXPECT_EQ(clock->ResidueTime(), 28);
}

TEST_F(TimeControlTest, AnUntimedLevelStaysUntimedWhenTimeIsAdded) {
    clock->Init(false, 0, 0);
    Status(GameStatus::Playing);
    bool calledBack = false;
    // A length of 0 means no limit. The callback must still come, and at once, or a caller waiting
    // on it would hang.
    clock->AddTimeByAnim(30, Unowned([&calledBack] { calledBack = true; }));
    EXPECT_TRUE(calledBack);
    Run(60.0);
    EXPECT_EQ(clock->ResidueTime(), 0);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace zindora::test
