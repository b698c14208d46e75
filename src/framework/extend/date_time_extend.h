#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace zindora {

/// The game's two compact date-time texts ("yyyyMMddHHmmss" in saves and server replies, "yyyyMMdd"
/// for days) and seconds counted from 1970 on a date-time's own clock reading.
class DateTimeExtend {
public:
    static constexpr std::string_view TimeFormatFull = "yyyyMMddHHmmss";
    static constexpr std::string_view TimeFormatDate = "yyyyMMdd";
    static constexpr int SecondsPerMinute = 60;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerDay = 86400;

    /// Whole seconds from 1970-01-01 00:00:00 to the clock reading, whatever its kind: for the local
    /// time now that is Unix time plus the zone's offset. Truncated toward zero.
    [[nodiscard]] static std::int64_t TotalSeconds(const DateTime& dateTime);

    /// The text read exactly in `timeType`; `self` when it is empty or does not read. With `isLocal`
    /// the text is local time, else universal time turned into local; the result is marked local.
    [[nodiscard]] static DateTime ParseBy(const DateTime& self, std::string_view timeInfo,
                                          std::string_view timeType, bool isLocal);
    [[nodiscard]] static DateTime ParseFull(const DateTime& self, std::string_view timeInfo, bool isLocal) {
        return ParseBy(self, timeInfo, TimeFormatFull, isLocal);
    }
    [[nodiscard]] static DateTime ParseDate(const DateTime& self, std::string_view timeInfo, bool isLocal) {
        return ParseBy(self, timeInfo, TimeFormatDate, isLocal);
    }
    /// Any date-time text an en-US device writes, by the same rule of kinds; `self` when it does not read.
    [[nodiscard]] static DateTime Parse(const DateTime& self, std::string_view s, bool isLocal);

    [[nodiscard]] static std::string ToStringFull(const DateTime& dateTime);
    [[nodiscard]] static std::string ToStringDate(const DateTime& dateTime);

    /// Unix time of the device's clock, to the nearest second, halves to the even one.
    [[nodiscard]] static std::int64_t GetLocalTimeStamp();
};

/// Date-times read with a fallback, for saved texts that may be missing or written by older builds.
class MDateTime {
public:
    static constexpr std::string_view FormatFull = DateTimeExtend::TimeFormatFull;
    static constexpr std::string_view FormatDate = DateTimeExtend::TimeFormatDate;

    /// `defaultTime` for an empty or unreadable text.
    [[nodiscard]] static DateTime Parse(std::string_view s, const DateTime& defaultTime);
    /// The device's local time now as the fallback.
    [[nodiscard]] static DateTime Parse(std::string_view s) { return Parse(s, DateTime::Now()); }
    /// 1970-01-01 00:00:00 plus the seconds, marked local: the way back from `TotalSeconds`.
    [[nodiscard]] static DateTime GetDateTimeBySeconds(std::int64_t seconds);
    /// `DateTimeExtend::ParseBy` with the local time now as the fallback.
    [[nodiscard]] static DateTime GetByString(std::string_view timeInfo, std::string_view timeType,
                                              bool isLocal) {
        return DateTimeExtend::ParseBy(DateTime::Now(), timeInfo, timeType, isLocal);
    }
};

}  // namespace zindora
