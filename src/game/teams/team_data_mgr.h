#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/singletons/singleton.h"
#include "game/teams/team_records.h"

namespace zindora {
class Image;
}  // namespace zindora

namespace zindora::teams {

ZINDORA_ENUM(TeamStatusType, NoTeam, Leader, Member);

/// What the game remembers of the player's team while it runs: the team as the service last told
/// it, its members, the last board and the member a leader is about to remove. The team screens and
/// the life-gift page fill it from replies; nothing of it is saved, so a new start asks again.
/// Setting or clearing the team tells the two team competitions. Main thread only.
class TeamDataMgr : public Singleton<TeamDataMgr> {
public:
    static constexpr const char* kBadgeFolder = "TeamIcon/";
    static constexpr const char* kFallbackBadge = "team-icon-1";

    [[nodiscard]] const std::optional<TeamInfo>& MyTeamInfo() const { return myTeamInfo; }
    /// Every assignment, also of what is held already, is reported to the competitions.
    void MyTeamInfo(std::optional<TeamInfo> team);
    /// The team and its members go together: a screen that loses the team forgets both.
    void ClearTeam();

    std::optional<std::vector<MemberInfo>> myTeamMemberInfos;
    std::vector<BoardsInfo> myBoardsInfos;
    std::string curKickUserId;

    /// The first cached member that is the player; none without a list or without the player in it.
    [[nodiscard]] const MemberInfo* GetMyMemberInfo() const;
    /// False until a member list that names the player leader is loaded, even for the founder.
    [[nodiscard]] bool IsLeader() const;
    [[nodiscard]] TeamStatusType GetTeamStatusType() const;
    /// Removes the member being kicked from the cached list; false when it is not there.
    bool RemoveKickMember();

    /// The sprite path of the team's badge, or of the fallback badge without a team or for a badge
    /// that is not drawn.
    [[nodiscard]] std::string GetTeamBadge() const;
    /// Puts the badge on `image` (when given) and returns the name used: the fallback for a badge
    /// that is not drawn, so that a leader who edits such a team saves a badge that is.
    static std::string SetTeamBadge(std::string_view badgeName, Image* image);
    static std::string GetTeamBadgeName(const TeamInfo* info, Image* image);
    static void SetTeamBadge(const TeamInfo* info, Image* image) { (void)GetTeamBadgeName(info, image); }

private:
    std::optional<TeamInfo> myTeamInfo;
};

}  // namespace zindora::teams
