/*
 * Shows one team's details and members and lets the player join. `Show` fills in what the
 * `TeamInfo` already holds, raises the mask and requests the members; `OnMembers` then lowers the
 * mask and completes the list and sums. `ClickJoin` follows the same pattern with `OnJoin`, which
 * closes the dialog on success and otherwise shows a tip and leaves it open. The scroll view keeps
 * the member data and hands it to rows as the list binds them.
 */
#include "game/teams/team_join_dialog.h"

#include "engine/scene/node.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/my_team.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_info_ui.h"
#include "services/analytics/log_event.h"

namespace zindora::teams {
namespace {

// The same text goes to the subscription, the request and the removal; if one differed, the reply
// would miss `OnMembers` or the listener would stay behind.
constexpr const char* kMembersKey = "TeamHttp_GetTeamMembers";
constexpr const char* kRefreshId = "DelayCall_RefreshItems_TeamJoinDialog";

}  // namespace

ZINDORA_COMPONENT(TeamJoinDialogScrollView);
ZINDORA_COMPONENT(TeamJoinDialog);

void TeamJoinDialogScrollView::Declare(Declaration<TeamJoinDialogScrollView>& declare) {
    declare.Field("list", &TeamJoinDialogScrollView::list);
}

void TeamJoinDialogScrollView::Created() {
    if (list) list->bindRow = {this, &TeamJoinDialogScrollView::BindRow};
}

void TeamJoinDialogScrollView::Disabled() {
    // Stops a pending fill, so it does not run on a view that has been disabled.
    _refresh.Kill();
}

void TeamJoinDialogScrollView::RefreshItems(std::vector<MemberInfo> members) {
    datas = std::move(members);
    // A second call within the delay replaces the first, so the list is filled once, from the
    // newest data.
    _refresh.Kill();
    _refresh =
        TweenMgr::DelayCall(TeamJoinDialog::kRefreshDelay, {this, [this] {
                                                                if (!list) return;
                                                                // Built when the delay ends, from the data held at
                                                                // that moment: three members give three rows of the
                                                                // same kind.
                                                                const std::vector<int> kinds(datas.size(), 0);
                                                                list->SetRows(kinds);
                                                            }});
    _refresh.SetId(kRefreshId);
}

void TeamJoinDialogScrollView::BindRow(Node& row, int index) {
    // `datas` changes at once but the rows only after the delay, so a row of the old list may ask
    // for an index past the new end, such as 12 when 5 members remain.
    if (index < 0 || static_cast<std::size_t>(index) >= datas.size()) return;
    Node* root = row.FindChild("Root");
    if (auto* item = root != nullptr ? root->GetComponent<MyTeamMemberItem>() : nullptr)
        item->InitData(index, datas[static_cast<std::size_t>(index)]);
}

void TeamJoinDialog::Declare(Declaration<TeamJoinDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("baseInfoUI", &TeamJoinDialog::baseInfoUI);
    declare.Field("dataInfoUI", &TeamJoinDialog::dataInfoUI);
    declare.Field("pScroll", &TeamJoinDialog::pScroll);
    declare.Field("joinBtn", &TeamJoinDialog::joinBtn);
    declare.Field("closeBtn", &TeamJoinDialog::closeBtn);
    declare.Field("maskCtl", &TeamJoinDialog::maskCtl);
    declare.Handler("ClickJoin", &TeamJoinDialog::ClickJoin);
    declare.Handler("ClickClose", &TeamJoinDialog::ClickClose);
}

void TeamJoinDialog::Created() {
    DialogBase::Created();
    // Subscribed for the dialog's lifetime and not in `Show`, so showing it again does not add a
    // second listener.
    DispatcherMgr::On(kMembersKey, this, &TeamJoinDialog::OnMembers);
    DispatcherMgr::On(TeamHttpMgr::JOINTEAMKEY, this, &TeamJoinDialog::OnJoin);
}

void TeamJoinDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(kMembersKey, this, &TeamJoinDialog::OnMembers);
    DispatcherMgr::Off(TeamHttpMgr::JOINTEAMKEY, this, &TeamJoinDialog::OnJoin);
}

void TeamJoinDialog::Show(const TeamInfo& info, bool isShowJoinBtn) {
    // The copy outlives the caller's `info`; `OnMembers`, `ClickJoin` and `OnJoin` all read it
    // later.
    teamInfo = info;
    if (baseInfoUI) baseInfoUI->Init(&teamInfo);
    // The members are not known yet, so this fills only the level and type.
    if (dataInfoUI) dataInfoUI->Init(nullptr, &teamInfo);
    if (joinBtn) joinBtn->SetInteractable(isShowJoinBtn);
    Open_();
    if (maskCtl) maskCtl->Show(1.0f, true);
    TeamHttpMgr::I().GetTeamMembers(info.id, kMembersKey, -1, TeamHttpMgr::kMembersLimit);
}

void TeamJoinDialog::OnMembers(const ServerDataListRoot<MemberInfo>& root) {
    // Comes before the result check, so a failed reply does not leave the mask up. The list and
    // sums then stay unchanged.
    if (maskCtl) maskCtl->Hide(true);
    if (root.code != 1) return;
    if (pScroll) pScroll->RefreshItems(root.data);
    if (dataInfoUI) dataInfoUI->Init(&root.data, &teamInfo);
}

void TeamJoinDialog::ClickJoin() {
    if (maskCtl) maskCtl->Show(1.0f, true);
    TeamHttpMgr::I().JoinTeam(teamInfo.id);
}

void TeamJoinDialog::OnJoin(const ServerDataRootBase& root) {
    if (maskCtl) maskCtl->Hide(true);
    if (root.code == 1) {
        // Uses the type known when the dialog was shown. Only an open team runs `onJoinSuccess`,
        // since for another type a successful reply means the application was sent.
        if (teamInfo.type == TeamInfo::kOpen) {
            onJoinSuccess();
        } else {
            Global::ShowMsgTip("Language242");
        }
        LogEvent::TeamIn(teamInfo.id, teamInfo.type);
        Close_();
        return;
    }
    // Code -1 is handled before `msg` is looked at; the other failures are told apart by the
    // service's reason, with a general tip for an unknown one.
    if (root.code == -1) {
        Global::ShowMsgTip("Language55");
    } else if (root.msg == "RequiredLevel") {
        Global::ShowMsgTip("Language248");
    } else if (root.msg == "Full") {
        Global::ShowMsgTip("Language219");
    } else {
        Global::ShowMsgTip("Language247");
    }
}

void TeamJoinDialog::ClickClose() {
    Close_();
}

}  // namespace zindora::teams
