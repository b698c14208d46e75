/*
 * Does date arithmetic on plain counts of 100 ns ticks and goes through std::chrono only when a
 * year, month or day is wanted. Ticks are split into whole days, which are shifted between day 0
 * at 0001-01-01 and chrono's day 0 at 1970-01-01. Moves by days, hours or smaller units end in
 * `Add`, whose result passes the range check of the tick constructor. Local and universal readings
 * differ by the device's offset at the moment of the call, whatever the date converted.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/error.h"

namespace zindora {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;

// The epoch lies 719,162 days after 0001-01-01, so tick 0 becomes chrono day -719,162. The
// division drops the time of day and rounds the right way only because ticks are never negative.
chrono::year_month_day CalendarDay(std::int64_t ticks) {
    const auto days = ticks / kDay - DateTime::kUnixEpochTicks / kDay;
    return chrono::year_month_day(chrono::sys_days(chrono::days(days)));
}

// The inverse of `CalendarDay`, giving midnight: 1970-01-02 is chrono day 1, hence 719,163 days of
// ticks.
std::int64_t TicksOf(const chrono::year_month_day& day) {
    return (chrono::sys_days(day).time_since_epoch().count() + DateTime::kUnixEpochTicks / kDay) * kDay;
}

std::int64_t Checked(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) throw Error("a date-time outside years 1 to 9999");
    return ticks;
}

/// Whole milliseconds: fractional days, hours and seconds are added to the millisecond.
std::int64_t MillisecondTicks(double amount, double millisecondsPerUnit) {
    const double milliseconds = std::round(amount * millisecondsPerUnit);
    // Written as a negated "less than" so that NaN fails too. The limit lies beyond the calendar's
    // 3.2e14 milliseconds, yet times 10,000 it still fits 64 bits.
    if (!(std::abs(milliseconds) < 4e14)) throw Error("a date-time outside years 1 to 9999");
    return static_cast<std::int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond;
}

std::int64_t LocalOffsetTicks() {
    return static_cast<std::int64_t>(Clock::Get().Device().utcOffset.count()) * TimeSpan::kTicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // At ten million ticks a second this bound gives 9e18, just inside a signed 64-bit count; NaN
    // is refused as well.
    if (!(std::abs(seconds) < 9e11)) throw Error("a time span of {} seconds", seconds);
    return TimeSpan(static_cast<std::int64_t>(std::round(seconds * static_cast<double>(kTicksPerSecond))));
}

DateTime::DateTime(std::int64_t ticks, DateKind kind) : _ticks(Checked(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateKind kind)
    : _kind(kind) {
    const bool clock = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
                       millisecond >= 0 && millisecond < 1000;
    if (!IsValid(year, month, day) || !clock) {
        throw Error("no such date-time: {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second,
                    millisecond);
    }
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // Needs no `Checked`: the tests above already confine the result to the calendar.
    _ticks =
        TicksOf(date) + TimeSpan(hour, minute, second).Ticks() + millisecond * TimeSpan::kTicksPerMillisecond;
}

bool DateTime::IsValid(int year, int month, int day) {
    // Ranges come first because chrono's month and day hold only small values, and because chrono
    // accepts year 0. `ok()` then rejects days such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return chrono::year_month_day{chrono::year(year), chrono::month(month), chrono::day(day)}.ok();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return FromWallTime(Clock::Get().Device().wall);
}

DateTime DateTime::FromWallTime(WallTime wall) {
    // Ten ticks make one microsecond, so the count in `WallTime` has to be in microseconds.
    return DateTime(kUnixEpochTicks + wall.time_since_epoch().count() * 10, DateKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

// The 1 added is Monday's place in an enum that starts at Sunday: 1970-01-01 gives 719,163 % 7 =
// 4, Thursday.
DayOfWeek DateTime::WeekDay() const {
    // Day zero, 0001-01-01, was a Monday.
    return static_cast<DayOfWeek>((_ticks / kDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const chrono::year_month_day first{chrono::year(Year()), chrono::January, chrono::day(1)};
    return static_cast<int>((_ticks - TicksOf(first)) / kDay) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % kDay, _kind);
}

DateTime DateTime::Add(TimeSpan span) const {
    // Tested before adding: with both operands within `kMaxTicks` the sum cannot overflow, and the
    // constructor can then judge it.
    if (span.Ticks() > kMaxTicks || span.Ticks() < -kMaxTicks)
        throw Error("a date-time outside years 1 to 9999");
    return DateTime(_ticks + span.Ticks(), _kind);
}

DateTime DateTime::AddDays(double days) const {
    return Add(TimeSpan(MillisecondTicks(days, 86'400'000.0)));
}

DateTime DateTime::AddHours(double hours) const {
    return Add(TimeSpan(MillisecondTicks(hours, 3'600'000.0)));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return Add(TimeSpan(MillisecondTicks(minutes, 60'000.0)));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return Add(TimeSpan(MillisecondTicks(seconds, 1000.0)));
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return Add(TimeSpan(MillisecondTicks(milliseconds, 1.0)));
}

DateTime DateTime::AddMonths(int months) const {
    // Ten thousand years either way covers every possible move and keeps the sum below from
    // overflowing.
    if (months < -120'000 || months > 120'000) throw Error("a date-time outside years 1 to 9999");
    const chrono::year_month_day day = CalendarDay(_ticks);
    // Months counted from January of year 0. 2024-01-31 plus one month gives 24,289: year 2024,
    // remainder 1, so February, where day 31 is cut to 29.
    const int index =
        static_cast<int>(day.year()) * 12 + static_cast<int>(static_cast<unsigned>(day.month())) - 1 + months;
    // Must precede the split below, since division and remainder of a negative index would give a
    // wrong month.
    if (index < 12 || index / 12 > 9999) throw Error("a date-time outside years 1 to 9999");
    const chrono::year_month month{chrono::year(index / 12),
                                   chrono::month(static_cast<unsigned>(index % 12 + 1))};
    const auto last = chrono::year_month_day_last(month.year(), chrono::month_day_last(month.month())).day();
    const chrono::year_month_day moved{month.year(), month.month(), std::min(day.day(), last)};
    return DateTime(TicksOf(moved) + _ticks % kDay, _kind);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateKind::Local) return *this;
    // Near the ends of the calendar the offset could lead outside it; the reading then stops at
    // the first or last tick instead of throwing.
    const std::int64_t ticks = std::clamp(_ticks + LocalOffsetTicks(), std::int64_t{0}, kMaxTicks);
    return DateTime(ticks, DateKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateKind::Utc) return *this;
    const std::int64_t ticks = std::clamp(_ticks - LocalOffsetTicks(), std::int64_t{0}, kMaxTicks);
    return DateTime(ticks, DateKind::Utc);
}

}  // namespace zindora
