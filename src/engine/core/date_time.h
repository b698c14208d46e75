#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"

namespace zindora {

ZINDORA_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// Whether a date-time's clock reading is local, universal or not said. Comparisons ignore it.
ZINDORA_ENUM(DateKind, Unspecified, Utc, Local);

/// A length of time in ticks of 100 ns, the unit that saves and the server use for time spans.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    /// Rounded to the nearest tick. Throws `Error` beyond some 28,000 years.
    [[nodiscard]] static TimeSpan FromSeconds(double seconds);
    [[nodiscard]] static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400.0); }

    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
    /// The parts of "d.hh:mm:ss.fffffff"; all carry the sign of the span.
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>(_ticks / kTicksPerMillisecond % 1000);
    }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(_ticks) / static_cast<double>(kTicksPerSecond);
    }
    [[nodiscard]] constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    [[nodiscard]] constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    [[nodiscard]] constexpr double TotalDays() const { return TotalSeconds() / 86'400.0; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A calendar date and time of day from year 1 to 9999, in ticks of 100 ns since 0001-01-01 00:00,
/// the form in which saves keep moments. The current time comes from the engine's clock only, so
/// that tests and the drive tool can set it.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// Ticks at 1970-01-01 00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Throws `Error` outside the calendar.
    explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    /// Throws `Error` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateKind kind = DateKind::Unspecified);

    [[nodiscard]] static bool IsValid(int year, int month, int day);
    [[nodiscard]] static constexpr DateTime MinValue() { return {}; }
    [[nodiscard]] static DateTime MaxValue() { return DateTime(kMaxTicks); }

    /// The device's clock now, as the engine's clock shows it for this frame.
    [[nodiscard]] static DateTime Now();
    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime Today() { return Now().Date(); }
    [[nodiscard]] static DateTime FromWallTime(WallTime wall);

    [[nodiscard]] std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] DateKind Kind() const { return _kind; }
    [[nodiscard]] DateTime WithKind(DateKind kind) const { return DateTime(_ticks, kind); }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return TimeOfDay().Hours(); }
    [[nodiscard]] int Minute() const { return TimeOfDay().Minutes(); }
    [[nodiscard]] int Second() const { return TimeOfDay().Seconds(); }
    [[nodiscard]] int Millisecond() const { return TimeOfDay().Milliseconds(); }
    [[nodiscard]] DayOfWeek WeekDay() const;
    /// 1 for the first of January.
    [[nodiscard]] int DayOfYear() const;
    /// Midnight of the same day, of the same kind.
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    /// These throw `Error` when the result leaves the calendar. Fractions round to the millisecond.
    [[nodiscard]] DateTime Add(TimeSpan span) const;
    [[nodiscard]] DateTime AddDays(double days) const;
    [[nodiscard]] DateTime AddHours(double hours) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
    /// Keeps the day where the month has it, else takes the month's last day.
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// Through the device's present offset from universal time. An unspecified reading counts as
    /// universal for `ToLocalTime` and as local for `ToUniversalTime`.
    [[nodiscard]] DateTime ToLocalTime() const;
    [[nodiscard]] DateTime ToUniversalTime() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    /// Compares clock readings only, whatever the kinds.
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateKind _kind = DateKind::Unspecified;
};

}  // namespace zindora
