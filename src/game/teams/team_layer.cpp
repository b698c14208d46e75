/*
 * Runs the team tab from login to page swapping. Login leads to a request for the player's team,
 * then for its members when there is one, and those replies decide which buttons show and which
 * page opens. Replies come back through DispatcherMgr under three keys, so the first load and the
 * repeating poll reach different handlers although both ask GetMyTeam. The handlers share the team
 * held in TeamDataMgr, and OnLoop compares each poll with it to notice a team gained or lost.
 * OpenPage keeps one page at a time and wires its callbacks back into this layer.
 */
#include "game/teams/team_layer.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/guest_login_control.h"
#include "game/account/own_server_login.h"
#include "game/rewards/global_messages.h"
#include "game/settings/rank_name_dialog.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/my_team.h"
#include "game/teams/network_tips.h"
#include "game/teams/team_board.h"
#include "game/teams/team_create.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_join_request.h"
#include "game/teams/team_list.h"
#include "game/teams/team_utils.h"
#include "services/analytics/log_event.h"

namespace zindora::teams {
namespace {

constexpr const char* kDelayId = "TeamLayer_Delay";

void ShowMask() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
}

void HideMask() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
}

void ShowNetworkTip() {
    if (TeamNetworkTip::I) TeamNetworkTip::I->Show();
}

void SetActive(MButton* button, bool active) {
    if (button != nullptr) button->GetNode().SetActive(active);
}

}  // namespace

ZINDORA_COMPONENT(TeamLayer);

void TeamLayer::Declare(Declaration<TeamLayer>& declare) {
    declare.Field("tfLayerRoot", &TeamLayer::tfLayerRoot);
    declare.Field("unlockTipObj", &TeamLayer::unlockTipObj);
    declare.Field("unlockTipText", &TeamLayer::unlockTipText);
    declare.Field("loginControl", &TeamLayer::loginControl);
    declare.Field("teamsBtn", &TeamLayer::teamsBtn);
    declare.Field("createTeamBtn", &TeamLayer::createTeamBtn);
    declare.Field("searchBtn", &TeamLayer::searchBtn);
    declare.Field("myTeamBtn", &TeamLayer::myTeamBtn);
    declare.Field("joinRequestBtn", &TeamLayer::joinRequestBtn);
    declare.Field("boardBtn", &TeamLayer::boardBtn);
    declare.Handler("ClickTeams", &TeamLayer::ClickTeams);
    declare.Handler("ClickCreate", &TeamLayer::ClickCreate);
    declare.Handler("ClickSearch", &TeamLayer::ClickSearch);
    declare.Handler("ClickMyTeam", &TeamLayer::ClickMyTeam);
    declare.Handler("ClickJoinRequest", &TeamLayer::ClickJoinRequest);
    declare.Handler("ClickBoard", &TeamLayer::ClickBoard);
}

// True takes the three reply handlers off, false puts them on. ChangeModule and Destroyed both
// call it with true, so removal can run twice for the same layer. The module event is handled
// apart from these, because its own handler calls this method.
void TeamLayer::Subscribe(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(kLoopKey, this, &TeamLayer::OnLoop);
        DispatcherMgr::Off(kMyTeamKey, this, &TeamLayer::OnMyTeam);
        DispatcherMgr::Off(kMembersKey, this, &TeamLayer::OnMembers);
    } else {
        DispatcherMgr::On(kLoopKey, this, &TeamLayer::OnLoop);
        DispatcherMgr::On(kMyTeamKey, this, &TeamLayer::OnMyTeam);
        DispatcherMgr::On(kMembersKey, this, &TeamLayer::OnMembers);
    }
}

