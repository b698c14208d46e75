/*
 * Builds the address, headers and JSON body of the team requests and sends them through the shared
 * `OwnHttpMgr`. A public method picks a route and a key, `SendGet` or `SendPost` renews the
 * headers and sends, and the reply callback passes the result to `SendInfo` or `SendListInfo`,
 * which emits the envelope on the event bus. The calls themselves return nothing, so a screen must
 * subscribe to the key before it sends. Requests with no payload to read use the untemplated
 * `SendInfo`, and their listeners take a `ServerDataRootBase`.
 */
#include "game/teams/team_http_mgr.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "framework/logging/logs.h"
#include "framework/singletons/g_utils.h"

namespace zindora::teams {
namespace {

constexpr const char* kObjectName = "TeamHttpMgr";

// Without a loaded account the name is empty, and the requests that carry it as `UserName` still
// go out.
std::string PlayerName() {
    return DB::Account.Get() != nullptr ? DB::Account->GetName() : std::string();
}

int PlayerMedal() {
    return DB::User.Get() != nullptr ? DB::User->Medal.Get() : 0;
}

std::string Url(const std::string& path) {
    return RequestMgr::ServerUrl() + path;
}

}  // namespace

void ShareHttpMgr::BearerHeaders(bool json) {
    // `headers` is a member reused from one request to the next. Without the clear, a second
    // Authorization entry would pile up and the JSON type of a POST would carry over to a plain
    // GET.
    headers.clear();
    // The token is read at send time, so a renewed one takes effect with the next request.
    headers.push_back({"Authorization", "Bearer " + DataManager::I().Token()});
    if (json) headers.push_back({"Content-Type", "application/json"});
}

void ShareHttpMgr::SendGet(const std::string& path, std::string_view key, bool json, Read read) {
    BearerHeaders(json);
    OwnHttpMgr::I().SendGet(Url(path), headers, OwnHttpMgr::Done(this, std::move(read)), key);
}

void ShareHttpMgr::SendPost(const std::string& path, const Json& body, std::string_view key, Read read) {
    BearerHeaders(true);
    OwnHttpMgr::I().SendPost(Url(path), headers, JsonText(body), OwnHttpMgr::Done(this, std::move(read)),
                             key);
}

void ShareHttpMgr::GetMyTeam(std::string_view key) {
    // `key` is only a view and the reply may come after the caller's text is gone, so the callback
    // keeps its own string.
    SendGet("/team/GetMyTeam", key, false, [this, name = std::string(key)](const HttpResult* resp) {
        (void)SendInfo<TeamInfo>(name, resp);
    });
}

TeamHttpMgr& TeamHttpMgr::I() {
    if (TeamHttpMgr* made = _instance.Get()) return *made;
    return GUtils::GetDontDestroyObject(kObjectName).GetOrAddComponent<TeamHttpMgr>();
}

void TeamHttpMgr::Created() {
    // Registers the component that `I` hands out from now on; until this has run, `I` goes through
    // the persistent object.
    _instance = Ref<TeamHttpMgr>(this);
    OwnHttpMgr::I().Timeout(kTimeout);
    OwnHttpMgr::I().ConnectTimeout(kConnectTimeout);
}

void TeamHttpMgr::Destroyed() {
    // Only the registered client clears the reference, so the end of a duplicate leaves the live
    // one in place.
    if (_instance.Get() == this) _instance = nullptr;
}

std::string TeamHttpMgr::TeamMembersPath(std::string_view teamId, int maxlvSort, int limit) {
    Json query = Json::object();
    query["Team.TeamId"] = std::string(teamId);
    Json projection = Json::object();
    // These fields are what the service is asked to return for a member. `TeamDataInfoUI` sums
    // `User.maxlv` and the `Helps` inside `Team`, so dropping either path here would starve those
    // totals.
    for (const char* path : {"Account.name", "Account.photoUrl", "User.sumStar", "User.maxlv", "Team"})
        projection[path] = 1;
    Json sort = Json::object();
    sort["User.maxlv"] = maxlvSort;
    // Each JSON text is encoded on its own, because its braces and quotes may not stand raw in an
    // address and an `&` inside a value would split the parameters. With a limit of 50 the path
    // ends in `&limit=50`.
    return "/ranking/get?query=" + PercentEncode(JsonText(query)) +
           "&projection=" + PercentEncode(JsonText(projection)) + "&sort=" + PercentEncode(JsonText(sort)) +
           "&limit=" + std::to_string(limit);
}

// Returns text rather than a JSON object: -1 gives `{'User.maxlv':-1}`, which `LeaveTeam` and
// `KickTeam` put in their body as a string value.
std::string TeamHttpMgr::AlternateLeaderSort(int maxlvSort) {
    return "{'User.maxlv':" + std::to_string(maxlvSort) + "}";
}

void TeamHttpMgr::GetTeams() {
    // The returned envelope can be dropped because `SendListInfo` has already published it.
    SendGet("/team/GetTeams", GETTEAMSKEY, false,
            [this](const HttpResult* resp) { (void)SendListInfo<TeamInfo>(GETTEAMSKEY, resp); });
}

void TeamHttpMgr::VagueSearch(std::string_view name) {
    // No envelope is published on this path, so a screen that waits for `SEARCHKEY` behind a mask
    // has to check the name first.
    if (name.empty()) {
        Logs::Common().Error("vague search name cannot empty!");
        return;
    }
    // This is the route of `GetTeams` with a name filter; the separate key keeps search results
    // from reaching listeners of the plain list.
    SendGet("/team/GetTeams?name=" + PercentEncode(name), SEARCHKEY, false,
            [this](const HttpResult* resp) { (void)SendListInfo<TeamInfo>(SEARCHKEY, resp); });
}

void TeamHttpMgr::GetTeamMembers(std::string_view teamId, std::string_view key, int maxlvSort, int limit) {
    // Unlike the other GETs here, this one asks for the JSON content type.
    SendGet(TeamMembersPath(teamId, maxlvSort, limit), key, true,
            [this, name = std::string(key)](const HttpResult* resp) {
                (void)SendListInfo<MemberInfo>(name, resp);
            });
}

void TeamHttpMgr::CreateTeam(std::string_view name, std::string_view badge,
                             const std::optional<std::string>& desc, std::string_view type,
                             int requiredLevel) {
    Json body = Json::object();
    body["name"] = std::string(name);
    body["badge"] = std::string(badge);
    // Both branches must be `Json` for the conditional to compile. An empty description goes out
    // as "" and a missing one as null.
    body["description"] = desc ? Json(*desc) : Json(nullptr);
    body["type"] = std::string(type);
    body["requiredLevel"] = requiredLevel;
    SendPost("/team/CreateTeam", body, CREATETEAMKEY,
             [this](const HttpResult* resp) { (void)SendInfo<TeamInfo>(CREATETEAMKEY, resp); });
}

void TeamHttpMgr::EditTeam(std::string_view badge, const std::optional<std::string>& desc,
                           std::string_view type, int requiredLevel) {
    // The body holds neither a team id nor a name, so a rename cannot be made through this
    // request.
    Json body = Json::object();
    body["badge"] = std::string(badge);
    body["description"] = desc ? Json(*desc) : Json(nullptr);
    body["type"] = std::string(type);
    body["requiredLevel"] = requiredLevel;
    SendPost("/team/UpdateTeam", body, EDITTEAMKEY,
             [this](const HttpResult* resp) { (void)SendInfo<TeamInfo>(EDITTEAMKEY, resp); });
}

void TeamHttpMgr::JoinTeam(std::string_view teamId) {
    Json body = Json::object();
    body["TeamId"] = std::string(teamId);
    // Names the field that holds the level instead of sending the player's level itself.
    body["RequiredLevelField"] = "User.maxlv";
    body["UserName"] = PlayerName();
    SendPost("/team/JoinTeam", body, JOINTEAMKEY,
             [this](const HttpResult* resp) { (void)SendInfo(JOINTEAMKEY, resp); });
}

void TeamHttpMgr::LeaveTeam(int maxlvSort) {
    Json body = Json::object();
    body["AlternateLeaderSort"] = AlternateLeaderSort(maxlvSort);
    body["UserName"] = PlayerName();
    SendPost("/team/LeaveTeam", body, LEAVETEAMKEY,
             [this](const HttpResult* resp) { (void)SendInfo(LEAVETEAMKEY, resp); });
}

void TeamHttpMgr::KickTeam(std::string_view userId, std::string_view userName, int maxlvSort) {
    Json body = Json::object();
    body["UserId"] = std::string(userId);
    // The name of the member being removed, given by the caller, unlike the other requests that
    // send the player's own name.
    body["UserName"] = std::string(userName);
    body["AlternateLeaderSort"] = AlternateLeaderSort(maxlvSort);
    SendPost("/team/KickTeam", body, KICKTEAMKEY,
             [this](const HttpResult* resp) { (void)SendInfo(KICKTEAMKEY, resp); });
}

void TeamHttpMgr::GetJoinTeamApplies() {
    SendGet("/team/GetJoinTeamApplies", GETJOINTEAMAPPLIESKEY, false, [this](const HttpResult* resp) {
        (void)SendListInfo<ApplyJoinTeamInfo>(GETJOINTEAMAPPLIESKEY, resp);
    });
}

void TeamHttpMgr::AgreeJoinTeamApply(std::string_view id) {
    Json body = Json::object();
    // The id of the application, not of the applicant; `RejectJoinTeamApply` takes the same one.
    body["GUID"] = std::string(id);
    SendPost("/team/AgreeJoinTeamApply", body, AGREEJOINTEAMAPPLYKEY,
             [this](const HttpResult* resp) { (void)SendInfo(AGREEJOINTEAMAPPLYKEY, resp); });
}

void TeamHttpMgr::RejectJoinTeamApply(std::string_view id) {
    Json body = Json::object();
    body["GUID"] = std::string(id);
    SendPost("/team/RejectJoinTeamApply", body, REJECTJOINTEAMAPPLYKEY,
             [this](const HttpResult* resp) { (void)SendInfo(REJECTJOINTEAMAPPLYKEY, resp); });
}

// The caller chooses the key, so two screens can load boards without hearing each other's replies.
void TeamHttpMgr::GetBoards(std::string_view key) {
    SendGet("/team/GetBoards", key, false, [this, name = std::string(key)](const HttpResult* resp) {
        (void)SendListInfo<BoardsInfo>(name, resp);
    });
}

void TeamHttpMgr::AskEnergy() {
    Json body = Json::object();
    body["UserName"] = PlayerName();
    body["Medal"] = PlayerMedal();
    // The route says Live where the method and key say Energy; search for both words when tracing
    // this request.
    SendPost("/team/AskLive", body, ASKENERGYKEY,
             [this](const HttpResult* resp) { (void)SendInfo(ASKENERGYKEY, resp); });
}

void TeamHttpMgr::EnergyHelp(std::string_view id) {
    Json body = Json::object();
    body["GUID"] = std::string(id);
    body["UserName"] = PlayerName();
    SendPost("/team/Help", body, ENERGYHELPKEY,
             [this](const HttpResult* resp) { (void)SendInfo(ENERGYHELPKEY, resp); });
}

void TeamHttpMgr::Chat(std::string_view content) {
    Json body = Json::object();
    body["UserName"] = PlayerName();
    // The text goes out as given, with no trimming or empty check at this level.
    body["Content"] = std::string(content);
    body["Medal"] = PlayerMedal();
    SendPost("/team/Chat", body, CHAT, [this](const HttpResult* resp) { (void)SendInfo(CHAT, resp); });
}

void TeamHttpMgr::AddTeamBoardReceiver(std::string_view GUID) {
    Json body = Json::object();
    body["GUID"] = std::string(GUID);
    SendPost("/team/AddTeamBoardReceiver", body, ADDTEAMBOARDRECEIVER,
             [this](const HttpResult* resp) { (void)SendInfo(ADDTEAMBOARDRECEIVER, resp); });
}

}  // namespace zindora::teams
