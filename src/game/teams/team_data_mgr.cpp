/*
 * Holds the team and its members as two separate values and derives the player's role and the
 * badge to draw from them. The role comes from the member list and not from the team, so both must
 * be kept in step.
 */
#include "game/teams/team_data_mgr.h"

#include <algorithm>

#include "data/player/db.h"
#include "engine/ui/image.h"
#include "framework/resources/load_mgr.h"
#include "game/competitions/activity_mgr.h"
#include "game/competitions/treasure_hunt_activity_mgr.h"

namespace zindora::teams {
namespace {

std::string PlayerId() {
    return DB::Account.Get() != nullptr ? DB::Account->Userid.Get() : std::string();
}

std::string BadgePath(std::string_view name) {
    return std::string(TeamDataMgr::kBadgeFolder) + std::string(name);
}

}  // namespace

void TeamDataMgr::MyTeamInfo(std::optional<TeamInfo> team) {
    // The new value is stored before the competitions are told, so code they run in turn already
    // reads the new team.
    myTeamInfo = std::move(team);
    if (myTeamInfo) {
        competitions::TreasureHuntActivityMgr::I().JoinTeam(myTeamInfo->id);
    } else {
        competitions::TreasureHuntActivityMgr::I().LevelTeam();
        competitions::ActivityMgr::I().SignOutTeamClearLocalData();
    }
}

void TeamDataMgr::ClearTeam() {
    MyTeamInfo(std::nullopt);
    // MyTeamInfo leaves the member list alone. A list left behind could still name the player
    // leader, and GetTeamStatusType would then answer Leader without a team.
    myTeamMemberInfos.reset();
}

const MemberInfo* TeamDataMgr::GetMyMemberInfo() const {
    if (!myTeamMemberInfos) return nullptr;
    const std::string me = PlayerId();
    const auto found =
        std::ranges::find_if(*myTeamMemberInfos, [&](const MemberInfo& m) { return m.userId == me; });
    return found != myTeamMemberInfos->end() ? &*found : nullptr;
}

bool TeamDataMgr::IsLeader() const {
    const MemberInfo* me = GetMyMemberInfo();
    return me != nullptr && me->projection.Team.IsLeader;
}

TeamStatusType TeamDataMgr::GetTeamStatusType() const {
    if (IsLeader()) return TeamStatusType::Leader;
    // With a team set but no member list loaded, even its leader counts as Member here.
    return myTeamInfo ? TeamStatusType::Member : TeamStatusType::NoTeam;
}

bool TeamDataMgr::RemoveKickMember() {
    if (!myTeamMemberInfos) return false;
    auto& members = *myTeamMemberInfos;
    const auto found =
        std::ranges::find_if(members, [&](const MemberInfo& m) { return m.userId == curKickUserId; });
    if (found == members.end()) return false;
    // Only the first match is removed, and curKickUserId keeps its value.
    members.erase(found);
    return true;
}

std::string TeamDataMgr::GetTeamBadge() const {
    // Loading the sprite is the test for whether the badge exists; a failure leads to
    // "TeamIcon/team-icon-1".
    if (myTeamInfo && !myTeamInfo->badge.empty() &&
        LoadMgr::LoadSprite(BadgePath(myTeamInfo->badge)) != nullptr)
        return BadgePath(myTeamInfo->badge);
    return BadgePath(kFallbackBadge);
}

std::string TeamDataMgr::SetTeamBadge(std::string_view badgeName, Image* image) {
    std::string name(badgeName);
    if (name.empty() || LoadMgr::LoadSprite(BadgePath(name)) == nullptr) name = kFallbackBadge;
    if (image != nullptr) image->SetSprite(BadgePath(name));
    // The bare name is returned, without the folder, because that is the form a team's badge field
    // holds.
    return name;
}

std::string TeamDataMgr::GetTeamBadgeName(const TeamInfo* info, Image* image) {
    return SetTeamBadge(info != nullptr ? std::string_view(info->badge) : std::string_view(kFallbackBadge),
                        image);
}

}  // namespace zindora::teams
