#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/account/platform_type.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora
namespace zindora::account {
class GuestLoginControl;
}

namespace zindora::teams {

class MyTeam;
class TeamBoard;
class TeamCreate;
class TeamJoinRequest;
class TeamList;
class TeamSearch;

/// The Team tab. It waits for the player's level, logs in and asks for a name, learns whether the
/// player has a team and leads it, shows the page buttons that status allows and swaps the pages:
/// teams, creation and search without a team; board, my team, search (for a member) and join
/// requests (for the leader) with one. A poll every ten seconds moves the player when an
/// application is accepted or the player is removed, without leaving the tab.
class TeamLayer : public Component {
public:
    static void Declare(Declaration<TeamLayer>& declare);

    static constexpr const char* kMyTeamKey = "TeamLayer_MyTeam";
    static constexpr const char* kLoopKey = "TeamLayer_Loop_MyTeam";
    static constexpr const char* kMembersKey = "TeamLayer_MyTeamMembers";
    static constexpr float kPollSeconds = 10.0f;
    /// The busy overlay, made on the top layer so that it covers the tab bar.
    static constexpr const char* kMaskTemplate = "Templates/GameTeam/TeamMask";

    Ref<Node> tfLayerRoot;
    Ref<Node> unlockTipObj;
    /// The locked notice's line, which names the level.
    Ref<Label> unlockTipText;
    Ref<account::GuestLoginControl> loginControl;
    Ref<MButton> teamsBtn;
    Ref<MButton> createTeamBtn;
    Ref<MButton> searchBtn;
    Ref<MButton> myTeamBtn;
    Ref<MButton> joinRequestBtn;
    Ref<MButton> boardBtn;

    Ref<Node> lastPage;
    Ref<MButton> lastBtn;
    Sequence delaySeq;
    Ref<TeamList> teamList;
    Ref<TeamCreate> teamCreate;
    Ref<TeamSearch> teamSearch;
    Ref<MyTeam> myTeam;
    Ref<TeamJoinRequest> teamJoinRequest;
    Ref<TeamBoard> teamBoard;

    void ClickTeams();
    void ClickCreate();
    void ClickSearch();
    void ClickMyTeam();
    void ClickJoinRequest();
    void ClickBoard();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void OnLogin(account::GuestLoginState state);
    void FirstLoad();
    void OnMyTeam(const ServerDataRoot<TeamInfo>& root);
    void OnLoop(const ServerDataRoot<TeamInfo>& root);
    void LoadMembers(bool isWait, const std::string& teamId);
    void OnMembers(const ServerDataListRoot<MemberInfo>& root);
    void ShowButtons(bool joined, bool leader);
    void OpenPage(MButton* button, bool isWait);
    void EnterTeam(bool leader);
    void LeftTeam();
    void RestartPoll();
    void ChangeModule();
    void Subscribe(bool isOff);

    Ref<Node> _mask;
};

}  // namespace zindora::teams
