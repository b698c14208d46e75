#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/sql_database.h"

namespace zindora::server {

/// Who a player is to the teams: a real player's id is their user id in decimal, a simulated
/// player's starts with a letter, so the two never meet.
using PlayerId = std::string;

struct TeamRow {
    std::string id;
    std::string name;
    std::int64_t created = 0;
    std::string badge;
    std::optional<std::string> description;
    /// "Open" or "Close".
    std::string type;
    int requiredLevel = 0;
    int members = 0;
    bool simulated = false;
};

struct MemberRow {
    PlayerId userId;
    std::string teamId;
    /// The name the member last gave of themselves.
    std::string name;
    int helps = 0;
    bool leader = false;
    std::int64_t joined = 0;
};

struct ApplicationRow {
    std::string guid;
    std::string teamId;
    PlayerId userId;
    std::string userName;
    std::int64_t created = 0;
};

/// One entry of a team's board: a chat, a join or leave note, a life request or a pass post.
struct BoardRow {
    std::int64_t seq = 0;
    std::string guid;
    std::string teamId;
    /// The service's kind tag, sent as "_t".
    std::string kind;
    std::string type;
    PlayerId userId;
    std::string userName;
    std::int64_t created = 0;
    std::optional<std::int64_t> medal;
    std::string content;
    int lifeReceived = 0;
    int lifeMax = 0;
    std::optional<std::int64_t> endTime;
    std::string extension;
    std::vector<PlayerId> senders;
    std::vector<PlayerId> receivers;
};

/// One life a mate gave, waiting for its receiver until claimed. Claimed lives stay, so that a
/// GUID is never given twice.
struct LifeRow {
    std::string guid;
    PlayerId userId;
    std::string requestGuid;
    PlayerId senderId;
    std::string senderName;
    std::int64_t created = 0;
    bool claimed = false;
};

/// The teams' own tables in the service's database: teams, their members (the only record of who
/// belongs where and who leads), applications, boards and the lives given. Times are Unix seconds.
/// Calls are not locked; the social service serialises them.
class TeamTables {
public:
    static constexpr std::string_view kHelperRole = "sender";
    static constexpr std::string_view kReceiverRole = "receiver";

    explicit TeamTables(SqlDatabase& database);

    [[nodiscard]] SqlDatabase& Database() { return _db; }

    [[nodiscard]] std::optional<TeamRow> Team(std::string_view id);
    /// Teams with room first, then those the level may join, then the fuller; `namePattern` is a
    /// LIKE pattern with "\" as its escape, matched without regard to ASCII case.
    [[nodiscard]] std::vector<TeamRow> Teams(int level, int maxMembers, int limit,
                                             const std::optional<std::string>& namePattern);
    [[nodiscard]] bool NameTaken(std::string_view name);
    void AddTeam(const TeamRow& team);
    /// Badge, description, type and required level.
    void UpdateTeam(const TeamRow& team);
    /// The team with its board and applications; lives already given stay with their receivers.
    void RemoveTeam(std::string_view id);

    [[nodiscard]] std::optional<MemberRow> MemberOf(std::string_view userId);
    /// Highest level first, then the earliest to join.
    [[nodiscard]] std::vector<MemberRow> Members(std::string_view teamId);
    void AddMember(const MemberRow& member);
    void RemoveMember(std::string_view userId);
    void SetLeader(std::string_view userId, bool leader);
    void AddHelp(std::string_view userId);
    void SetMemberName(std::string_view userId, std::string_view name);

    /// `User.maxlv` of a real player's uploaded table or of a simulated player; 0 when unknown.
    [[nodiscard]] int Level(std::string_view userId);
    /// `Account.name` as a real player uploaded it, or a simulated player's name; empty when none.
    [[nodiscard]] std::string StoredName(std::string_view userId);

    void AddApplication(const ApplicationRow& application);
    [[nodiscard]] std::optional<ApplicationRow> Application(std::string_view guid);
    [[nodiscard]] std::optional<ApplicationRow> ApplicationOf(std::string_view teamId,
                                                              std::string_view userId);
    /// Oldest first.
    [[nodiscard]] std::vector<ApplicationRow> Applications(std::string_view teamId);
    [[nodiscard]] std::vector<ApplicationRow> ApplicationsOf(std::string_view userId);
    void RemoveApplication(std::string_view guid);
    void RemoveApplicationsOf(std::string_view userId);

    /// Stores the entry and gives its place in the order of the boards.
    std::int64_t AddEntry(const BoardRow& entry);
    [[nodiscard]] std::optional<BoardRow> Entry(std::string_view guid);
    /// The newest `limit` entries, oldest first.
    [[nodiscard]] std::vector<BoardRow> Entries(std::string_view teamId, int limit);
    /// False when the player already stands in that role on the entry.
    bool AddPerson(std::int64_t seq, std::string_view userId, std::string_view role);
    void SetLifeReceived(std::int64_t seq, int received);
    /// Keeps only the newest `keep` join and leave notes of the team.
    void PruneNotes(std::string_view teamId, int keep);
    [[nodiscard]] std::int64_t LastSeq(std::string_view teamId);
    /// Whether others posted on the team's board after `seq`.
    [[nodiscard]] bool HasEntriesAfter(std::string_view teamId, std::int64_t seq, std::string_view except);
    [[nodiscard]] std::int64_t Seen(std::string_view userId);
    void SetSeen(std::string_view userId, std::int64_t seq);
    /// The player's life request that ends after `now`, the newest.
    [[nodiscard]] std::optional<BoardRow> RunningRequest(std::string_view userId, std::int64_t now);

    void AddLife(const LifeRow& life);
    [[nodiscard]] std::optional<LifeRow> Life(std::string_view guid);
    /// Oldest first.
    [[nodiscard]] std::vector<LifeRow> WaitingLives(std::string_view userId);
    void ClaimLife(std::string_view guid);

private:
    std::vector<BoardRow> ReadEntries(SqlDatabase::Statement& read);

    SqlDatabase& _db;
};

}  // namespace zindora::server
