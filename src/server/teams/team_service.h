#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "server/exchange.h"
#include "server/teams/team_tables.h"

namespace zindora::server {

/// The outcome of a team rule: code 1 with its data, or a refusal, which changed nothing.
struct TeamResult {
    int code = 1;
    std::string msg = "ok";
    /// JSON text.
    std::string data = "null";

    [[nodiscard]] bool Ok() const { return code == 1; }
    [[nodiscard]] static TeamResult Refused(std::string_view why);
    [[nodiscard]] static TeamResult With(const Json& data);
    [[nodiscard]] Reply ToReply() const;
};

/// The rules of teams, the same for the players' requests under "/team/" and for the simulated
/// players: who may join, lead, kick and answer applications, what the board holds, and how lives
/// are asked for, given and taken. Every repeat is refused here, since the game guards against
/// none. The player always comes from the token; a name in a body is only what the player calls
/// themselves. Calls run inside the social service's transaction.
class TeamService {
public:
    /// The game's `teamMaxMembers`, which the members query's limit of 50 bounds.
    static constexpr int kMaxMembers = 30;
    /// Join and leave notes a board keeps, the newest.
    static constexpr int kKeptNotes = 6;
    static constexpr int kBoardEntries = 100;
    static constexpr int kLivesPerRequest = 5;
    static constexpr std::int64_t kRequestSeconds = 4 * 3600;
    static constexpr int kListedTeams = 30;
    /// Refusals carry this code with a reason in `msg`; the game tells "RequiredLevel" and "Full" apart.
    static constexpr int kRefusedCode = 2;

    explicit TeamService(TeamTables& tables) : _tables(tables) {}

    /// Answers a request under "/team/" of a player known from the token.
    [[nodiscard]] Reply Handle(const Exchange& exchange, const PlayerId& player, std::int64_t now);

    TeamResult MyTeam(const PlayerId& player);
    TeamResult FindTeams(const PlayerId& player, const std::optional<std::string>& name);
    TeamResult Create(const PlayerId& player, const Json& body, std::int64_t now);
    TeamResult Update(const PlayerId& player, const Json& body);
    TeamResult Join(const PlayerId& player, std::string_view claimedName, std::string_view teamId,
                    std::int64_t now);
    /// `sortText` is the "AlternateLeaderSort" the game sends: who leads next when the leader goes.
    TeamResult Leave(const PlayerId& player, std::string_view sortText, std::int64_t now);
    TeamResult Kick(const PlayerId& leader, std::string_view userId, std::string_view sortText,
                    std::int64_t now);
    TeamResult Applications(const PlayerId& leader);
    TeamResult Answer(const PlayerId& leader, std::string_view guid, bool agree, std::int64_t now);
    TeamResult Board(const PlayerId& player);
    TeamResult HasNews(const PlayerId& player);
    TeamResult Chat(const PlayerId& player, std::string_view claimedName, std::string_view content,
                    std::optional<std::int64_t> medal, std::int64_t now);
    TeamResult Ask(const PlayerId& player, std::string_view claimedName, std::optional<std::int64_t> medal,
                   std::int64_t now);
    TeamResult Help(const PlayerId& player, std::string_view claimedName, std::string_view guid,
                    std::int64_t now);
    TeamResult LastRequest(const PlayerId& player, std::int64_t now);
    TeamResult Lives(const PlayerId& player);
    TeamResult Receive(const PlayerId& player, const std::vector<std::string>& guids);
    TeamResult Post(const PlayerId& player, std::string_view claimedName, std::optional<std::int64_t> medal,
                    std::string_view type, std::string_view content, std::string_view extension,
                    std::int64_t now);
    TeamResult AddReceiver(const PlayerId& player, std::string_view guid);

    /// The name shown for a player: the one kept with their account, else the one they gave.
    [[nodiscard]] std::string ShownName(const PlayerId& player, std::string_view claimedName);
    /// A team whose leader is gone (an erased account) gets the highest member as its leader.
    void EnsureLeader(std::string_view teamId);
    [[nodiscard]] static Json TeamJson(const TeamRow& team);
    [[nodiscard]] static Json EntryJson(const BoardRow& entry);

private:
    void AddNote(const std::string& teamId, const PlayerId& player, const std::string& name, bool joined,
                 std::int64_t now);
    /// Takes the player out; a leader hands over, and the last one out closes the team.
    void RemoveFromTeam(const MemberRow& member, std::string_view sortText, std::int64_t now);

    TeamTables& _tables;
};

}  // namespace zindora::server
