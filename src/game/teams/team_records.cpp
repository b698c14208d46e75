#include "game/teams/team_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_text.h"
#include "engine/core/error.h"

namespace zindora::teams {
namespace {

// The service's member names are matched in either case, as its replies are read everywhere.
const Json* Member(const Json& object, std::string_view key) {
    return FindMemberIgnoringCase(object, key);
}

void Take(const Json& object, std::string_view key, std::string& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_string())
        out = found->get<std::string>();
}

void Take(const Json& object, std::string_view key, int& out) {
    if (const Json* found = Member(object, key); found != nullptr) {
        if (const auto number = JsonToInt(*found)) out = *number;
    }
}

void Take(const Json& object, std::string_view key, std::optional<int>& out) {
    if (const Json* found = Member(object, key); found != nullptr) {
        if (const auto number = JsonToInt(*found)) out = *number;
    }
}

void Take(const Json& object, std::string_view key, bool& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_boolean())
        out = found->get<bool>();
}

void Take(const Json& object, std::string_view key, DateTime& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_string()) {
        if (const auto time = ParseDateTime(found->get<std::string>())) out = *time;
    }
}

void Take(const Json& object, std::string_view key, std::vector<std::string>& out) {
    const Json* found = Member(object, key);
    if (found == nullptr || !found->is_array()) return;
    out.clear();
    for (const Json& item : *found) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
}

const Json& Object(const Json& value, const char* what) {
    if (!value.is_object()) throw Error(std::string(what) + " is an object");
    return value;
}

const Json* Part(const Json& object, std::string_view key) {
    const Json* found = Member(object, key);
    return found != nullptr && found->is_object() ? found : nullptr;
}

}  // namespace

TeamInfo TeamInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a team");
    TeamInfo info;
    Take(object, "id", info.id);
    Take(object, "name", info.name);
    Take(object, "created", info.created);
    Take(object, "badge", info.badge);
    Take(object, "description", info.description);
    Take(object, "type", info.type);
    Take(object, "requiredLevel", info.requiredLevel);
    Take(object, "members", info.members);
    return info;
}

MemberInfo MemberInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a member");
    MemberInfo info;
    Take(object, "userId", info.userId);
    const Json* projection = Part(object, "projection");
    if (projection == nullptr) return info;
    if (const Json* user = Part(*projection, "User")) Take(*user, "maxlv", info.projection.User.maxlv);
    if (const Json* account = Part(*projection, "Account"))
        Take(*account, "name", info.projection.Account.name);
    if (const Json* team = Part(*projection, "Team")) {
        Take(*team, "Helps", info.projection.Team.Helps);
        Take(*team, "IsLeader", info.projection.Team.IsLeader);
    }
    return info;
}

ApplyJoinTeamInfo ApplyJoinTeamInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "an application");
    ApplyJoinTeamInfo info;
    const Json* apply = Part(object, "JoinTeamApply");
    if (apply == nullptr) return info;
    ApplyInfo& out = info.JoinTeamApply;
    Take(*apply, "GUID", out.GUID);
    Take(*apply, "TeamId", out.TeamId);
    Take(*apply, "UserId", out.UserId);
    Take(*apply, "UserName", out.UserName);
    Take(*apply, "Created", out.Created);
    return info;
}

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
    Take(object, "_t", info._t);
    Take(object, "GUID", info.GUID);
    Take(object, "Type", info.Type);
    Take(object, "UserId", info.UserId);
    Take(object, "UserName", info.UserName);
    Take(object, "Created", info.Created);
    Take(object, "Medal", info.Medal);
    Take(object, "Content", info.Content);
    Take(object, "LifeReceived", info.LifeReceived);
    Take(object, "LifeMax", info.LifeMax);
    Take(object, "LifeSenders", info.LifeSenders);
    Take(object, "EndTime", info.EndTime);
    Take(object, "Extension", info.Extension);
    Take(object, "Receivers", info.Receivers);
    return info;
}

BoardsInfo BoardsInfo::FromJson(const Json& value) {
    const Json& object = Object(value, "a board");
    BoardsInfo info;
    const Json* boards = Part(object, "Boards");
    if (boards == nullptr) return info;
    info.hasBoards = true;
    for (const auto& [key, entry] : boards->items()) {
        if (!entry.is_object()) continue;
        BoardInfo board = BoardInfo::FromJson(entry);
        if (board.GUID.empty()) board.GUID = key;
        info.Boards.insert_or_assign(key, std::move(board));
    }
    return info;
}

}  // namespace zindora::teams
