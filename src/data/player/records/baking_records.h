#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/design/row.h"
#include "engine/core/date_time.h"

namespace zindora::baking {

/// The player's team as the competition's server names it; only `id` is used.
struct MyTeam {
    ZINDORA_ROW((std::string, id), (std::string, name), (std::string, created), (std::string, badge),
                (std::string, description), (std::string, type), (int, requiredLevel), (int, members),
                (int, limit));
};

/// The current issue of the baking competition, as the server gave it.
struct RequestIssueData {
    ZINDORA_ROW((std::string, issue), (std::string, startTime), (std::string, endTime),
                (std::string, currentTime), (std::int64_t, endTimeSpan), (bool, available),
                (std::optional<MyTeam>, myTeam));

    /// Parsed by `RefreshTime`; the zero date-time means not set.
    DateTime StartTime;
    DateTime EndTime;

    /// The key by which every match request names the issue.
    [[nodiscard]] std::string Issue() const { return "BakingTovlar@" + issue; }
    void RefreshTime();
};

/// One result of a team member: the level reached (0 for a loss) and the seconds it took.
struct RequestMatchData {
    ZINDORA_ROW((std::string, id), (std::string, issue), (std::string, teamId), (std::string, userId),
                (int, levelId), (int, grade), (std::string, extension));

    /// The display name from `extension`, read once.
    std::string _userName;

    void ParseExtension();
    [[nodiscard]] const std::string& GetUserName();
};

/// A result posted to the server; also the failure waiting to be reported.
struct PostMatchGrade {
    ZINDORA_ROW((std::string, Issue), (int, LevelId), (int, Grade), (std::string, Extension));
};

/// The player's own progress: revives bought and the five layer gifts taken.
struct ActivityData {
    static constexpr std::size_t kLayers = 5;
    using LayerFlags = std::array<bool, kLayers>;

    ZINDORA_ROW((int, reviveCount), (LayerFlags, receive));

    void InitData();
};

/// One level slot of the cake: the team's results for that level.
struct LevelData {
    ZINDORA_ROW((std::vector<RequestMatchData>, data));
};

}  // namespace zindora::baking