void TeamLayer::Created() {
    // The mask hangs under the top root and not under this layer, so it does not go down with the
    // layer's own nodes; Destroyed has to destroy it through _mask.
    if (Node* top = SceneMgr::tfTopRoot.Get()) _mask = LoadMgr::LoadRes(kMaskTemplate, *top);
    Subscribe(false);
    DispatcherMgr::On("Change_Module_Event", this, &TeamLayer::ChangeModule);
    delaySeq = TeamUtils::MakeLoop(*this, kPollSeconds, {this, [] { TeamHttpMgr::I().GetMyTeam(kLoopKey); }},
                                   kDelayId);
    if (loginControl) loginControl->onLogin = {this, &TeamLayer::OnLogin};
    ShowButtons(false, false);
    // ShowButtons(false, false) has just switched these three on, as for a player without a team.
    // Nothing is known about the player yet, so they go off again and all six buttons stay hidden
    // until a reply arrives.
    for (MButton* button : {teamsBtn.Get(), createTeamBtn.Get(), searchBtn.Get()}) SetActive(button, false);
}

void TeamLayer::Start() {
    // The unlock level itself is enough: if it were 20, level 19 would be locked and level 20 let
    // in. A locked player returns before Login, so no team request follows from here.
    const bool locked = DB::User->Maxlv.Get() < cf_const::teamUnlockLv;
    if (unlockTipObj) unlockTipObj->SetActive(locked);
    if (locked) {
        if (unlockTipText) LanguageExtend::SetLKey(*unlockTipText, "Team_Locked", cf_const::teamUnlockLv);
        return;
    }
    if (loginControl) loginControl->Login();
}

void TeamLayer::Destroyed() {
    if (Node* mask = _mask.Get()) mask->Destroy();
    DispatcherMgr::Off("Change_Module_Event", this, &TeamLayer::ChangeModule);
    delaySeq.Kill();
    Subscribe(true);
}

void TeamLayer::OnLogin(account::GuestLoginState state) {
    switch (state) {
        case account::GuestLoginState::Start: ShowMask(); break;
        case account::GuestLoginState::Success:
            // Both branches end in FirstLoad. Without an editor name the dialog comes first: its
            // first callback stores the name from GetName before loading, its second loads with
            // the account left as it is.
            if (DB::Account->IsEditorName()) {
                FirstLoad();
            } else {
                settings::RankNameDialog::Show({this,
                                                [this] {
                                                    DB::Account->Name = DB::Account->GetName();
                                                    FirstLoad();
                                                }},
                                               {this, &TeamLayer::FirstLoad});
            }
            break;
        // Every state other than Start and Success counts as a failure and takes down the mask
        // that Start raised.
        default:
            HideMask();
            ShowNetworkTip();
            break;
    }
}

void TeamLayer::FirstLoad() {
    ShowMask();
    // Asking under kMyTeamKey brings the answer to OnMyTeam. Under kLoopKey it would reach OnLoop,
    // which ignores failures and would leave the mask up.
    TeamHttpMgr::I().GetMyTeam(kMyTeamKey);
}

// Handles the first answer about the team. Code 1 with no data is a success that means no team.
// The mask is left up on success: without a team, TeamList::OnTeams hides it once the list is in,
// which is why the page is opened with isWait false.
void TeamLayer::OnMyTeam(const ServerDataRoot<TeamInfo>& root) {
    if (root.code != 1) {
        HideMask();
        ShowNetworkTip();
        return;
    }
    TeamDataMgr::I().MyTeamInfo(root.data);
    if (root.data) {
        LoadMembers(false, root.data->id);
        return;
    }
    RestartPoll();
    ShowButtons(false, false);
    OpenPage(teamsBtn.Get(), false);
    LogEvent::SetTeamPosition(LogEvent::TeamPosition::Player);
}

void TeamLayer::LoadMembers(bool isWait, const std::string& teamId) {
    // An empty id stands for the cached team, which is how the retry in OnMembers calls this. With
    // no cached team either, it returns before the mask is raised, so no mask waits for a request
    // that was not sent.
    std::string id = teamId;
    if (id.empty()) {
        const auto& team = TeamDataMgr::I().MyTeamInfo();
        if (!team) return;
        id = team->id;
    }
    if (isWait) ShowMask();
    TeamHttpMgr::I().GetTeamMembers(id, kMembersKey, -1, TeamHttpMgr::kMembersLimit);
}

