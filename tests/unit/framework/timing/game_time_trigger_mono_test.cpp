/*
 * Tests stopwatches that measure play time under a key and leave out pauses and lost focus. A
 * stopwatch adds the running stretch to its sum when a pause comes or when it is ended, so most
 * cases are sums of the stretches between such events. Pauses arrive over the event bus, focus
 * changes through the engine.
 */
#include "framework/timing/game_time_trigger_mono.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/bus/dispatcher_mgr.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class StopwatchTest : public EngineTest {
protected:
    // The stopwatches are not called directly: they hear of a pause and of its end through this
    // bus event.
    static void Pause(bool paused) { DispatcherMgr::Emit("GamePause", paused, std::string("Pause")); }
};

TEST_F(StopwatchTest, PlayTimeLeavesOutPausesAndLostFocus) {
    struct Case {
        const char* what;
        std::function<void(StopwatchTest&)> play;
        int seconds;
    };
    const std::vector<Case> cases = {
        {"two and a half minutes of play", [](StopwatchTest& test) { test.Sleep(150); }, 150},
        {"forty seconds, a pause of five minutes, thirty seconds",
         [](StopwatchTest& test) {
             test.Sleep(40);
             Pause(true);
             test.Sleep(300);
             Pause(false);
             test.Sleep(30);
         },
         70},
        {"a lost focus counts like a pause",
         [](StopwatchTest& test) {
             test.Sleep(40);
             test.GetEngine().Focus(false);
             test.Sleep(300);
             test.GetEngine().Focus(true);
             test.Sleep(30);
         },
         70},
        {"a pause inside a pause counts the span between them",
         [](StopwatchTest& test) {
             test.Sleep(40);
             Pause(true);
             test.Sleep(60);
             // A second pause adds the 60 seconds since the first one, while the 20 seconds after
             // it stay out: 40 + 60 + 30 = 130.
             Pause(true);
             test.Sleep(20);
             Pause(false);
             test.Sleep(30);
         },
         130},
    };
    for (const Case& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        // Creating the key anew sets its sum back to 0, so the cases do not add up.
        GameTimeTriggerMono::I().Create("Level");
        scenario.play(*this);
        EXPECT_EQ(GameTimeTriggerMono::I().EndTime("Level"), scenario.seconds);
        Sleep(10);
        // Ending a stopwatch stops it: ten more seconds and a second end change nothing.
        EXPECT_EQ(GameTimeTriggerMono::I().EndTime("Level"), scenario.seconds);
    }
}

TEST_F(StopwatchTest, TimeIsAddedOnlyAtPausesAndTheEnd) {
    GameTimeTriggerMono& stopwatches = GameTimeTriggerMono::I();
    stopwatches.Create("Level");
    Sleep(40);
    // GetTime gives the stored sum without the stretch still running, hence 0 after 40 seconds of
    // play.
    EXPECT_EQ(stopwatches.GetTime("Level"), 0);
    Pause(true);
    EXPECT_EQ(stopwatches.GetTime("Level"), 40);
    // Unknown keys read as 0 and are no error.
    EXPECT_EQ(stopwatches.GetTime("Never"), 0);
    EXPECT_EQ(stopwatches.EndTime("Never"), 0);
    stopwatches.Create("Level");
    EXPECT_EQ(stopwatches.GetTime("Level"), 0);
    stopwatches.Clear("Level");
    Pause(false);
}

TEST_F(StopwatchTest, EmptyKeysAreNumbered) {
    GameTimeTriggerMono& stopwatches = GameTimeTriggerMono::I();
    EXPECT_EQ(stopwatches.Create().key, "1");
    EXPECT_EQ(stopwatches.Create("").key, "2");
    Sleep(5);
    // Without a key the call means the stopwatch numbered last, here "2". "1" has been running as
    // long but was not ended, so its sum is still 0.
    EXPECT_EQ(stopwatches.EndTime(), 5);
    EXPECT_EQ(stopwatches.GetTime("2"), 5);
    EXPECT_EQ(stopwatches.GetTime("1"), 0);
    stopwatches.Clear();
    EXPECT_EQ(stopwatches.GetTime("2"), 0);
    stopwatches.Clear("1");
}

}  // namespace
}  // namespace zindora::test
