/*
 * Lists the applications to join the team and sends the player's decisions on them. A timed loop
 * asks for the list, `OnList` stores and draws it, and a click in a row travels through `cback` to
 * `Decide`. A decision pauses the loop and raises the mask; a successful one fetches the list
 * again, and `Resume` lowers the mask and restarts the loop once a list reply or a failure
 * arrives.
 */
#include "game/teams/team_join_request.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_utils.h"

namespace zindora::teams {
namespace {

constexpr const char* kDelayId = "TeamJoinRequest_Delay";
// The bounds handed to `DrawSeconds` for the wait between two polls.
constexpr int kPollMin = 10;
constexpr int kPollMax = 15;

}  // namespace

ZINDORA_COMPONENT(TeamJoinRequestItem);
ZINDORA_COMPONENT(TeamJoinRequestScrollView);
ZINDORA_COMPONENT(TeamJoinRequest);

void TeamJoinRequestItem::Declare(Declaration<TeamJoinRequestItem>& declare) {
    declare.Field("TextName", &TeamJoinRequestItem::TextName);
    declare.Field("BtnYes", &TeamJoinRequestItem::BtnYes);
    declare.Field("BtnNo", &TeamJoinRequestItem::BtnNo);
    declare.Handler("ClickYes", &TeamJoinRequestItem::ClickYes);
    declare.Handler("ClickNo", &TeamJoinRequestItem::ClickNo);
}

void TeamJoinRequestItem::InitData(const ApplyJoinTeamInfo& info) {
    applyJoinTeamInfo = info;
    // Until a row has been given data its buttons do nothing, so a decision with an empty GUID is
    // not sent.
    hasApply = true;
    if (TextName) TextName->SetText(info.JoinTeamApply.UserName);
}

void TeamJoinRequestItem::ClickYes() {
    if (!hasApply || !cback) return;
    cback(true, applyJoinTeamInfo.JoinTeamApply.GUID, applyJoinTeamInfo.JoinTeamApply.UserId);
}

void TeamJoinRequestItem::ClickNo() {
    if (!hasApply || !cback) return;
    cback(false, applyJoinTeamInfo.JoinTeamApply.GUID, applyJoinTeamInfo.JoinTeamApply.UserId);
}

void TeamJoinRequestScrollView::Declare(Declaration<TeamJoinRequestScrollView>& declare) {
    declare.Field("list", &TeamJoinRequestScrollView::list);
}

void TeamJoinRequestScrollView::Created() {
    if (list) list->bindRow = {this, &TeamJoinRequestScrollView::BindRow};
}

// Stores without drawing; `RefreshItems` must follow for the rows to change.
void TeamJoinRequestScrollView::SetInfos(std::vector<ApplyJoinTeamInfo> applies) {
    infos = std::move(applies);
}

void TeamJoinRequestScrollView::RefreshItems() {
    if (!list) return;
    const std::vector<int> kinds(infos.size(), 0);
    list->SetRows(kinds);
}

void TeamJoinRequestScrollView::BindRow(Node& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= infos.size()) return;
    Node* root = row.FindChild("Root");
    auto* item = root != nullptr ? root->GetComponent<TeamJoinRequestItem>() : nullptr;
    if (item == nullptr) return;
    item->InitData(infos[static_cast<std::size_t>(index)]);
    // The callback is copied into the row as it is bound, so the view's own `cback` has to be set
    // before the rows are made.
    item->cback = cback;
}

void TeamJoinRequest::Declare(Declaration<TeamJoinRequest>& declare) {
    declare.Field("pScroll", &TeamJoinRequest::pScroll);
}

void TeamJoinRequest::Created() {
    // The listeners are in place before `Start` sends the first request.
    EventOperation(false);
    delaySeq = TeamUtils::MakeLoop(*this, TeamUtils::DrawSeconds(kPollMin, kPollMax),
                                   {this, [] { TeamHttpMgr::I().GetJoinTeamApplies(); }}, kDelayId);
}

void TeamJoinRequest::Start() {
    // Loads the list at once, without waiting for the loop's first turn.
    TeamHttpMgr::I().GetJoinTeamApplies();
    if (pScroll) pScroll->cback = {this, &TeamJoinRequest::Decide};
}

void TeamJoinRequest::Destroyed() {
    // Ends the loop with the page, so it sends no more requests.
    delaySeq.Kill();
    EventOperation(true);
}

// True removes the listeners and false adds them. The two lists must stay matched; both decision
// keys lead to `OnDecision`.
void TeamJoinRequest::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(TeamHttpMgr::GETJOINTEAMAPPLIESKEY, this, &TeamJoinRequest::OnList);
        DispatcherMgr::Off(TeamHttpMgr::AGREEJOINTEAMAPPLYKEY, this, &TeamJoinRequest::OnDecision);
        DispatcherMgr::Off(TeamHttpMgr::REJECTJOINTEAMAPPLYKEY, this, &TeamJoinRequest::OnDecision);
    } else {
        DispatcherMgr::On(TeamHttpMgr::GETJOINTEAMAPPLIESKEY, this, &TeamJoinRequest::OnList);
        DispatcherMgr::On(TeamHttpMgr::AGREEJOINTEAMAPPLYKEY, this, &TeamJoinRequest::OnDecision);
        DispatcherMgr::On(TeamHttpMgr::REJECTJOINTEAMAPPLYKEY, this, &TeamJoinRequest::OnDecision);
    }
}

void TeamJoinRequest::Resume() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    // Starts the wait afresh, so the next poll is counted from the reply and not from the previous
    // request.
    delaySeq.Restart();
}

void TeamJoinRequest::OnList(const ServerDataListRoot<ApplyJoinTeamInfo>& root) {
    // Runs for a failed reply too, so one error does not end the polling; the old rows then stay
    // on screen.
    Resume();
    if (root.code != 1 || !pScroll) return;
    pScroll->SetInfos(root.data);
    pScroll->RefreshItems();
}

void TeamJoinRequest::Decide(bool agree, const std::string& guid, const std::string& /*userId*/) {
    // Keeps the loop from polling while a decision is under way, as the list reply would call
    // `Resume` and lift the mask too early.
    delaySeq.Pause();
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
    if (agree) {
        TeamHttpMgr::I().AgreeJoinTeamApply(guid);
    } else {
        TeamHttpMgr::I().RejectJoinTeamApply(guid);
    }
}

void TeamJoinRequest::OnDecision(const ServerDataRootBase& root) {
    if (root.code == 1) {
        // The mask stays up and the loop paused until the new list arrives and `OnList` resumes
        // both, so the player cannot press a row that has just been decided.
        TeamHttpMgr::I().GetJoinTeamApplies();
        return;
    }
    // After a failure no list is fetched, so the page has to be released here; the application
    // stays in the list and can be decided again.
    Resume();
    Global::ShowMsgTip(root.code == -1 ? "Language55" : "Language244");
}

}  // namespace zindora::teams