void TeamLayer::OnMembers(const ServerDataListRoot<MemberInfo>& root) {
    if (root.code != 1) {
        // The mask goes down before the question is put to the player, and a yes raises it again
        // through isWait.
        HideMask();
        Global::ShowRetryDialog("Language55", {this, [this](bool retry) {
                                                   if (retry) LoadMembers(true, {});
                                               }});
        return;
    }
    RestartPoll();
    TeamDataMgr& cache = TeamDataMgr::I();
    // The members go into the cache before the same cache is asked whether the player leads the
    // team.
    cache.myTeamMemberInfos = root.data;
    const bool leader = cache.IsLeader();
    ShowButtons(true, leader);
    OpenPage(boardBtn.Get(), false);
    LogEvent::SetTeamPosition(leader ? LogEvent::TeamPosition::Leader : LogEvent::TeamPosition::Member);
}

// Compares the polled team with the cached one. No team before and one now loads the members, and
// OnMembers then switches the buttons; a team before and none now leads to LeftTeam; none both
// times changes nothing. A failed poll is dropped without a message, leaving buttons and page as
// they are.
void TeamLayer::OnLoop(const ServerDataRoot<TeamInfo>& root) {
    if (root.code != 1) return;
    TeamDataMgr& cache = TeamDataMgr::I();
    // Must be read before the cache is overwritten below, or a newly joined team would look like
    // an old one and its members would not be loaded.
    const bool hadTeam = cache.MyTeamInfo().has_value();
    if (root.data) {
        // The id is passed on because the cache does not hold this team yet; an empty id would
        // make LoadMembers return without asking.
        if (!hadTeam) LoadMembers(false, root.data->id);
        cache.MyTeamInfo(root.data);
        // OpenPage clears all page references before setting one, so at most one of these two
        // refreshes runs.
        if (myTeam) myTeam->RefreshTeamUI();
        if (teamBoard) teamBoard->RefreshTeamUI();
    } else if (hadTeam) {
        // Removed by the leader, or the team is gone: the team and its members go together.
        cache.ClearTeam();
        LeftTeam();
    }
}

// Changes buttons and page only. OnLoop clears the cache itself before calling this; MyTeam
// reaches it through onLevelCallback.
void TeamLayer::LeftTeam() {
    ShowButtons(false, false);
    OpenPage(teamsBtn.Get(), true);
    LogEvent::SetTeamPosition(LogEvent::TeamPosition::Player);
}

void TeamLayer::RestartPoll() {
    delaySeq.Restart();
}

// Without a team (false, false) the teams, create and search buttons show. A member (true, false)
// sees search, my team and board. A leader (true, true) sees my team, join requests and board.
void TeamLayer::ShowButtons(bool joined, bool leader) {
    SetActive(teamsBtn.Get(), !joined);
    SetActive(createTeamBtn.Get(), !joined);
    SetActive(searchBtn.Get(), !leader);
    SetActive(myTeamBtn.Get(), joined);
    SetActive(joinRequestBtn.Get(), joined && leader);
    SetActive(boardBtn.Get(), joined);
}

// Shows the board at once and then asks for the team under the poll's key. If the cache has no
// team yet, OnLoop treats the answer as a new team and loads its members.
void TeamLayer::EnterTeam(bool leader) {
    ShowButtons(true, leader);
    OpenPage(boardBtn.Get(), true);
    RestartPoll();
    TeamHttpMgr::I().GetMyTeam(kLoopKey);
}

