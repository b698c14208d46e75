/*
 * Checks the arithmetic of energy refilling through one function that takes the value, cap,
 * period, saved gain time and current time, and returns what to do next. With the clock passed in,
 * results do not depend on when the test runs.
 */
#include "game/home/energy_regeneration.h"

#include <optional>

#include <gtest/gtest.h>

namespace zindora::home {
namespace {

using Outcome = EnergyRegeneration::Outcome;

TEST(EnergyRegeneration, CreditsWholePeriodsUpToTheCapAndCountsTheRestDown) {
    struct Case {
        const char* what;
        int value;
        int period;
        std::optional<double> secondsAgo;  // none: no period runs
        Outcome outcome;
        int credit;
        int remaining;
        double gainMoves;  // seconds the saved gain time moves forward
    };
    const DateTime now(2026, 12, 17, 23, 59, 26);
    constexpr int kCap = 5;
    // 650 seconds at 300 a period credit 2 and move the gain time by 600, so the remaining 50
    // still count. After 1700 seconds five periods have passed, but from 2 to the cap of 5 only
    // three fit, moving it by 900.
    for (const Case& c : {
             Case{"three periods fill it", 2, 300, 1000, Outcome::Credit, 3, 0, 900},
             Case{"five periods are cut to what fits", 2, 300, 1700, Outcome::Credit, 3, 0, 900},
             Case{"a part of a period counts on", 1, 300, 650, Outcome::Credit, 2, 0, 600},
             Case{"nothing due yet", 4, 300, 250, Outcome::Countdown, 0, 50, 0},
             Case{"a new period starts now", 3, 300, std::nullopt, Outcome::Countdown, 0, 300, 0},
             Case{"a clock set back waits longer", 3, 300, -1000, Outcome::Countdown, 0, 1300, 0},
             Case{"bought lives above the cap are full", 7, 300, 5000, Outcome::Full, 0, 0, 0},
             Case{"a period of no length gives nothing", 1, 0, 5000, Outcome::Stopped, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        std::optional<DateTime> gain;
        // A negative secondsAgo puts the gain time in the future: 1000 seconds ahead plus a period
        // of 300 leaves 1300.
        if (c.secondsAgo) gain = now.AddSeconds(-*c.secondsAgo);
        const auto step = EnergyRegeneration::Next(c.value, kCap, c.period, gain, now);
        EXPECT_EQ(step.outcome, c.outcome);
        EXPECT_EQ(step.credit, c.credit);
        EXPECT_EQ(step.remaining, c.remaining);
        // A full player keeps no gain time. Without one, the next period starts from now.
        if (c.outcome == Outcome::Full) {
            EXPECT_FALSE(step.gainTime);
        } else {
            ASSERT_TRUE(step.gainTime);
            EXPECT_EQ(*step.gainTime, gain.value_or(now).AddSeconds(c.gainMoves));
        }
    }
}

}  // namespace
}  // namespace zindora::home
