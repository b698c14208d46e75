/*
 * Converts between date-times, their texts and seconds counted from 1970. Both readers in
 * DateTimeExtend pass a successful read through AsLocal, whereas MDateTime::Parse returns the
 * value with the kind it was read with. TotalSeconds and GetDateTimeBySeconds apply no zone shift,
 * while GetLocalTimeStamp counts from universal time.
 */
#include "framework/extend/date_time_extend.h"

#include "engine/core/date_text.h"
#include "engine/core/rounding.h"

namespace zindora {
namespace {

[[nodiscard]] DateTime AsLocal(const DateTime& read, bool isLocal) {
    // A reading already marked local is final: isLocal has no say and no second shift is applied.
    if (read.Kind() == DateKind::Local) return read;
    // One branch only labels the reading, the other moves the clock: at two hours ahead of UTC,
    // 10:00 stays 10:00 with isLocal and becomes 12:00 without it.
    return isLocal ? read.WithKind(DateKind::Local) : read.WithKind(DateKind::Utc).ToLocalTime();
}

}  // namespace

std::int64_t DateTimeExtend::TotalSeconds(const DateTime& dateTime) {
    return (dateTime.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

DateTime DateTimeExtend::ParseBy(const DateTime& self, std::string_view timeInfo, std::string_view timeType,
                                 bool isLocal) {
    if (timeInfo.empty()) return self;
    const auto read = ParseDateTimeExact(timeInfo, timeType);
    return read ? AsLocal(*read, isLocal) : self;
}

DateTime DateTimeExtend::Parse(const DateTime& self, std::string_view s, bool isLocal) {
    const auto read = ParseDateTime(s);
    return read ? AsLocal(*read, isLocal) : self;
}

std::string DateTimeExtend::ToStringFull(const DateTime& dateTime) {
    return FormatDateTime(dateTime, TimeFormatFull);
}

std::string DateTimeExtend::ToStringDate(const DateTime& dateTime) {
    return FormatDateTime(dateTime, TimeFormatDate);
}

std::int64_t DateTimeExtend::GetLocalTimeStamp() {
    const auto ticks = DateTime::UtcNow().Ticks() - DateTime::kUnixEpochTicks;
    // The division is done in double because whole-number division would drop the fraction before
    // rounding. 2.5 s gives 2 and 3.5 s gives 4.
    return static_cast<std::int64_t>(
        RoundHalfEven(static_cast<double>(ticks) / static_cast<double>(TimeSpan::kTicksPerSecond)));
}

DateTime MDateTime::Parse(std::string_view s, const DateTime& defaultTime) {
    if (s.empty()) return defaultTime;
    return ParseDateTime(s).value_or(defaultTime);
}

DateTime MDateTime::GetDateTimeBySeconds(std::int64_t seconds) {
    return DateTime(DateTime::kUnixEpochTicks, DateKind::Local)
        .Add(TimeSpan(seconds * TimeSpan::kTicksPerSecond));
}

}  // namespace zindora