void TeamLayer::OpenPage(MButton* button, bool isWait) {
    // A button whose page is already open does nothing. So when OnMembers follows EnterTeam, its
    // call for the board leaves the open page alone instead of building it again.
    if (button == nullptr || button == lastBtn.Get() || !tfLayerRoot) return;
    teamList = nullptr;
    teamCreate = nullptr;
    teamSearch = nullptr;
    myTeam = nullptr;
    teamJoinRequest = nullptr;
    teamBoard = nullptr;
    if (Node* old = lastPage.Get()) old->Destroy();
    // The open page's button is kept non-interactable, so the previous one is released before the
    // new one is held.
    if (MButton* old = lastBtn.Get()) old->SetInteractable(true);
    button->SetInteractable(false);
    lastBtn = button;
    // The button's sMsg names the template to load, so a button without the right text there opens
    // no usable page.
    Node* page = LoadMgr::LoadRes(button->sMsg, *tfLayerRoot);
    lastPage = page;
    if (page == nullptr) return;
    if (button == teamsBtn.Get()) {
        if ((teamList = page->GetComponent<TeamList>())) {
            // EnterTeam opens the board, which calls Destroy on the very page this callback came
            // from. Code in the page should not count on still being shown after calling it.
            teamList->onJoinSuccess = {this, [this] { EnterTeam(false); }};
            teamList->Show(isWait);
        }
    } else if (button == createTeamBtn.Get()) {
        if ((teamCreate = page->GetComponent<TeamCreate>())) {
            teamCreate->onCreateSucc = {this, [this] {
                                            // The layer moves on only if the created team is
                                            // already in the cache.
                                            if (TeamDataMgr::I().MyTeamInfo()) EnterTeam(true);
                                        }};
            teamCreate->Show();
        }
    } else if (button == searchBtn.Get()) {
        if ((teamSearch = page->GetComponent<TeamSearch>())) {
            teamSearch->onJoinSuccess = {this, [this] { EnterTeam(false); }};
            teamSearch->Show();
        }
    } else if (button == myTeamBtn.Get()) {
        if ((myTeam = page->GetComponent<MyTeam>())) {
            myTeam->onLevelCallback = {this, &TeamLayer::LeftTeam};
            myTeam->Show();
        }
    } else if (button == joinRequestBtn.Get()) {
        teamJoinRequest = page->GetComponent<TeamJoinRequest>();
        // This page has no Show method to call, so switching its node on takes that place.
        page->SetActive(true);
    } else if (button == boardBtn.Get()) {
        if ((teamBoard = page->GetComponent<TeamBoard>())) teamBoard->Show(isWait);
    }
}

void TeamLayer::ClickTeams() {
    OpenPage(teamsBtn.Get(), true);
}
void TeamLayer::ClickCreate() {
    OpenPage(createTeamBtn.Get(), false);
}
void TeamLayer::ClickSearch() {
    OpenPage(searchBtn.Get(), false);
}
void TeamLayer::ClickMyTeam() {
    OpenPage(myTeamBtn.Get(), false);
}
void TeamLayer::ClickJoinRequest() {
    OpenPage(joinRequestBtn.Get(), false);
}
void TeamLayer::ClickBoard() {
    OpenPage(boardBtn.Get(), true);
}

// Stops replies from reaching the layer, the login control and the open page before the layer
// itself is destroyed. The page references that are empty are skipped, which leaves at most one
// page to detach.
void TeamLayer::ChangeModule() {
    Subscribe(true);
    if (loginControl) loginControl->EventOperation(true);
    if (teamList) teamList->EventOperation(true);
    if (teamCreate) teamCreate->EventOperation(true);
    if (teamSearch) teamSearch->EventOperation(true);
    if (myTeam) myTeam->EventOperation(true);
    if (teamJoinRequest) teamJoinRequest->EventOperation(true);
    if (teamBoard) teamBoard->EventOperation(true);
    if (account::OwnServerLogin::Exists()) account::OwnServerLogin::Instance().AbortGuestSignIn();
}

}  // namespace zindora::teams
