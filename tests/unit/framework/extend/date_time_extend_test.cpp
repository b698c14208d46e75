/*
 * Checks date parsing, writing and second counts under a clock fixed eight hours east of UTC. The
 * offset makes a wrong conversion visible, since local and UTC readings then differ by 28800
 * seconds. Text that does not parse yields the caller's fallback, or the current time where no
 * fallback is taken.
 */
#include "framework/extend/date_time_extend.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace zindora {
namespace {

class DateTest : public testing::Test {
protected:
    static DeviceTime EastOfUtc() {
        DeviceTime time;
        time.wall = WallTime(std::chrono::seconds(1'800'000'000));
        time.utcOffset = std::chrono::hours(8);
        time.standardUtcOffset = std::chrono::hours(8);
        return time;
    }
    // Built from a fixed device time that no test advances, so two readings of the present agree.
    Clock clock{EastOfUtc()};
};

TEST_F(DateTest, ReadsAndWritesTheCompactForms) {
    const DateTime fallback(2000, 1, 1);
    const DateTime local = DateTimeExtend::ParseFull(fallback, "20261217235926", true);
    EXPECT_EQ(local, DateTime(2026, 12, 17, 23, 59, 26));
    EXPECT_EQ(local.Kind(), DateKind::Local);
    // The last argument tells whether the text is already local. With false it is read as UTC and
    // moved: 23:59:26 plus 8 hours is 07:59:26 on the next day, and the result is still marked
    // Local.
    const DateTime fromUtc = DateTimeExtend::ParseFull(fallback, "20261217235926", false);
    EXPECT_EQ(fromUtc, DateTime(2026, 12, 18, 7, 59, 26));
    EXPECT_EQ(fromUtc.Kind(), DateKind::Local);
    // One digit short, empty, and punctuated: the form must match exactly, and a failure returns
    // the fallback without throwing.
    for (const char* unreadable : {"2026121723592", "", "2026-12-17"}) {
        EXPECT_EQ(DateTimeExtend::ParseFull(fallback, unreadable, true), fallback) << unreadable;
    }
    EXPECT_EQ(DateTimeExtend::ParseDate(fallback, "20260305", true), DateTime(2026, 3, 5));
    EXPECT_EQ(DateTimeExtend::ToStringFull(DateTime(2026, 3, 5, 7, 8, 9)), "20260305070809");
    EXPECT_EQ(DateTimeExtend::ToStringDate(DateTime(2026, 3, 5, 17, 8, 9)), "20260305");
}

TEST_F(DateTest, CountsSecondsOnTheClockReading) {
    // The kind is ignored: both dates count their written fields from 1970 and give 5, with no
    // offset taken off.
    EXPECT_EQ(DateTimeExtend::TotalSeconds(DateTime(1970, 1, 1, 0, 0, 5, 0, DateKind::Local)), 5);
    EXPECT_EQ(DateTimeExtend::TotalSeconds(DateTime(1970, 1, 1, 0, 0, 5, 0, DateKind::Utc)), 5);
    EXPECT_EQ(DateTimeExtend::TotalSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);  // toward zero
    // The way back does not shift either: 86405 seconds is one day and 5 seconds, written as read
    // though marked Local.
    const DateTime back = MDateTime::GetDateTimeBySeconds(86400 + 5);
    EXPECT_EQ(back, DateTime(1970, 1, 2, 0, 0, 5));
    EXPECT_EQ(back.Kind(), DateKind::Local);
    // The present, by contrast, is the plain UTC count, without 28800 added.
    EXPECT_EQ(DateTimeExtend::GetLocalTimeStamp(), 1'800'000'000);
}

TEST_F(DateTest, FallsBackOnTextsThatDoNotRead) {
    const DateTime fallback(2001, 2, 3);
    EXPECT_EQ(MDateTime::Parse("", fallback), fallback);
    EXPECT_EQ(MDateTime::Parse("not a date", fallback), fallback);
    EXPECT_EQ(MDateTime::Parse("12/17/2026 11:59:26 PM", fallback), DateTime(2026, 12, 17, 23, 59, 26));
    // There is no fallback to pass here, so unreadable text gives the present time.
    EXPECT_EQ(MDateTime::GetByString("bad", "yyyyMMdd", true), DateTime::Now());
}

}  // namespace
}  // namespace zindora
