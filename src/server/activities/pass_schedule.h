#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace zindora::server {

/// One season of the main pass as the service schedules it, in Unix seconds.
struct PassSeason {
    std::string issue;
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool available = true;
};

/// The main pass's seasons, which every player's game asks for on each home arrival. The schedule
/// comes from the service's settings: the seasons listed there, or, while none is listed, seasons of
/// a fixed length one after another from a fixed first day, each named by its first day
/// ("yyyyMMdd", a season id without a point). Any thread.
class PassSchedule {
public:
    static constexpr int kDefaultSeasonDays = 28;
    /// 2026-01-05 00:00 UTC, a Monday: the first day of the first rolling season.
    static constexpr std::int64_t kRollingEpoch = 1'767'571'200;

    explicit PassSchedule(std::vector<PassSeason> seasons = {}, int seasonDays = kDefaultSeasonDays);

    void Set(std::vector<PassSeason> seasons);

    /// The season a player is told of at `now`: the one running, else the last one over (whose time
    /// left is 0, which ends it on the devices), else the next one, not yet available.
    [[nodiscard]] PassSeason SeasonAt(std::int64_t now) const;
    /// The reply's data: id, start and end as en-US texts in universal time, the time now, the time
    /// left in ticks of 100 ns agreeing with the end text, and whether the season is open.
    [[nodiscard]] Json Answer(std::int64_t now) const;

    /// The settings' member "pass_seasons" read; throws `Error` for one that is not a list of seasons.
    [[nodiscard]] static std::vector<PassSeason> Read(const Json& member);
    [[nodiscard]] static Json Write(const std::vector<PassSeason>& seasons);

private:
    mutable std::mutex _mutex;
    std::vector<PassSeason> _seasons;
    int _seasonDays;
};

}  // namespace zindora::server
