/*
 * Checks the reading of the server's time text and the clock that runs on it. The fixture gives
 * the device a standard offset of eight hours and a current one of nine, so a reading made with
 * the wrong one is an hour off. Tests move time with Run and Sleep and let the service answer
 * through Settle.
 */
#include <gtest/gtest.h>

#include "services/clock/server_date_time_mgr.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

TEST(ServerClockText, TakesExactlyFourteenDigitsOfARealMoment) {
    struct Case {
        const char* text;
        std::optional<DateTime> moment;
    };
    // Length, digits and calendar all count: 2023 has no 29 February, hour 24 does not exist,
    // thirteen digits are too few, and a plus sign is no digit even where the length is right.
    const Case cases[] = {
        {"20240131235959", DateTime(2024, 1, 31, 23, 59, 59)},
        {"20240229000000", DateTime(2024, 2, 29)},
        {"20230229000000", std::nullopt},
        {"20240131246000", std::nullopt},
        {"2024013123595", std::nullopt},
        {"2024-01-31 23:59", std::nullopt},
        {"+0240131235959", std::nullopt},
    };
    for (const auto& one : cases)
        EXPECT_EQ(ServerDateTimeMgr::ParseServerTime(one.text), one.moment) << one.text;
}

class ServerClockTest : public ServicesTest {
protected:
    ServerClockTest() {
        device.standardUtcOffset = std::chrono::hours(8);
        device.utcOffset = std::chrono::hours(9);
        GetEngine().Time().SetDeviceTime(device);
    }

    int TimeRequests() {
        int count = 0;
        // TakeRequests hands over what came since the last call, so the counts of several rounds
        // can be added up.
        for (const auto& request : Service().TakeRequests()) count += request.path == "/common/time" ? 1 : 0;
        return count;
    }
};

TEST_F(ServerClockTest, RunsOnRealTimeFromTheDeviceClockUntilTheServerAnswers) {
    const DateTime start = DateTime::Now();
    auto& clock = ServerDateTimeMgr::I();
    Run(2.0);
    Sleep(30.0);
    device.wall += std::chrono::hours(48);  // the player moves the device clock
    GetEngine().Time().SetDeviceTime(device);
    Frame();
    EXPECT_FALSE(clock.IsServerTimeSynced);
    // Two seconds run, thirty slept and one frame of 0.1 make 32.1; the 48 hours the device clock
    // jumped do not show.
    EXPECT_EQ(clock.NetTime(), start.AddSeconds(32.1));
}

TEST_F(ServerClockTest, AnAnswerRebasesBothReadingsWithTheStandardOffsetOnly) {
    // 2024-01-31 23:59:59 UTC on the service.
    Service().SetClock(WallTime(std::chrono::seconds(1'706'745'599)));
    auto& clock = ServerDateTimeMgr::I();
    int successes = 0;
    struct Owner : Object {};
    Owner owner;
    clock.RequestRealTime({&owner, [&successes] { ++successes; }});
    Settle();
    ASSERT_TRUE(clock.IsServerTimeSynced);
    EXPECT_EQ(successes, 1);
    const DateTime utc = clock.NetTimeUtc();
    // The reply holds whole seconds and Settle runs some frames, so the reading may be up to a
    // second later.
    EXPECT_LE((utc - DateTime(2024, 1, 31, 23, 59, 59)).TotalSeconds(), 1.0);
    // Eight hours is the standard offset; the current one would give nine.
    EXPECT_EQ((clock.NetTime() - utc).TotalHours(), 8.0);
    Run(1.5);
    EXPECT_EQ((clock.NetTimeUtc() - utc).TotalSeconds(), 1.5);
}

TEST_F(ServerClockTest, AFailingServiceIsAskedTenTimesTenSecondsApartAndNoMore) {
    Service().SetFailing("/common/time", true);
    ServerDateTimeMgr::I().RequestRealTime(nullptr);
    int asked = 0;
    // Thirteen rounds are three more than the limit, so an eleventh request would be seen.
    for (int round = 0; round < 13; ++round) {
        Settle();
        asked += TimeRequests();
        Run(10.0);
    }
    EXPECT_EQ(asked, ServerDateTimeMgr::kAttemptLimit);
    EXPECT_FALSE(ServerDateTimeMgr::I().IsServerTimeSynced);
}

}  // namespace
}  // namespace zindora::test
