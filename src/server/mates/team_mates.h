#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "server/teams/team_service.h"
#include "server/teams/team_tables.h"

namespace zindora::server {

/// The other players of a lone player's world: simulated players and their teams, made at the
/// service's first start from the seed of its settings, who act through the same team rules as
/// real players. While a real player is in a team, its mates act on the service's clock a few
/// times an hour (chat, come and go, ask for lives and help with the player's, apply, post a pass
/// purchase, and now and then the leader leaves or kicks); a leader among them answers the
/// player's application a little after it came. They act when the player's next request shows
/// how much time has passed, so a run on a virtual clock repeats from the same seed.
class TeamMates {
public:
    /// Simulated players' ids: a letter first, so no real user's decimal id can ever equal one.
    static constexpr std::string_view kIdPrefix = "m";
    static constexpr int kPlayers = 120;
    /// The first action after a player joins comes within minutes, the next ones 8 to 25 apart.
    static constexpr int kFirstActionMin = 60;
    static constexpr int kFirstActionMax = 150;
    static constexpr int kActionGapMin = 8 * 60;
    static constexpr int kActionGapMax = 25 * 60;
    static constexpr int kAnswerSeconds = 90;

    TeamMates(TeamTables& tables, TeamService& rules, std::uint64_t seed);

    /// Makes the simulated players and teams once, when the service has none.
    void SeedOnce(std::int64_t now);
    /// What the player's mates did since the player's last request, and answers to the player's
    /// applications that are due.
    void Advance(const PlayerId& player, std::int64_t now);
    /// One action at once, for the test tool: "chat", "help", "join", "leave", "ask", "apply",
    /// "accept", "refuse", "post", "leaderleave" or "kick" (the player). Gives what happened;
    /// throws `Error` when the action cannot happen now.
    std::string Act(std::string_view action, const PlayerId& player, std::int64_t now);

    [[nodiscard]] static bool IsMate(std::string_view userId) { return userId.starts_with(kIdPrefix); }

private:
    [[nodiscard]] RandomStream StreamFor(std::string_view subject, std::int64_t step) const;
    void AnswerApplications(const PlayerId& player, std::int64_t now);
    /// One action chosen by chance; false when none could happen.
    bool ActAtRandom(const MemberRow& player, RandomStream& chance, std::int64_t now);

    std::optional<std::string> Chat(const std::string& teamId, RandomStream& chance, std::int64_t now);
    std::optional<std::string> Help(const PlayerId& player, RandomStream& chance, std::int64_t now);
    std::optional<std::string> Join(const std::string& teamId, RandomStream& chance, std::int64_t now);
    std::optional<std::string> Leave(const std::string& teamId, RandomStream& chance, std::int64_t now);
    std::optional<std::string> Ask(const std::string& teamId, RandomStream& chance, std::int64_t now);
    std::optional<std::string> Apply(const std::string& teamId, RandomStream& chance, std::int64_t now);
    std::optional<std::string> Post(const std::string& teamId, RandomStream& chance, std::int64_t now,
                                    std::optional<bool> royalPass = std::nullopt);
    std::optional<std::string> LeaderLeaves(const std::string& teamId, std::int64_t now);
    std::optional<std::string> LeaderKicks(const std::string& teamId, const PlayerId& target,
                                           std::int64_t now);
    std::optional<std::string> AnswerOne(const PlayerId& player, bool agree, std::int64_t now);

    [[nodiscard]] std::vector<MemberRow> MatesIn(const std::string& teamId);
    [[nodiscard]] std::vector<std::string> Teamless();

    TeamTables& _tables;
    TeamService& _rules;
    std::uint64_t _seed;
};

}  // namespace zindora::server
