/*
 * Checks calendar arithmetic, time zones, and the writing and reading of date text. The fixture
 * installs a Clock with a fixed device time, which the static functions such as DateTime::Now and
 * the zone conversions consult, so the clock must exist before they are called. Formatting and
 * parsing are tested apart first and then against each other over two years of moments. Equality
 * of two DateTime values ignores their kind, which is why kinds are checked separately.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/date_text.h"
#include "engine/core/error.h"

namespace zindora {
namespace {

using namespace std::chrono_literals;

/// A device at 23:59:26.5 UTC on 17 December 2026, an hour east of Greenwich.
class DateTimeTest : public testing::Test {
protected:
    // Static, so it can be called while the clock member is being initialised. Half a minute
    // before midnight UTC with an offset of one hour, the local date is already the 18th, so
    // mixing up UTC and local time shows in the day as well as the hour.
    static DeviceTime Device() {
        DeviceTime device;
        device.wall =
            WallTime(std::chrono::sys_days(std::chrono::December / 17 / 2026) + 23h + 59min + 26s + 500ms);
        device.utcOffset = 1h;
        device.standardUtcOffset = 1h;
        return device;
    }

    Clock _clock{Device()};
};

TEST_F(DateTimeTest, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // A millisecond has 10000 ticks, so the last representable one still has 9999 ticks after its
    // start.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::kMaxTicks);
    const DateTime moment(2024, 2, 29, 13, 4, 5, 678);
    EXPECT_EQ(moment.Year(), 2024);
    EXPECT_EQ(moment.Month(), 2);
    EXPECT_EQ(moment.Day(), 29);
    EXPECT_EQ(moment.Hour(), 13);
    EXPECT_EQ(moment.Minute(), 4);
    EXPECT_EQ(moment.Second(), 5);
    EXPECT_EQ(moment.Millisecond(), 678);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(moment.DayOfYear(), 60);
    EXPECT_EQ(moment.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime().WeekDay(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2026, 12, 17).WeekDay(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2027, 1, 3).WeekDay(), DayOfWeek::Sunday);
    EXPECT_THROW(DateTime(2026, 2, 29), Error);
    EXPECT_THROW(DateTime(2026, 1, 1, 24), Error);
    EXPECT_THROW(DateTime(-1), Error);
}

TEST_F(DateTimeTest, AddsAndComparesClockReadings) {
    const DateTime start(2024, 1, 31, 12, 0, 0);
    // Month steps keep the day where they can and otherwise fall back to the month's last day. The
    // order of steps matters: adding the year first gives 31 January 2025, and the month then
    // lands on 28 February.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-13), DateTime(2022, 12, 31, 12, 0, 0));
    EXPECT_EQ(start.AddYears(1).AddMonths(1), DateTime(2025, 2, 28, 12, 0, 0));
    EXPECT_EQ(start.AddDays(0.5), DateTime(2024, 2, 1));
    // Fractions of a millisecond are lost: 1.0004 seconds is 1000.4 milliseconds, and 1000 are
    // added.
    EXPECT_EQ(start.AddSeconds(1.0004), start.AddMilliseconds(1000));
    EXPECT_EQ(start.AddHours(-12).AddMinutes(90), DateTime(2024, 1, 31, 1, 30, 0));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
    // Same reading, different kind, still equal; no zone conversion takes place in a comparison.
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 0, 0, DateKind::Utc),
              DateTime(2024, 3, 1, 0, 0, 0, 0, DateKind::Local));
    EXPECT_LT(DateTime(2024, 3, 1), DateTime(2024, 3, 1).AddMilliseconds(1));
    EXPECT_EQ(start.AddDays(1).Kind(), DateKind::Unspecified);
    EXPECT_THROW((void)DateTime::MaxValue().AddDays(1), Error);
    EXPECT_THROW((void)DateTime::MinValue().AddSeconds(-1), Error);
    // 8000 years on from 2024 is past year 9999, and leaving the range throws instead of wrapping
    // or clamping.
    EXPECT_THROW((void)start.AddMonths(12 * 8000), Error);
}

TEST_F(DateTimeTest, TakesTheTimeAndItsZoneFromTheEngineClock) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now, DateTime(2026, 12, 18, 0, 59, 26, 500));
    EXPECT_EQ(now.Kind(), DateKind::Local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 17, 23, 59, 26, 500));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateKind::Utc);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 18));
    // Now and UtcNow are read at separate moments here, so the comparison relies on the clock
    // standing still during the test.
    EXPECT_EQ(now.ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(now.ToLocalTime(), now);
    // An unspecified kind is read according to the direction asked for: as UTC when converting to
    // local, which adds the hour, and as local when converting to universal, which takes it off.
    EXPECT_EQ(DateTime(2026, 1, 1).ToLocalTime(), DateTime(2026, 1, 1, 1, 0, 0));
    EXPECT_EQ(DateTime(2026, 1, 1).ToUniversalTime(), DateTime(2025, 12, 31, 23, 0, 0));
}

TEST_F(DateTimeTest, WritesTheFormatsOfSavesLogsAndServers) {
    const DateTime late(2026, 12, 17, 23, 59, 26, 125);
    // An empty format means "G". A lone letter picks a whole standard format, so "d" writes the
    // full date and "%d" is needed for just the day. Backslashes and quotes make literal text. "f"
    // writes a fixed number of fraction digits, while "F" drops trailing zeros, so FFFF turns 1250
    // into 125.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "12/17/2026 11:59:26 PM"},
        {"G", "12/17/2026 11:59:26 PM"},
        {"d", "12/17/2026"},
        {"g", "12/17/2026 11:59 PM"},
        {"T", "11:59:26 PM"},
        {"s", "2026-12-17T23:59:26"},
        {"o", "2026-12-17T23:59:26.1250000"},
        {"yyyyMMddHHmmss", "20261217235926"},
        {"yyyyMMdd", "20261217"},
        {"yyyy.MM.dd_HH.mm.ss", "2026.12.17_23.59.26"},
        {"yyyy-MM-dd HH:mm:ss", "2026-12-17 23:59:26"},
        {"HH:mm:ss.fff", "23:59:26.125"},
        {"HH:mm:ss.FFFF", "23:59:26.125"},
        {"ss.FFF's'", "26.125s"},
        {"MMM d, dddd", "Dec 17, Thursday"},
        {"MMMM ddd yy", "December Thu 26"},
        {"h tt t", "11 PM P"},
        {"%d", "17"},
        {"\\d\\a\\y d", "day 17"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatDateTime(late, format), text) << format;
    // On the 12-hour clock both hour 0 and hour 12 are written as 12, with AM and PM telling them
    // apart.
    EXPECT_EQ(FormatDateTime(DateTime(2026, 3, 7, 0, 5, 3), ""), "3/7/2026 12:05:03 AM");
    EXPECT_EQ(FormatDateTime(DateTime(2026, 3, 7, 12, 0, 0), "G"), "3/7/2026 12:00:00 PM");
    EXPECT_EQ(FormatDateTime(DateTime(7, 1, 2), "yyyy y"), "0007 7");
    // The "o" format records the kind in its ending: "Z" for UTC, the offset for local, and
    // nothing for unspecified, as in the table above.
    EXPECT_EQ(FormatDateTime(DateTime::UtcNow(), "o"), "2026-12-17T23:59:26.5000000Z");
    EXPECT_EQ(FormatDateTime(DateTime::Now(), "o"), "2026-12-18T00:59:26.5000000+01:00");
    EXPECT_EQ(FormatDateTime(DateTime::Now(), "ss.F"), "26.5");
    // With a zero fraction "F" writes nothing and takes the decimal point with it.
    EXPECT_EQ(FormatDateTime(DateTime(2026, 1, 1), "ss.F"), "00");
    EXPECT_THROW((void)FormatDateTime(late, "Q"), Error);
    // Eight fraction digits are refused, as a tick is the seventh decimal of a second.
    EXPECT_THROW((void)FormatDateTime(late, "ss.ffffffff"), Error);
}

TEST_F(DateTimeTest, ReadsExactFormatsStrictly) {
    struct Case {
        std::string_view text;
        std::string_view format;
        std::optional<DateTime> expected;
    };
    // Text that does not fit gives an empty optional rather than an error, and so does a format
    // with an unclosed quote. Missing date fields default to 1 January of year 1. The text must be
    // used up exactly, with no spare blanks or digits, though "am" may be lower case. An offset is
    // converted to local time: 23:59:26+03:00 is 20:59:26 UTC, so 21:59:26 on this device.
    const Case cases[] = {
        {"20261217235926", "yyyyMMddHHmmss", DateTime(2026, 12, 17, 23, 59, 26)},
        {"20261217", "yyyyMMdd", DateTime(2026, 12, 17)},
        {"2026.12.17_23.59.26", "yyyy.MM.dd_HH.mm.ss", DateTime(2026, 12, 17, 23, 59, 26)},
        {"12/17/2026 11:59:26 PM", "G", DateTime(2026, 12, 17, 23, 59, 26)},
        {"3/7/2026 12:05:03 am", "M/d/yyyy h:mm:ss tt", DateTime(2026, 3, 7, 0, 5, 3)},
        {"23:59:26.125", "HH:mm:ss.fff", DateTime(1, 1, 1, 23, 59, 26, 125)},
        {"20280229000000", "yyyyMMddHHmmss", DateTime(2028, 2, 29)},
        {"2026121723592", "yyyyMMddHHmmss", {}},
        {"202612172359266", "yyyyMMddHHmmss", {}},
        {"", "yyyyMMddHHmmss", {}},
        {" 20261217235926", "yyyyMMddHHmmss", {}},
        {"20261317000000", "yyyyMMddHHmmss", {}},
        {"20260229000000", "yyyyMMddHHmmss", {}},
        {"20261217246000", "yyyyMMddHHmmss", {}},
        {"2026-12-17", "yyyyMMdd", {}},
        {"2026121x", "yyyyMMdd", {}},
        {"13:00:00 PM", "h:mm:ss tt", {}},
        {"20261217", "yyyyMM'", {}},
        {"2026-12-17T23:59:26.0000000+03:00", "o", DateTime(2026, 12, 17, 21, 59, 26)},
        {"2026-12-17T23:59:26.000000Z", "o", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDateTimeExact(c.text, c.format), c.expected) << c.text << " as " << c.format;
    }
    EXPECT_EQ(ParseDateTimeExact("20261217235926", "yyyyMMddHHmmss")->Kind(), DateKind::Unspecified);
}

TEST_F(DateTimeTest, ReadsTheTextsOfDevicesAndServers) {
    struct Case {
        std::string_view text;
        std::optional<DateTime> expected;
    };
    // Looser than the exact reader: outer blanks, one-digit fields, two-digit years and an absent
    // time or seconds are accepted, with month first or year first. Still refused are mixed
    // separators, leftover words, impossible dates, a 13 with PM, a one-digit offset and digits
    // without separators.
    const Case cases[] = {
        {"12/17/2026 11:59:26 PM", DateTime(2026, 12, 17, 23, 59, 26)},
        {"3/7/2026 9:05:03 PM", DateTime(2026, 3, 7, 21, 5, 3)},
        {"12/18/2026 12:00:00 AM", DateTime(2026, 12, 18)},
        {" 12/17/2026 1:02:03 am ", DateTime(2026, 12, 17, 1, 2, 3)},
        {"12/17/2026", DateTime(2026, 12, 17)},
        {"12/17/26 10:00", DateTime(2026, 12, 17, 10, 0, 0)},
        {"2026-12-17 23:59:26", DateTime(2026, 12, 17, 23, 59, 26)},
        {"2026/12/1 8:00", DateTime(2026, 12, 1, 8, 0, 0)},
        {"2026-12-17T23:59:26.5", DateTime(2026, 12, 17, 23, 59, 26, 500)},
        {"2026-12-17T23:59:26.5Z", DateTime(2026, 12, 18, 0, 59, 26, 500)},
        {"2026-12-17T23:59:26+03:00", DateTime(2026, 12, 17, 21, 59, 26)},
        {"", {}},
        {"abc", {}},
        {"13/1/2026", {}},
        {"2/30/2026", {}},
        {"12/17/2026 13:00:00 PM", {}},
        {"12/17/2026 24:00:00", {}},
        {"12/17/2026 11:59:26 XM", {}},
        {"12/17/2026 11:59:26 PM later", {}},
        {"12/17/2026 11:", {}},
        {"12-17/2026", {}},
        {"2026-12-17T23:59:26+3", {}},
        {"20261217235926", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDateTime(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseDateTime("12/17/2026")->Kind(), DateKind::Unspecified);
    // A text with a zone comes back converted to local time and marked so, while one without stays
    // unspecified.
    EXPECT_EQ(ParseDateTime("2026-12-17T23:59:26Z")->Kind(), DateKind::Local);
}

TEST_F(DateTimeTest, ReadsBackWhatItWrites) {
    // The step is 5 days, 11 hours, 59 minutes and 30 seconds, so day, hour, minute and second all
    // vary and about 130 moments are tried.
    for (DateTime moment(2024, 1, 1, 0, 0, 1); moment.Year() < 2026; moment = moment.AddMinutes(7919.5)) {
        // The default and compact formats carry no fraction of a second, so the value must be cut
        // to whole seconds to compare equal after the trip.
        const DateTime whole(moment.Ticks() - moment.Ticks() % TimeSpan::kTicksPerSecond);
        EXPECT_EQ(ParseDateTime(FormatDateTime(whole)), whole) << FormatDateTime(whole);
        EXPECT_EQ(ParseDateTimeExact(FormatDateTime(whole, "yyyyMMddHHmmss"), "yyyyMMddHHmmss"), whole);
        for (const DateKind kind : EnumValues<DateKind>()) {
            const DateTime marked = moment.WithKind(kind);
            const auto back = ParseDateTimeExact(FormatDateTime(marked, "o"), "o");
            ASSERT_TRUE(back.has_value()) << FormatDateTime(marked, "o");
            // Ticks and kind are compared one by one, since equality alone would let a lost kind
            // pass.
            EXPECT_EQ(back->Ticks(), marked.Ticks());
            EXPECT_EQ(back->Kind(), kind);
        }
        const DateTime local = moment.WithKind(DateKind::Local);
        // The written offset is the device's own, so converting back to local time must cancel out
        // exactly.
        EXPECT_EQ(ParseDateTime(FormatDateTime(local, "o")), local);
    }
}

TEST(TimeSpan, SplitsIntoPartsAndText) {
    // The arguments are hours, minutes and seconds, and hours may exceed a day: 30 hours split
    // into 1 day and 6 hours, 30 * 3600 + 5 = 108005 seconds in total.
    const TimeSpan span(30, 0, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 6);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_EQ(span.TotalSeconds(), 108'005.0);
    EXPECT_EQ(TimeSpanText(span), "1.06:00:05");
    // The sign stands before the whole text, and a fraction appears with seven digits when it is
    // not zero.
    EXPECT_EQ(TimeSpanText(-TimeSpan::FromSeconds(1.5)), "-00:00:01.5000000");
    EXPECT_EQ(TimeSpanText(TimeSpan()), "00:00:00");
    // A single argument counts ticks, at ten million to the second.
    EXPECT_EQ(TimeSpan(596'000'000).TotalSeconds(), 59.6);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(36, 0, 0));
}

}  // namespace
}  // namespace zindora
