/*
 * Writes a number of seconds as a countdown, choosing between a capped count of days, days alone,
 * days with hours, and a clock. The shorter overload starts from the English words, lets a loaded
 * language replace them and passes them on to the longer one, which formats without asking the
 * language manager.
 */
#include "framework/language/countdown_text.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/language/language_manager.h"

namespace zindora {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

constexpr std::string_view kDayHourKey = "Time_DayHour";
constexpr std::string_view kDaysKey = "Time_Days";
constexpr std::string_view kManyDaysKey = "Time_ManyDays";

void Take(std::string_view key, std::string& into) {
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
    // A missing or empty entry leaves the default, so each phrase falls back on its own.
    if (entry != nullptr && !entry->value.empty()) into = entry->value;
}

}  // namespace

std::string CountdownText(int seconds, bool dropHours) {
    CountdownWords words;
    // Before a language is loaded (a tool, a test) countdowns read as in English.
    if (LanguageManager::HasInstance()) {
        Take(kDayHourKey, words.dayHour);
        Take(kDaysKey, words.days);
        Take(kManyDaysKey, words.manyDays);
    }
    return CountdownText(seconds, dropHours, words);
}

std::string CountdownText(int seconds, bool dropHours, const CountdownWords& words) {
    seconds = std::max(0, seconds);
    const int days = seconds / kSecondsPerDay;
    // The cap itself is still exact: 99 days reads "99 days", 100 reads "99+ days".
    if (days > kMostDays) return Format(words.manyDays, kMostDays);
    if (days >= kDaysWithHours) return Format(words.days, days);
    const int hours = seconds / kSecondsPerHour;
    // `hours` counts the whole time, hence the remainder: 93600 seconds are 26 hours, written "1d
    // 02h".
    if (days > 0) return Format(words.dayHour, days, hours % 24);
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (dropHours && hours == 0) return Format("{0:00}:{1:00}", minutes, seconds % kSecondsPerMinute);
    return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds % kSecondsPerMinute);
}

}  // namespace zindora
