#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/teams/team_records.h"
#include "services/http/own_http_mgr.h"

namespace zindora::teams {

/// The two team requests that the life-gift page shares with the team screens, and the rule every
/// team reply follows: it is read into its envelope and published on the event bus under its
/// request's key, so a screen subscribes to the key, sends, and reacts when the envelope arrives.
class ShareHttpMgr : public HttpMgrBase {
public:
    static constexpr std::string_view GETMYTEAMKEY = "TeamHttp_GetMyTeam";
    static constexpr std::string_view GETENERGYKEY = "TeamHttp_GetEnergy";

    /// `data` is missing when the player has no team, which is no failure.
    void GetMyTeam(std::string_view key);
    /// The lives the mates gave and the player has not taken, read as the life-gift page's records.
    template <class EnergysInfo>
    void GetEnergy(std::string_view key) {
        SendGet("/team/GetLives", key, false, [this, name = std::string(key)](const HttpResult* resp) {
            (void)SendListInfo<EnergysInfo>(name, resp);
        });
    }

    ServerDataRootBase SendInfo(std::string_view key, const HttpResult* resp) {
        auto root = HttpMgrBase::SendInfo(key, resp);
        DispatcherMgr::Emit(key, root);
        return root;
    }
    template <class T>
    ServerDataRoot<T> SendInfo(std::string_view key, const HttpResult* resp) {
        auto root = HttpMgrBase::SendInfo<T>(key, resp);
        DispatcherMgr::Emit(key, root);
        return root;
    }
    template <class T>
    ServerDataListRoot<T> SendListInfo(std::string_view key, const HttpResult* resp) {
        auto root = HttpMgrBase::SendListInfo<T>(key, resp);
        DispatcherMgr::Emit(key, root);
        return root;
    }

protected:
    /// Reads a reply, or its absence, and publishes it.
    using Read = std::function<void(const HttpResult*)>;

    /// Clears the headers and sets the bearer token, with the JSON content type when asked.
    void BearerHeaders(bool json);
    /// `path` is relative to the game service's address; `read` runs once with the reply.
    void SendGet(const std::string& path, std::string_view key, bool json, Read read);
    /// The body is the JSON text of `body`, its members in the order they were set.
    void SendPost(const std::string& path, const Json& body, std::string_view key, Read read);
};

/// The client of the team service: every request under "/team/" and the members query of the
/// ranking service. It keeps no team of its own; `TeamDataMgr` caches what the screens learn. Made
/// once for the run on a persistent object, so it answers whichever screen asks; making it shortens
/// the shared request layer's time-outs for the rest of the run, as a phone on a team screen expects
/// an answer or a tip within seconds.
class TeamHttpMgr : public ShareHttpMgr {
public:
    static constexpr std::string_view GETTEAMSKEY = "TeamHttp_GetTeams";
    static constexpr std::string_view SEARCHKEY = "TeamHttp_Search";
    static constexpr std::string_view GETTEAMMEMBERSKEY = "TeamHttp_GetTeamMembers";
    static constexpr std::string_view CREATETEAMKEY = "TeamHttp_CreateTeam";
    static constexpr std::string_view EDITTEAMKEY = "TeamHttp_EditTeam";
    static constexpr std::string_view JOINTEAMKEY = "TeamHttp_JoinTeam";
    static constexpr std::string_view LEAVETEAMKEY = "TeamHttp_LeaveTeam";
    static constexpr std::string_view KICKTEAMKEY = "TeamHttp_KickTeam";
    static constexpr std::string_view GETJOINTEAMAPPLIESKEY = "TeamHttp_GetJoinTeamApplies";
    static constexpr std::string_view AGREEJOINTEAMAPPLYKEY = "TeamHttp_AgreeJoinTeamApply";
    static constexpr std::string_view REJECTJOINTEAMAPPLYKEY = "TeamHttp_RejectJoinTeamApply";
    static constexpr std::string_view GETBOARDSKEY = "TeamHttp_GetBoards";
    static constexpr std::string_view ASKENERGYKEY = "TeamHttp_AskEnergy";
    static constexpr std::string_view ENERGYHELPKEY = "TeamHttp_EnergyHelp";
    static constexpr std::string_view GETLASTREQUESTINGENERGYKEY = "TeamHttp_GetLastRequestingEnergy";
    static constexpr std::string_view CHAT = "TeamHttp_Chat";
    static constexpr std::string_view ADDTEAMBOARDRECEIVER = "AddTeamBoardReceiver";

    /// The request layer's time-outs once a team client exists.
    static constexpr double kTimeout = 5.0;
    static constexpr double kConnectTimeout = 2.0;
    /// The most members a team screen loads, and so the most a team may hold.
    static constexpr int kMembersLimit = 50;

    /// The live client, made on first use.
    [[nodiscard]] static TeamHttpMgr& I();

    void GetTeams();
    /// Nothing is sent for an empty name.
    void VagueSearch(std::string_view name);
    /// The team's members sorted by `User.maxlv` (-1 highest first), at most `limit`.
    void GetTeamMembers(std::string_view teamId, std::string_view key, int maxlvSort, int limit);
    /// `desc` none is sent as null: a description never typed.
    void CreateTeam(std::string_view name, std::string_view badge, const std::optional<std::string>& desc,
                    std::string_view type, int requiredLevel);
    void EditTeam(std::string_view badge, const std::optional<std::string>& desc, std::string_view type,
                  int requiredLevel);
    void JoinTeam(std::string_view teamId);
    void LeaveTeam(int maxlvSort);
    void KickTeam(std::string_view userId, std::string_view userName, int maxlvSort);
    void GetJoinTeamApplies();
    void AgreeJoinTeamApply(std::string_view id);
    void RejectJoinTeamApply(std::string_view id);
    void GetBoards(std::string_view key);
    void AskEnergy();
    void EnergyHelp(std::string_view id);
    /// The player's last life request, read as the life-gift page's record.
    template <class ApplyEnergyInfo>
    void GetLastRequestingEnergy() {
        SendGet("/team/GetLastRequestingLift", GETLASTREQUESTINGENERGYKEY, false,
                [this](const HttpResult* resp) {
                    (void)SendInfo<ApplyEnergyInfo>(GETLASTREQUESTINGENERGYKEY, resp);
                });
    }
    void Chat(std::string_view content);
    void AddTeamBoardReceiver(std::string_view GUID);

    /// The address of the members query, its four parameters percent-encoded.
    [[nodiscard]] static std::string TeamMembersPath(std::string_view teamId, int maxlvSort, int limit);
    /// The one-key sort by which the service picks a new leader: highest `User.maxlv` first for -1.
    [[nodiscard]] static std::string AlternateLeaderSort(int maxlvSort);

protected:
    void Created() override;
    void Destroyed() override;

private:
    static inline Ref<TeamHttpMgr> _instance;
};

}  // namespace zindora::teams
