/*
 * Answers which pass season holds at a given second and turns season lists into settings JSON and
 * back. `Read` checks a list before it reaches the constructor or `Set`, and `Answer` builds the
 * reply from what `SeasonAt` picks. The list is shared between threads under `_mutex`, and
 * `SeasonAt` returns a copy, so a reply stays consistent while `Set` replaces the list.
 */
#include "server/activities/pass_schedule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/date_text.h"
#include "engine/core/date_time.h"
#include "engine/core/error.h"

namespace zindora::server {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

DateTime UtcAt(std::int64_t unixSeconds) {
    return DateTime(DateTime::kUnixEpochTicks + unixSeconds * TimeSpan::kTicksPerSecond, DateKind::Utc);
}

// Rounds down where `/` rounds toward zero. One second before the rolling epoch, -1 / 2,419,200 is
// 0 with a remainder, so the result is -1 and the season starting 28 days before the epoch is
// found.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

// At least one day, or the rolling length would be 0 and `SeasonAt` would divide by it.
PassSchedule::PassSchedule(std::vector<PassSeason> seasons, int seasonDays)
    : _seasons(std::move(seasons)), _seasonDays(std::max(1, seasonDays)) {}

// An empty list brings the rolling seasons back.
void PassSchedule::Set(std::vector<PassSeason> seasons) {
    const std::scoped_lock lock(_mutex);
    _seasons = std::move(seasons);
}

PassSeason PassSchedule::SeasonAt(std::int64_t now) const {
    const std::scoped_lock lock(_mutex);
    if (_seasons.empty()) {
        const std::int64_t length = _seasonDays * kSecondsPerDay;
        const std::int64_t start = kRollingEpoch + FloorDiv(now - kRollingEpoch, length) * length;
        return {.issue = FormatDateTime(UtcAt(start), "yyyyMMdd"), .start = start, .end = start + length};
    }
    const PassSeason* over = nullptr;
    const PassSeason* next = nullptr;
    for (const PassSeason& season : _seasons) {
        // The end is exclusive, so at the second where one season ends and another starts, the new
        // one is told. Where seasons overlap, the first listed wins.
        if (season.start <= now && now < season.end) return season;
        if (season.end <= now && (over == nullptr || season.end > over->end)) over = &season;
        if (season.start > now && (next == nullptr || season.start < next->start)) next = &season;
    }
    if (over != nullptr) return *over;
    // `next` is set here: the list is not empty, and a season that is neither running nor over
    // must start later.
    PassSeason coming = *next;
    coming.available = false;
    return coming;
}

Json PassSchedule::Answer(std::int64_t now) const {
    const PassSeason season = SeasonAt(now);
    // An ended season gives 0 and not a negative time; 90 seconds left become 900,000,000 ticks.
    const std::int64_t left = std::max<std::int64_t>(0, season.end - now);
    Json data = Json::object();
    data["issue"] = season.issue;
    data["startTime"] = FormatDateTime(UtcAt(season.start));
    data["endTime"] = FormatDateTime(UtcAt(season.end));
    data["currentTime"] = FormatDateTime(UtcAt(now));
    data["endTimeSpan"] = left * TimeSpan::kTicksPerSecond;
    data["available"] = season.available && now >= season.start;
    return data;
}

std::vector<PassSeason> PassSchedule::Read(const Json& member) {
    std::vector<PassSeason> seasons;
    // An absent setting reads as no seasons, which means the rolling ones.
    if (member.is_null()) return seasons;
    if (!member.is_array()) throw Error("the setting pass_seasons is not a list");
    for (const Json& one : member) {
        const auto issue = one.find("issue");
        const auto start = one.find("start");
        const auto end = one.find("end");
        // `find` on a value that is not an object gives `end()`, so the lookups above may come
        // before this test. Equal start and end are refused too.
        if (!one.is_object() || issue == one.end() || !issue->is_string() || start == one.end() ||
            !start->is_number_integer() || end == one.end() || !end->is_number_integer() ||
            start->get<std::int64_t>() >= end->get<std::int64_t>()) {
            throw Error("a season of pass_seasons needs an issue and a start before its end");
        }
        const auto available = one.find("available");
        if (available != one.end() && !available->is_boolean())
            throw Error("the available of a season of pass_seasons is not true or false");
        // A season that doesn't say whether it is available counts as available.
        seasons.push_back({.issue = issue->get<std::string>(),
                           .start = start->get<std::int64_t>(),
                           .end = end->get<std::int64_t>(),
                           .available = available == one.end() || available->get<bool>()});
    }
    return seasons;
}

Json PassSchedule::Write(const std::vector<PassSeason>& seasons) {
    Json list = Json::array();
    for (const PassSeason& season : seasons) {
        list.push_back({{"issue", season.issue},
                        {"start", season.start},
                        {"end", season.end},
                        {"available", season.available}});
    }
    return list;
}

}  // namespace zindora::server
