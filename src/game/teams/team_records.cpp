/*
 * Builds the team records from the service's JSON. Each FromJson insists that its own value is an
 * object and throws otherwise, but is lenient inside: the readers here leave a field at its
 * default when the member is missing or of the wrong kind. Nested objects go through Part, so a
 * missing one skips just the fields below it. BoardsInfo builds its entries through BoardInfo,
 * whose type text is sorted into a kind only when GetInfoType is asked.
 */
#include "game/teams/team_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_text.h"
#include "engine/core/error.h"

namespace zindora::teams {
namespace {

// Texts, switches and numbers are read as every reply of the service is; the rest here.
using zindora::ReadMember;

const Json* Member(const Json& object, std::string_view key) {
    return FindMemberIgnoringCase(object, key);
}

// The type of out selects the reader. Overloads declared here would hide those of the outer
// namespace, which is why the using declaration above brings them in. A missing or unconvertible
// number leaves the optional as it was, so an empty one stays distinct from a real 0.
void ReadMember(const Json& object, std::string_view key, std::optional<int>& out) {
    if (const Json* found = Member(object, key); found != nullptr) {
        if (const auto number = JsonToInt(*found)) out = *number;
    }
}

// Only text is parsed as a time. A number, or text that ParseDateTime rejects, leaves the earlier
// value in place.
void ReadMember(const Json& object, std::string_view key, DateTime& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_string()) {
        if (const auto time = ParseDateTime(found->get<std::string>())) out = *time;
    }
}

// An array replaces the whole list, and an empty array empties it; anything else leaves the list
// alone. Items that are not text are dropped, so ["a", 5, "b"] gives "a" and "b".
void ReadMember(const Json& object, std::string_view key, std::vector<std::string>& out) {
    const Json* found = Member(object, key);
    if (found == nullptr || !found->is_array()) return;
    out.clear();
    for (const Json& item : *found) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
}

// Used for the outermost value of a record, where a wrong shape is an error. The text names the
// broken rule, such as "a team is an object".
const Json& Object(const Json& value, const char* what) {
    if (!value.is_object()) throw Error(std::string(what) + " is an object");
    return value;
}

// The lenient counterpart of Object: a missing member and one that is not an object both give
// null, and the callers skip that part.
const Json* Part(const Json& object, std::string_view key) {
    const Json* found = Member(object, key);
    return found != nullptr && found->is_object() ? found : nullptr;
}

}  // namespace

TeamInfo TeamInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a team");
    TeamInfo info;
    ReadMember(object, "id", info.id);
    ReadMember(object, "name", info.name);
    ReadMember(object, "created", info.created);
    ReadMember(object, "badge", info.badge);
    ReadMember(object, "description", info.description);
    ReadMember(object, "type", info.type);
    ReadMember(object, "requiredLevel", info.requiredLevel);
    ReadMember(object, "members", info.members);
    return info;
}

MemberInfo MemberInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a member");
    MemberInfo info;
    ReadMember(object, "userId", info.userId);
    const Json* projection = Part(object, "projection");
    // Without a projection the member still counts, with its userId alone. The three parts below
    // are independent too: if Account is there and Team is not, the name is read and Helps and
    // IsLeader keep their defaults.
    if (projection == nullptr) return info;
    if (const Json* user = Part(*projection, "User")) ReadMember(*user, "maxlv", info.projection.User.maxlv);
    if (const Json* account = Part(*projection, "Account"))
        ReadMember(*account, "name", info.projection.Account.name);
    if (const Json* team = Part(*projection, "Team")) {
        ReadMember(*team, "Helps", info.projection.Team.Helps);
        ReadMember(*team, "IsLeader", info.projection.Team.IsLeader);
    }
    return info;
}

ApplyJoinTeamInfo ApplyJoinTeamInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "an application");
    ApplyJoinTeamInfo info;
    const Json* apply = Part(object, "JoinTeamApply");
    // An application without this part comes back with default fields instead of failing the
    // reply.
    if (apply == nullptr) return info;
    ApplyInfo& out = info.JoinTeamApply;
    ReadMember(*apply, "GUID", out.GUID);
    ReadMember(*apply, "TeamId", out.TeamId);
    ReadMember(*apply, "UserId", out.UserId);
    ReadMember(*apply, "UserName", out.UserName);
    ReadMember(*apply, "Created", out.Created);
    return info;
}

// Compares the text exactly, case included, unlike the member names. Any unknown or empty type
// counts as Chat, so "JoinTeam" gives Join but "jointeam" gives Chat. A new kind needs its own
// line here.
BoardInfoType BoardInfo::GetInfoType() const {
    if (Type == "JoinTeam") return BoardInfoType::Join;
    if (Type == "LeaveTeam") return BoardInfoType::Leave;
    if (Type == kRequestingLife) return BoardInfoType::RequestingEnergy;
    if (Type == "RoyalPassActivity") return BoardInfoType::RoyalPassActivity;
    if (Type == "ShortBattlePass") return BoardInfoType::ShortBattlePass;
    return BoardInfoType::Chat;
}

BoardInfo BoardInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a board entry");
    BoardInfo info;
    ReadMember(object, "_t", info._t);
    ReadMember(object, "GUID", info.GUID);
    ReadMember(object, "Type", info.Type);
    ReadMember(object, "UserId", info.UserId);
    ReadMember(object, "UserName", info.UserName);
    ReadMember(object, "Created", info.Created);
    ReadMember(object, "Medal", info.Medal);
    ReadMember(object, "Content", info.Content);
    ReadMember(object, "LifeReceived", info.LifeReceived);
    ReadMember(object, "LifeMax", info.LifeMax);
    ReadMember(object, "LifeSenders", info.LifeSenders);
    ReadMember(object, "EndTime", info.EndTime);
    ReadMember(object, "Extension", info.Extension);
    ReadMember(object, "Receivers", info.Receivers);
    return info;
}

BoardsInfo BoardsInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a board");
    BoardsInfo info;
    // Boards is an object whose member names are the entries' keys, not an array.
    const Json* boards = Part(object, "Boards");
    if (boards == nullptr) return info;
    // Set as soon as the object is present, even with no entries, so an empty board can be told
    // from a reply that carried none.
    info.hasBoards = true;
    for (const auto& [key, entry] : boards->items()) {
        // Skipped here because BoardInfo::FromJson would throw on it, and one bad entry would then
        // cost the whole board.
        if (!entry.is_object()) continue;
        BoardInfo board = BoardInfo::FromJson(entry);
        // The key only fills a gap. An entry under "a1" without a GUID gets "a1"; one that brings
        // "b2" keeps it but is still stored under "a1".
        if (board.GUID.empty()) board.GUID = key;
        info.Boards.insert_or_assign(key, std::move(board));
    }
    return info;
}

}  // namespace zindora::teams
