/*
 * Tests the saved clock state: periodic timers, one-shot timers, daily and one-time flags, and the
 * text form of a duration. Sleep moves the fixture's clock on by seconds, so the expected values
 * are exact sums. The singleton's state goes through storage, which the tests read directly or
 * reload with Restart.
 */
#include "framework/timing/g_time_cycle.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/resources/storage_mgr.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class GTimeCycleTest : public EngineTest {};

TEST_F(GTimeCycleTest, APeriodicTimerCountsThePeriodsThatPassed) {
    GTimeCycle& cycle = GTimeCycle::ins();
    const int end = cycle.setTimerEnergy("life", 60);
    int rounds = -1;
    EXPECT_EQ(cycle.getTimerEnergy("life", rounds), 60);
    EXPECT_EQ(rounds, 0);
    Sleep(60 + 150);
    // 210 seconds have passed since the start: three full periods of 60 and 30 seconds of the
    // fourth. The call reports the 3 rounds and moves the stored end to 240 seconds after the
    // start, which is end + 180.
    EXPECT_EQ(cycle.getTimerEnergy("life", rounds), 30);
    EXPECT_EQ(rounds, 3);
    // Timers are stored under their name with a "d" in front.
    EXPECT_EQ(cycle.Data().timerEnergy.at("dlife").nextTime, end + 150 + 30);
    Sleep(30);
    EXPECT_EQ(cycle.getTimerEnergy("life", rounds), 60);  // a due timer gives a full period, not 0
    EXPECT_EQ(rounds, 1);
    // An unknown timer gives 0 and also resets the rounds left over from the previous call.
    EXPECT_EQ(cycle.getTimerEnergy("none", rounds), 0);
    EXPECT_EQ(rounds, 0);
}

TEST_F(GTimeCycleTest, AOneShotTimerIsExtendedNeverShortened) {
    GTimeCycle& cycle = GTimeCycle::ins();
    const int end = cycle.setTimer("gift", 100);
    // The shorter request returns the end it would have had, yet the stored end stays at 100
    // seconds, as the readings below show.
    EXPECT_EQ(cycle.setTimer("gift", 50), end - 50);
    // The second argument caps the result: 100 seconds are left but 60 come back. After 45 more
    // seconds 55 are left, which is under the cap.
    EXPECT_EQ(cycle.getTimer("gift", 60), 60);
    Sleep(45);
    EXPECT_EQ(cycle.getTimer("gift", 60), 55);
    Sleep(55);
    EXPECT_EQ(cycle.getTimer("gift", 60), 0);
    EXPECT_EQ(cycle.getTimer("gift", -1), -1);
    EXPECT_TRUE(cycle.Data().timerOnce.empty());
}

TEST_F(GTimeCycleTest, DailyFlagsComeBackTheNextDayAndTheStateIsSaved) {
    GTimeCycle& cycle = GTimeCycle::ins();
    EXPECT_TRUE(cycle.getEverydayState("sign"));
    cycle.setEverydayState("sign");
    EXPECT_TRUE(cycle.getOnceState("intro"));
    cycle.setOnceState("intro", false);
    EXPECT_FALSE(cycle.getEverydayState("sign"));
    EXPECT_EQ(cycle.secondsToNextDay, 86'400);

    const Json saved = StorageMgr::GetObject(GTimeCycle::KEY);
    EXPECT_EQ(saved.at("stateEveryday").at("dsign"), false);
    EXPECT_EQ(saved.at("daysNewTime"), 1);

    int newDays = 0;
    Object listener;
    cycle.onNewDay = {&listener, [&] { ++newDays; }};
    // The day has 86,400 seconds left at the start, so this stops half a second before it ends.
    // The following frames cross the boundary, and the listener must hear of it once, however many
    // frames follow.
    Sleep(86'400 - 0.5);
    Frame();
    Frame();
    Frame();
    Run(1.0);
    EXPECT_EQ(newDays, 1);
    EXPECT_TRUE(cycle.isNewDay);
    EXPECT_TRUE(cycle.getEverydayState("sign"));
    // A one-time flag is not touched by the change of day.
    EXPECT_FALSE(cycle.getOnceState("intro"));
}

TEST_F(GTimeCycleTest, TheStateOutlivesARestart) {
    GTimeCycle::ins().setOnceState("intro", false);
    GTimeCycle::ins().setTimer("gift", 1000);
    Frame();
    Restart();
    EXPECT_FALSE(GTimeCycle::ins().getOnceState("intro"));
    // The cap of 5000 lies above the remaining time, so the stored 1000 seconds show in full.
    EXPECT_EQ(GTimeCycle::ins().getTimer("gift", 5000), 1000);
}

TEST_F(GTimeCycleTest, FormatTime) {
    struct Case {
        int seconds;
        bool showHours;
        const char* text;
    };
    // 3725 is 1 h 2 min 5 s, so hours appear unasked from one hour on. 108,061 gives 30 hours, not
    // wrapped at 24, and negative input counts as 0.
    for (const Case& example : std::vector<Case>{{59, false, "00:59"},
                                                 {3725, false, "01:02:05"},
                                                 {600, true, "00:10:00"},
                                                 {0, false, "00:00"},
                                                 {-5, false, "00:00"},
                                                 {36'000 * 3 + 61, false, "30:01:01"}}) {
        EXPECT_EQ(GTimeCycle::ins().GetFormatTime(example.seconds, example.showHours), example.text)
            << example.seconds;
    }
}

}  // namespace
}  // namespace zindora::test
