#pragma once

#include <string>
#include <string_view>

namespace zindora {

/// How the language writes the longer countdowns: a few days with their hours ("3d 04h"), more
/// days alone ("45 days"), and a far end as a capped count ("99+ days"). Each holds "{0}" for the
/// days, and the first "{1:00}" for the hours.
struct CountdownWords {
    std::string dayHour = "{0}d {1:00}h";
    std::string days = "{0} days";
    std::string manyDays = "{0}+ days";
};

/// The time left before something ends, as a store game shows it on every timer: the clock
/// "hh:mm:ss" within the last day, days and hours within `kDaysWithHours`, days alone up to
/// `kMostDays`, and beyond that the cap, since a date years away is no countdown to the player.
/// With `dropHours`, the clock leaves out its hours within the last hour ("mm:ss"). A time that
/// has passed reads as zero. Every countdown the player reads is written through here.
[[nodiscard]] std::string CountdownText(int seconds, bool dropHours = false);
[[nodiscard]] std::string CountdownText(int seconds, bool dropHours, const CountdownWords& words);

/// Up to this many days a countdown still gives the hours.
inline constexpr int kDaysWithHours = 7;
/// The most days a countdown names; a later end reads as this many and more.
inline constexpr int kMostDays = 99;

}  // namespace zindora
