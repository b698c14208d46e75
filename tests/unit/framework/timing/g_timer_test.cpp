/*
 * Tests the game's timer: one-off delays, counted ticks and per-frame updates, driven by the
 * fixture's frames of a tenth of a second. Ticker components act as the callbacks and note who ran
 * and when, so one journal shows order, timing and number of runs together. The remaining tests
 * cover owners that die early, a stopped time scale, a duplicate pump component and the time spent
 * in the background.
 */
#include "framework/timing/g_timer.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;

/// Writes its name and the game time into the journal whenever the timer calls it.
class Ticker : public Component {
public:
    void Tick() {
        // The time is written in tenths of a second, rounded by adding 0.5 before the cut: a run
        // at 1.5 s by ticker f reads "f@15", even if the float sum lies slightly below.
        journal->push_back(name + "@" + std::to_string(static_cast<int>(Clock::Get().GameTime() * 10 + 0.5)));
        // The hook is taken out before it is called, so it runs on the first tick alone, even when
        // it schedules the same ticker again.
        if (then) std::exchange(then, nullptr)();
    }
    GTimer::tickAction Action() { return {this, &Ticker::Tick}; }

    std::string name;
    std::vector<std::string>* journal = nullptr;
    std::function<void()> then;
};

class GTimerTest : public EngineTest {
protected:
    // Asks for the timer before the test body runs its first frame.
    GTimerTest() { GTimer::ins(); }

    // Each ticker sits on its own node, so a test can destroy one owner without touching the
    // others.
    Ticker& Make(const std::string& name) {
        auto& ticker = GetEngine().Tree().Root().AddChild(name).AddComponent<Ticker>();
        ticker.name = name;
        ticker.journal = &journal;
        return ticker;
    }

    std::vector<std::string> errors;
    std::vector<std::string> journal;
};

TEST_F(GTimerTest, ARepeatedDelayMovesItsOneRun) {
    Ticker& f = Make("f");
    GTimer::ins().addDelay(f.Action(), 1.0f);
    Run(0.5);
    // Adding the same callback again replaces the waiting run: it moves from 1.0 s to 0.5 + 1.0 =
    // 1.5 s and does not run twice.
    GTimer::ins().addDelay(f.Action(), 1.0f);
    Run(2.0);
    EXPECT_THAT(journal, ElementsAre("f@15"));
}

TEST_F(GTimerTest, TicksRunTheirCountAndZeroTimesAreIgnored) {
    Ticker& f = Make("f");
    Ticker& g = Make("g");
    GTimer::ins().addDelay(g.Action(), 0.0f);
    GTimer::ins().addTick(f.Action(), 1.0f, 3);
    GTimer::ins().addTick(g.Action(), 0.0f, 3);
    Run(5.0);
    EXPECT_THAT(journal, ElementsAre("f@10", "f@20", "f@30"));
}

TEST_F(GTimerTest, EachListRunsOldestFirst) {
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    GTimer::ins().addDelay(a.Action(), 0.1f);
    GTimer::ins().addDelay(b.Action(), 0.1f);
    GTimer::ins().addUpdate(b.Action());
    GTimer::ins().addUpdate(a.Action());
    Frame();
    Frame();
    GTimer::ins().clear();
    // In the first frame the updates run before the delays, each in the order of adding: b, a,
    // then a, b. The delays are spent after that, so the second frame holds the updates alone.
    EXPECT_THAT(journal, ElementsAre("b@1", "a@1", "a@1", "b@1", "b@2", "a@2"));
}

TEST_F(GTimerTest, ADelayThatAddsAnotherLosesNothing) {
    Ticker& f = Make("f");
    Ticker& g = Make("g");
    Ticker& h = Make("h");
    f.then = [&] {
        GTimer::ins().addDelay(g.Action(), 0.1f);
        // Adding itself again is dropped with the entry that fired: a chain needs another callback.
        GTimer::ins().addDelay(f.Action(), 5.0f);
    };
    GTimer::ins().addDelay(f.Action(), 0.1f);
    // 0.35 s falls between two frames, so h runs on the one at 0.4 s. Its entry must survive f
    // changing the list of delays while that list is being run.
    GTimer::ins().addDelay(h.Action(), 0.35f);
    Run(10.0);
    EXPECT_THAT(journal, ElementsAre("f@1", "g@2", "h@4"));
}

TEST_F(GTimerTest, GoneOwnersAreDroppedWithOneError) {
    std::vector<std::string> logged;
    const int listener = Log::Listen([&](LogSeverity severity, std::string_view line) {
        if (severity == LogSeverity::Error) logged.emplace_back(line);
    });
    Ticker& bound = Make("bound");
    Ticker& recorded = Make("recorded");
    Object owner;
    auto outlived = std::make_unique<Object>();
    GTimer::ins().addDelay(bound.Action(), 0.5f);
    GTimer::ins().addDelay(recorded.Action(), 0.5f, outlived.get());
    // This entry names no owner to depend on and belongs to a living ticker, so it is the one that
    // still runs.
    GTimer::ins().addDelayForceExecute(recorded.Action(), 0.5f);
    GTimer::ins().addUpdate(bound.Action());
    bound.GetNode().DestroyNow();
    outlived.reset();
    Run(1.0);
    // The listener captures a local vector by reference and has to be removed before the test
    // returns.
    Log::Unlisten(listener);
    EXPECT_THAT(journal, ElementsAre("recorded@6"));
    EXPECT_EQ(logged.size(), 2U);  // once for the update, once for the delay
    EXPECT_THAT(logged, ::testing::Each(::testing::HasSubstr("GTimer: willExecuteTick is 'null'")));
}

TEST_F(GTimerTest, TimeScaleZeroHoldsDelaysAndTicksButNotUpdates) {
    Ticker& f = Make("f");
    Ticker& g = Make("g");
    Ticker& u = Make("u");
    // One frame brings the game time to 0.1 s before it is stopped. The ten frames of the run then
    // call the update ten times, all stamped "u@1", while the delay and the endless tick wait.
    Frame();
    GetEngine().Time().SetScale(0.0f);
    GTimer::ins().addDelay(f.Action(), 0.1f);
    GTimer::ins().addTick(g.Action(), 0.1f, -1);
    GTimer::ins().addUpdate(u.Action());
    Run(1.0);
    EXPECT_EQ(journal.size(), 10U);
    EXPECT_THAT(journal, ::testing::Each("u@1"));
}

TEST_F(GTimerTest, ASecondPumpLeaves) {
    Node& extra = GetEngine().Tree().Root().AddChild("Extra");
    extra.AddComponent<GTimerMono>();
    // The newcomer marks its own node for destruction, and an instance remains registered.
    EXPECT_TRUE(extra.IsMarkedForDestruction());
    EXPECT_NE(GTimerMono::instance(), nullptr);
}

TEST_F(GTimerTest, TheBackgroundTimeReachesTheGame) {
    int away = -1;
    Object listener;
    GTimer::ins().onPauseResume = {&listener, [&](int seconds) { away = seconds; }};
    Frame();
    GetEngine().Background();
    Sleep(30.0);
    GetEngine().Foreground();
    EXPECT_EQ(away, 30);
}

}  // namespace
}  // namespace zindora::test
