/*
 * Keeps teams, members, applications, boards and given lives in SQLite through prepared
 * statements, with no copy in memory, so a read sees what the last write left. The constructor
 * creates the tables; after that, reads pick their columns through shared lists such as
 * kMemberColumns, and a matching reader turns each row into a struct by position. Uniqueness and
 * cascades are left to the schema, while rules such as how full a team may get belong to the
 * caller. No method opens a transaction, so a change made of several calls is atomic just when the
 * caller wraps them in one.
 */
#include "server/teams/team_tables.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zindora::server {
namespace {

using Statement = SqlDatabase::Statement;

// Real players are the service's users; simulated ones live in a table of their own. Members, lives
// and applications name players by text, so an erased user is taken out of them by trigger, and a
// team left without members goes with them; a team left without its leader gets one when next read.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS simulated_players (
    user_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    maxlv INTEGER NOT NULL,
    sum_star INTEGER NOT NULL,
    medal INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS teams (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    created INTEGER NOT NULL,
    badge TEXT NOT NULL,
    description TEXT,
    type TEXT NOT NULL,
    required_level INTEGER NOT NULL,
    simulated INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS teams_by_name ON teams(name COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS team_members (
    user_id TEXT PRIMARY KEY,
    team_id TEXT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    helps INTEGER NOT NULL DEFAULT 0,
    is_leader INTEGER NOT NULL DEFAULT 0,
    joined INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS team_members_by_team ON team_members(team_id);
CREATE TABLE IF NOT EXISTS team_applications (
    guid TEXT PRIMARY KEY,
    team_id TEXT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    user_name TEXT NOT NULL,
    created INTEGER NOT NULL,
    UNIQUE (team_id, user_id));
CREATE TABLE IF NOT EXISTS team_board (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    guid TEXT NOT NULL UNIQUE,
    team_id TEXT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    type TEXT NOT NULL,
    user_id TEXT NOT NULL,
    user_name TEXT NOT NULL,
    created INTEGER NOT NULL,
    medal INTEGER,
    content TEXT NOT NULL,
    life_received INTEGER NOT NULL DEFAULT 0,
    life_max INTEGER NOT NULL DEFAULT 0,
    end_time INTEGER,
    extension TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS team_board_by_team ON team_board(team_id, seq);
CREATE TABLE IF NOT EXISTS team_board_people (
    entry_seq INTEGER NOT NULL REFERENCES team_board(seq) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    role TEXT NOT NULL,
    position INTEGER NOT NULL,
    PRIMARY KEY (entry_seq, user_id, role));
CREATE TABLE IF NOT EXISTS team_board_seen (
    user_id TEXT PRIMARY KEY,
    seq INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS team_lives (
    guid TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    request_guid TEXT NOT NULL,
    sender_id TEXT NOT NULL,
    sender_name TEXT NOT NULL,
    created INTEGER NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0,
    UNIQUE (request_guid, sender_id));
CREATE INDEX IF NOT EXISTS team_lives_by_user ON team_lives(user_id, claimed);
CREATE VIEW IF NOT EXISTS players AS
    SELECT CAST(u.id AS TEXT) AS user_id, u.created AS created,
        (SELECT body FROM documents d WHERE d.user_id = u.id AND d.name = 'Account') AS account,
        (SELECT body FROM documents d WHERE d.user_id = u.id AND d.name = 'User') AS user
    FROM users u
    UNION ALL
    SELECT user_id, created, json_object('name', name),
        json_object('maxlv', maxlv, 'sumStar', sum_star, 'medal', medal)
    FROM simulated_players;
CREATE TRIGGER IF NOT EXISTS users_leave_teams AFTER DELETE ON users BEGIN
    DELETE FROM team_members WHERE user_id = CAST(old.id AS TEXT);
    DELETE FROM team_applications WHERE user_id = CAST(old.id AS TEXT);
    DELETE FROM team_board_seen WHERE user_id = CAST(old.id AS TEXT);
    UPDATE team_lives SET claimed = 1 WHERE user_id = CAST(old.id AS TEXT);
    DELETE FROM teams WHERE NOT EXISTS (SELECT 1 FROM team_members m WHERE m.team_id = teams.id);
END;
)";

// The query must name the table `t`. The member count is worked out from team_members on each
// read, so there is no stored count to keep in step when members come and go; Teams also sorts by
// its alias, `member_count`.
constexpr const char* kTeamColumns =
    "t.id, t.name, t.created, t.badge, t.description, t.type, t.required_level, "
    "(SELECT COUNT(*) FROM team_members m WHERE m.team_id = t.id) AS member_count, t.simulated";

// Reads by position, so the indexes 0 to 8 follow the order of kTeamColumns; a column put in the
// middle of that list shifts the ones after it here.
TeamRow ReadTeam(const Statement& row) {
    TeamRow team;
    team.id = row.Text(0);
    team.name = row.Text(1);
    team.created = row.Int(2);
    team.badge = row.Text(3);
    // A team without a description stays apart from one whose description is empty text: NULL
    // leaves the optional unset.
    if (!row.IsNull(4)) team.description = row.Text(4);
    team.type = row.Text(5);
    team.requiredLevel = static_cast<int>(row.Int(6));
    team.members = static_cast<int>(row.Int(7));
    team.simulated = row.Int(8) != 0;
    return team;
}

// The order is what ReadMember's indexes rely on; change both together.
constexpr const char* kMemberColumns = "user_id, team_id, name, helps, is_leader, joined";

MemberRow ReadMember(const Statement& row) {
    return {.userId = row.Text(0),
            .teamId = row.Text(1),
            .name = row.Text(2),
            .helps = static_cast<int>(row.Int(3)),
            .leader = row.Int(4) != 0,
            .joined = row.Int(5)};
}

constexpr const char* kApplicationColumns = "guid, team_id, user_id, user_name, created";

// Expects the columns in the order of kApplicationColumns.
ApplicationRow ReadApplication(const Statement& row) {
    return {.guid = row.Text(0),
            .teamId = row.Text(1),
            .userId = row.Text(2),
            .userName = row.Text(3),
            .created = row.Int(4)};
}

// Takes a statement that is already bound and not yet stepped, and keeps the order its query
// gives; no rows make an empty list.
std::vector<ApplicationRow> ReadApplications(Statement& read) {
    std::vector<ApplicationRow> rows;
    while (read.Step()) rows.push_back(ReadApplication(read));
    return rows;
}

// ReadEntries takes these fourteen columns as indexes 0 to 13. The senders and receivers are not
// among them, since they are rows of team_board_people.
constexpr const char* kEntryColumns =
    "seq, guid, team_id, kind, type, user_id, user_name, created, medal, content, life_received, life_max, "
    "end_time, extension";

constexpr const char* kLifeColumns = "guid, user_id, request_guid, sender_id, sender_name, created, claimed";

// Expects the order of kLifeColumns; `claimed` is stored as 0 or 1.
LifeRow ReadLife(const Statement& row) {
    return {.guid = row.Text(0),
            .userId = row.Text(1),
            .requestGuid = row.Text(2),
            .senderId = row.Text(3),
            .senderName = row.Text(4),
            .created = row.Int(5),
            .claimed = row.Int(6) != 0};
}

// A real player's id is the decimal user id; anything else names no row of the documents.
constexpr const char* kRealUser =
    "(CASE WHEN ?1 GLOB '[1-9]*' AND ?1 NOT GLOB '*[^0-9]*' THEN CAST(?1 AS INTEGER) END)";

}  // namespace

// Keeps a reference, so the database must outlive this object. The `users` table must exist before
// the schema first runs, because SQLite refuses a trigger on a table it does not know.
TeamTables::TeamTables(SqlDatabase& database) : _db(database) {
    // Each statement says IF NOT EXISTS, so running it at every start leaves existing data alone.
    // For the same reason an edited column in kSchema does not reach a database that already has
    // the table. The cascades act only on a connection with foreign key enforcement on.
    _db.Execute(kSchema);
}

std::optional<TeamRow> TeamTables::Team(std::string_view id) {
    Statement read(_db, std::string("SELECT ") + kTeamColumns + " FROM teams t WHERE t.id = ?");
    read.Bind(1, id);
    if (!read.Step()) return std::nullopt;
    return ReadTeam(read);
}

// Sorts by two yes-or-no values before size and age. With maxMembers 30 and level 20, a team of 3
// requiring level 10 gives (0, 0) and comes first, a team of 12 requiring 25 gives (0, 1), and a
// full team of 30 gives 1 for the first value and comes last. Full teams and those above the level
// are still listed if the limit leaves room.
std::vector<TeamRow> TeamTables::Teams(int level, int maxMembers, int limit,
                                       const std::optional<std::string>& namePattern) {
    std::string sql = std::string("SELECT ") + kTeamColumns + " FROM teams t";
    // The pattern is bound, not pasted into the SQL; the caller has to escape any "%", "_" or "\"
    // that should match itself.
    if (namePattern) sql += " WHERE t.name LIKE ?4 ESCAPE '\\'";
    sql +=
        " ORDER BY (member_count >= ?1), (t.required_level > ?2), member_count DESC, t.created DESC LIMIT ?3";
    Statement read(_db, sql);
    read.Bind(1, maxMembers).Bind(2, level).Bind(3, limit);
    // Without a pattern the SQL has no ?4, so there is nothing to bind.
    if (namePattern) read.Bind(4, *namePattern);
    std::vector<TeamRow> teams;
    while (read.Step()) teams.push_back(ReadTeam(read));
    return teams;
}

// Compares as the unique index teams_by_name does, so a name found free here passes that index
// too. NOCASE folds ASCII letters only: "Blue" and "BLUE" clash, while "É" and "é" do not.
bool TeamTables::NameTaken(std::string_view name) {
    Statement read(_db, "SELECT 1 FROM teams WHERE name = ? COLLATE NOCASE");
    read.Bind(1, name);
    return read.Step();
}

// The member count in the row is ignored, as it is counted from team_members. The team starts
// without members, and the leader has to be added after it because team_members refers to teams.
void TeamTables::AddTeam(const TeamRow& team) {
    Statement write(
        _db,
        "INSERT INTO teams(id, name, created, badge, description, type, required_level, simulated) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    write.Bind(1, team.id).Bind(2, team.name).Bind(3, team.created).Bind(4, team.badge);
    if (team.description)
        write.Bind(5, *team.description);
    else
        write.BindNull(5);
    write.Bind(6, team.type).Bind(7, team.requiredLevel).Bind(8, team.simulated ? 1 : 0).Run();
}

// The row is found by id, and its name, creation time and simulated mark stay as stored. All four
// other values are overwritten, so the caller passes a complete row; an unset description clears
// the old one.
void TeamTables::UpdateTeam(const TeamRow& team) {
    Statement write(_db,
                    "UPDATE teams SET badge = ?, description = ?, type = ?, required_level = ? WHERE id = ?");
    write.Bind(1, team.badge);
    if (team.description)
        write.Bind(2, *team.description);
    else
        write.BindNull(2);
    write.Bind(3, team.type).Bind(4, team.requiredLevel).Bind(5, team.id).Run();
}

// The cascade takes the members, applications and board entries, and through the entries their
// people. team_lives does not refer to teams, which is why given lives outlast it.
void TeamTables::RemoveTeam(std::string_view id) {
    Statement write(_db, "DELETE FROM teams WHERE id = ?");
    write.Bind(1, id).Run();
}

// The user id is the table's primary key, so a player is in one team at most and a single row
// settles it.
std::optional<MemberRow> TeamTables::MemberOf(std::string_view userId) {
    Statement read(_db, std::string("SELECT ") + kMemberColumns + " FROM team_members WHERE user_id = ?");
    read.Bind(1, userId);
    if (!read.Step()) return std::nullopt;
    return ReadMember(read);
}

// Levels are not kept with the membership but looked up for each member, so the order follows the
// players' current progress at the cost of one more query per member.
std::vector<MemberRow> TeamTables::Members(std::string_view teamId) {
    Statement read(_db, std::string("SELECT ") + kMemberColumns + " FROM team_members WHERE team_id = ?");
    read.Bind(1, teamId);
    std::vector<std::pair<int, MemberRow>> ranked;
    while (read.Step()) ranked.emplace_back(0, ReadMember(read));
    // The pairs were filled with level 0 as a placeholder; the real levels must be in before the
    // sort.
    for (auto& [level, member] : ranked) level = Level(member.userId);
    // Level 55 joined at 300, level 40 joined at 200 and level 40 joined at 100 come out as 55,
    // then the 40 from 100, then the 40 from 200. Members equal in both keep the order in which
    // the query gave them.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second.joined < b.second.joined;
    });
    std::vector<MemberRow> members;
    members.reserve(ranked.size());
    for (auto& [level, member] : ranked) members.push_back(std::move(member));
    return members;
}

// A player who still has a membership must be removed first: the primary key refuses a second row,
// even for another team.
void TeamTables::AddMember(const MemberRow& member) {
    Statement write(_db,
                    "INSERT INTO team_members(user_id, team_id, name, helps, is_leader, joined) "
                    "VALUES (?, ?, ?, ?, ?, ?)");
    write.Bind(1, member.userId)
        .Bind(2, member.teamId)
        .Bind(3, member.name)
        .Bind(4, member.helps)
        .Bind(5, member.leader ? 1 : 0)
        .Bind(6, member.joined)
        .Run();
}

// The leader mark goes with the row, and the team itself stays, even when empty. Naming a new
// leader or removing the team takes separate calls.
void TeamTables::RemoveMember(std::string_view userId) {
    Statement write(_db, "DELETE FROM team_members WHERE user_id = ?");
    write.Bind(1, userId).Run();
}

// Changes this one member and no other. The schema does not limit a team to one leader, so a
// handover takes two calls, one to clear the old mark and one to set the new.
void TeamTables::SetLeader(std::string_view userId, bool leader) {
    Statement write(_db, "UPDATE team_members SET is_leader = ? WHERE user_id = ?");
    write.Bind(1, leader ? 1 : 0).Bind(2, userId).Run();
}

// The sum is done in SQL, so no count has to be read first; for a player without a team no row
// changes.
void TeamTables::AddHelp(std::string_view userId) {
    Statement write(_db, "UPDATE team_members SET helps = helps + 1 WHERE user_id = ?");
    write.Bind(1, userId).Run();
}

// Renames the membership alone; board entries and applications keep the name they were stored
// with.
void TeamTables::SetMemberName(std::string_view userId, std::string_view name) {
    Statement write(_db, "UPDATE team_members SET name = ? WHERE user_id = ?");
    write.Bind(1, name).Bind(2, userId).Run();
}

// Tries the real player's document, then the simulated player, then 0. For "42", kRealUser gives
// 42 and the document is searched; for "s7" it gives NULL, which equals no user_id, so the second
// lookup decides. The json_valid test is there because json_extract raises an error on malformed
// text, which would otherwise fail the whole query.
int TeamTables::Level(std::string_view userId) {
    Statement read(_db, std::string("SELECT COALESCE((SELECT json_extract(body, '$.maxlv') FROM documents "
                                    "WHERE name = 'User' AND json_valid(body) AND user_id = ") +
                            kRealUser + "), (SELECT maxlv FROM simulated_players WHERE user_id = ?1), 0)");
    read.Bind(1, userId);
    if (!read.Step() || read.IsNull(0)) return 0;
    return static_cast<int>(read.Int(0));
}

// Looks in the same places as Level, with the id bound once for each use of ?1. A name uploaded as
// empty text is not NULL and is returned as it is, so the caller cannot tell it from a missing
// one.
std::string TeamTables::StoredName(std::string_view userId) {
    Statement read(_db, std::string("SELECT COALESCE((SELECT json_extract(body, '$.name') FROM documents "
                                    "WHERE name = 'Account' AND json_valid(body) AND user_id = ") +
                            kRealUser + "), (SELECT name FROM simulated_players WHERE user_id = ?1), '')");
    read.Bind(1, userId);
    if (!read.Step() || read.IsNull(0)) return {};
    return read.Text(0);
}

// A player can have one application per team, by the UNIQUE pair, but may apply to several teams;
// ApplicationOf tells beforehand whether the pair is taken.
void TeamTables::AddApplication(const ApplicationRow& application) {
    Statement write(_db,
                    "INSERT INTO team_applications(guid, team_id, user_id, user_name, created) "
                    "VALUES (?, ?, ?, ?, ?)");
    write.Bind(1, application.guid)
        .Bind(2, application.teamId)
        .Bind(3, application.userId)
        .Bind(4, application.userName)
        .Bind(5, application.created)
        .Run();
}

std::optional<ApplicationRow> TeamTables::Application(std::string_view guid) {
    Statement read(_db,
                   std::string("SELECT ") + kApplicationColumns + " FROM team_applications WHERE guid = ?");
    read.Bind(1, guid);
    if (!read.Step()) return std::nullopt;
    return ReadApplication(read);
}

std::optional<ApplicationRow> TeamTables::ApplicationOf(std::string_view teamId, std::string_view userId) {
    Statement read(_db, std::string("SELECT ") + kApplicationColumns +
                            " FROM team_applications WHERE team_id = ? AND user_id = ?");
    read.Bind(1, teamId).Bind(2, userId);
    if (!read.Step()) return std::nullopt;
    return ReadApplication(read);
}

// Times are whole seconds, so rowid settles the order of applications made within the same second.
std::vector<ApplicationRow> TeamTables::Applications(std::string_view teamId) {
    Statement read(_db, std::string("SELECT ") + kApplicationColumns +
                            " FROM team_applications WHERE team_id = ? ORDER BY created, rowid");
    read.Bind(1, teamId);
    return ReadApplications(read);
}

std::vector<ApplicationRow> TeamTables::ApplicationsOf(std::string_view userId) {
    Statement read(_db, std::string("SELECT ") + kApplicationColumns +
                            " FROM team_applications WHERE user_id = ? ORDER BY created, rowid");
    read.Bind(1, userId);
    return ReadApplications(read);
}

void TeamTables::RemoveApplication(std::string_view guid) {
    Statement write(_db, "DELETE FROM team_applications WHERE guid = ?");
    write.Bind(1, guid).Run();
}

// Clears the player's applications to all teams, where RemoveApplication takes a single one.
void TeamTables::RemoveApplicationsOf(std::string_view userId) {
    Statement write(_db, "DELETE FROM team_applications WHERE user_id = ?");
    write.Bind(1, userId).Run();
}

// The database assigns the sequence number, and `entry.seq` is ignored. Senders and receivers are
// not stored either; they are added with AddPerson under the number returned here. AUTOINCREMENT
// does not reuse numbers of deleted entries, so a new entry sorts after all earlier ones, on every
// board.
std::int64_t TeamTables::AddEntry(const BoardRow& entry) {
    Statement write(
        _db,
        "INSERT INTO team_board(guid, team_id, kind, type, user_id, user_name, created, medal, content, "
        "life_received, life_max, end_time, extension) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "RETURNING seq");
    write.Bind(1, entry.guid)
        .Bind(2, entry.teamId)
        .Bind(3, entry.kind)
        .Bind(4, entry.type)
        .Bind(5, entry.userId)
        .Bind(6, entry.userName)
        .Bind(7, entry.created)
        .Bind(8, entry.medal)
        .Bind(9, entry.content)
        .Bind(10, entry.lifeReceived)
        .Bind(11, entry.lifeMax)
        .Bind(12, entry.endTime)
        .Bind(13, entry.extension);
    // RETURNING makes the insert give back one row, so the number arrives with the first step.
    if (!write.Step()) throw Error("a board entry was not stored");
    const std::int64_t seq = write.Int(0);
    // Runs the statement to its end, as it still stands on the returned row.
    write.Step();
    return seq;
}

// Works in two passes: first the entries, in the order of kEntryColumns, then the people of each.
// The query passed in must select exactly that list.
std::vector<BoardRow> TeamTables::ReadEntries(Statement& read) {
    std::vector<BoardRow> entries;
    while (read.Step()) {
        BoardRow entry;
        entry.seq = read.Int(0);
        entry.guid = read.Text(1);
        entry.teamId = read.Text(2);
        entry.kind = read.Text(3);
        entry.type = read.Text(4);
        entry.userId = read.Text(5);
        entry.userName = read.Text(6);
        entry.created = read.Int(7);
        entry.medal = read.OptionalInt(8);
        entry.content = read.Text(9);
        entry.lifeReceived = static_cast<int>(read.Int(10));
        entry.lifeMax = static_cast<int>(read.Int(11));
        entry.endTime = read.OptionalInt(12);
        entry.extension = read.Text(13);
        entries.push_back(std::move(entry));
    }
    // One prepared statement serves all entries; `position` gives the people in the order they
    // were added.
    Statement people(_db,
                     "SELECT user_id, role FROM team_board_people WHERE entry_seq = ? ORDER BY position");
    for (BoardRow& entry : entries) {
        // SQLite takes no new binding on a statement that has been stepped until it is reset.
        people.Reset();
        people.Bind(1, entry.seq);
        // Any role other than the helper's counts as a receiver.
        while (people.Step()) {
            (people.Text(1) == kHelperRole ? entry.senders : entry.receivers).push_back(people.Text(0));
        }
    }
    return entries;
}

std::optional<BoardRow> TeamTables::Entry(std::string_view guid) {
    Statement read(_db, std::string("SELECT ") + kEntryColumns + " FROM team_board WHERE guid = ?");
    read.Bind(1, guid);
    auto entries = ReadEntries(read);
    if (entries.empty()) return std::nullopt;
    // The list is about to go, so the entry is moved out instead of copied with its strings and
    // people.
    return std::move(entries.front());
}

// The inner query picks the newest, the outer one turns them round: of entries 1 to 5 with a limit
// of 3, it picks 5, 4, 3 and returns 3, 4, 5.
std::vector<BoardRow> TeamTables::Entries(std::string_view teamId, int limit) {
    Statement read(_db, std::string("SELECT * FROM (SELECT ") + kEntryColumns +
                            " FROM team_board WHERE team_id = ? ORDER BY seq DESC LIMIT ?) ORDER BY seq");
    read.Bind(1, teamId).Bind(2, limit);
    return ReadEntries(read);
}

// The position is the number of people already on the entry in both roles together: after one
// sender and one receiver the next gets 2. That leaves gaps within a role but keeps its order.
bool TeamTables::AddPerson(std::int64_t seq, std::string_view userId, std::string_view role) {
    Statement write(_db,
                    "INSERT INTO team_board_people(entry_seq, user_id, role, position) VALUES (?1, ?2, ?3, "
                    "(SELECT COUNT(*) FROM team_board_people WHERE entry_seq = ?1)) ON CONFLICT DO NOTHING");
    write.Bind(1, seq).Bind(2, userId).Bind(3, role).Run();
    // A repeat meets the primary key, inserts nothing and leaves the change count at 0; callers
    // can use this answer to act once per player and role.
    return write.Changes() == 1;
}

// Replaces the count instead of adding to it, so the caller passes the new total.
void TeamTables::SetLifeReceived(std::int64_t seq, int received) {
    Statement write(_db, "UPDATE team_board SET life_received = ? WHERE seq = ?");
    write.Bind(1, received).Bind(2, seq).Run();
}

// With notes 3, 5, 8 and 9 and a `keep` of 2, the inner query yields 9 and 8, so 3 and 5 go.
// Chats, requests and posts do not count towards the limit and are not deleted. Both lists of
// types must stay the same.
void TeamTables::PruneNotes(std::string_view teamId, int keep) {
    Statement write(
        _db,
        "DELETE FROM team_board WHERE team_id = ?1 AND type IN ('JoinTeam', 'LeaveTeam') AND seq NOT IN "
        "(SELECT seq FROM team_board WHERE team_id = ?1 AND type IN ('JoinTeam', 'LeaveTeam') "
        "ORDER BY seq DESC LIMIT ?2)");
    write.Bind(1, teamId).Bind(2, keep).Run();
}

// MAX over an empty board is NULL, turned into 0, which lies before any entry as the numbers start
// at 1.
std::int64_t TeamTables::LastSeq(std::string_view teamId) {
    Statement read(_db, "SELECT COALESCE(MAX(seq), 0) FROM team_board WHERE team_id = ?");
    read.Bind(1, teamId);
    return read.Step() ? read.Int(0) : 0;
}

// The player's own entries are no news: with a mark of 7, an entry 8 of their own gives false, and
// an entry 9 of a mate gives true.
bool TeamTables::HasEntriesAfter(std::string_view teamId, std::int64_t seq, std::string_view except) {
    Statement read(_db, "SELECT 1 FROM team_board WHERE team_id = ? AND seq > ? AND user_id <> ? LIMIT 1");
    read.Bind(1, teamId).Bind(2, seq).Bind(3, except);
    return read.Step();
}

// A player who has never had a mark gets 0, so all entries of others on the board count as new.
std::int64_t TeamTables::Seen(std::string_view userId) {
    Statement read(_db, "SELECT seq FROM team_board_seen WHERE user_id = ?");
    read.Bind(1, userId);
    return read.Step() ? read.Int(0) : 0;
}

// One mark per player, not per team; it is overwritten as given, even by a lower number.
void TeamTables::SetSeen(std::string_view userId, std::int64_t seq) {
    Statement write(_db,
                    "INSERT INTO team_board_seen(user_id, seq) VALUES (?, ?) "
                    "ON CONFLICT(user_id) DO UPDATE SET seq = excluded.seq");
    write.Bind(1, userId).Bind(2, seq).Run();
}

// Searches by player across all boards, so a request made in an earlier team counts while that
// board exists. An end time of 5000 still runs at 4999 and is over at 5000; entries without an end
// time never match, since comparing NULL is not true.
std::optional<BoardRow> TeamTables::RunningRequest(std::string_view userId, std::int64_t now) {
    Statement read(_db, std::string("SELECT ") + kEntryColumns +
                            " FROM team_board WHERE user_id = ? AND type = 'RequestingLife' AND end_time > ? "
                            "ORDER BY seq DESC LIMIT 1");
    read.Bind(1, userId).Bind(2, now);
    auto entries = ReadEntries(read);
    if (entries.empty()) return std::nullopt;
    return std::move(entries.front());
}

// A life starts unclaimed whatever `life.claimed` says. The UNIQUE pair of request and sender lets
// a player give one life per request, and it holds after the claim because the row stays.
void TeamTables::AddLife(const LifeRow& life) {
    Statement write(
        _db,
        "INSERT INTO team_lives(guid, user_id, request_guid, sender_id, sender_name, created, claimed) "
        "VALUES (?, ?, ?, ?, ?, ?, 0)");
    write.Bind(1, life.guid)
        .Bind(2, life.userId)
        .Bind(3, life.requestGuid)
        .Bind(4, life.senderId)
        .Bind(5, life.senderName)
        .Bind(6, life.created)
        .Run();
}

// Finds claimed lives too, so the caller has to look at `claimed` before handing one out.
std::optional<LifeRow> TeamTables::Life(std::string_view guid) {
    Statement read(_db, std::string("SELECT ") + kLifeColumns + " FROM team_lives WHERE guid = ?");
    read.Bind(1, guid);
    if (!read.Step()) return std::nullopt;
    return ReadLife(read);
}

std::vector<LifeRow> TeamTables::WaitingLives(std::string_view userId) {
    Statement read(_db, std::string("SELECT ") + kLifeColumns +
                            " FROM team_lives WHERE user_id = ? AND claimed = 0 ORDER BY created, rowid");
    read.Bind(1, userId);
    std::vector<LifeRow> lives;
    while (read.Step()) lives.push_back(ReadLife(read));
    return lives;
}

// Claiming twice changes nothing more, and an unknown GUID touches no row; neither is reported, so
// a caller who needs to know reads the life first.
void TeamTables::ClaimLife(std::string_view guid) {
    Statement write(_db, "UPDATE team_lives SET claimed = 1 WHERE guid = ?");
    write.Bind(1, guid).Run();
}

}  // namespace zindora::server
