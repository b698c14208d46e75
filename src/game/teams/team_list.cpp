/*
 * Fills two pages with rows of teams: one lists what the service proposes, the other what a name
 * search finds. Each page sends a request, takes the reply from DispatcherMgr and hands the teams
 * to its scroll view, which binds one TeamItem per row. A successful join travels the other way,
 * from the dialog through the row and the scroll view to the page's onJoinSuccess. Both pages
 * raise the shared mask while waiting, and their reply handlers take it down.
 */
#include "game/teams/team_list.h"

#include <fmt/format.h>

#include "data/design/cf_const.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_join_dialog.h"

namespace zindora::teams {
namespace {

void ShowMask() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
}

void HideMask() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
}

}  // namespace

ZINDORA_COMPONENT(TeamItem);
ZINDORA_COMPONENT(TeamListScrollView);
ZINDORA_COMPONENT(TeamSearchScrollView);
ZINDORA_COMPONENT(TeamList);
ZINDORA_COMPONENT(TeamSearch);

void TeamItem::Declare(Declaration<TeamItem>& declare) {
    declare.Field("iconImg", &TeamItem::iconImg);
    declare.Field("nameTex", &TeamItem::nameTex);
    declare.Field("membersTex", &TeamItem::membersTex);
    declare.Field("joinBtn", &TeamItem::joinBtn);
    declare.Field("textJoinBtn", &TeamItem::textJoinBtn);
    declare.Handler("ClickJoin", &TeamItem::ClickJoin);
}

// Room and membership are kept apart. With a cap of 30, a team of 30 shows "30/30" and its button
// is off. A team of 12 leaves the button on even for a player who has a team, but isShowJoinBtn is
// then false, and ClickJoin passes that to the dialog.
void TeamItem::Init(bool isJoined, const TeamInfo& info) {
    teamInfo = info;
    if (nameTex) nameTex->SetText(info.name);
    if (membersTex) membersTex->SetText(fmt::format("{}/{}", info.members, cf_const::teamMaxMembers));
    TeamDataMgr::SetTeamBadge(&info, iconImg.Get());
    const bool hasRoom = info.members < cf_const::teamMaxMembers;
    isShowJoinBtn = hasRoom && !isJoined;
    if (joinBtn) joinBtn->SetInteractable(hasRoom);
    if (textJoinBtn) {
        LanguageExtend::SetLBaseKey(*textJoinBtn, hasRoom ? "Language371" : "Language52");
        LanguageExtend::SetLBy(*textJoinBtn);
    }
}

void TeamItem::ClickJoin() {
    auto& dialog = SceneMgr::AddTopNode<TeamJoinDialog>(TeamJoinDialog::kTemplate);
    // The success callback is set before Show, so it is in place by the time the dialog can be
    // used.
    dialog.onJoinSuccess = {this, [this] { onJoinSuccess(); }};
    dialog.Show(teamInfo, isShowJoinBtn);
}

void TeamListScrollView::Declare(Declaration<TeamListScrollView>& declare) {
    declare.Field("list", &TeamListScrollView::list);
}

void TeamListScrollView::Created() {
    if (list) list->bindRow = {this, &TeamListScrollView::BindRow};
}

// Stores the teams and the membership flag before SetRows, because BindRow reads both. The row
// kinds are one zero per team, so three teams give three rows of the same kind.
void TeamListScrollView::RefreshItems(bool joined, std::vector<TeamInfo> teams) {
    isJoined = joined;
    datas = std::move(teams);
    if (!list) return;
    const std::vector<int> kinds(datas.size(), 0);
    list->SetRows(kinds);
}

void TeamListScrollView::BindRow(Node& row, int index) {
    // With three teams only 0 to 2 are valid; any other index leaves the row untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= datas.size()) return;
    Node* root = row.FindChild("Root");
    auto* item = root != nullptr ? root->GetComponent<TeamItem>() : nullptr;
    if (item == nullptr) return;
    // Set on each binding together with the data, so a row bound again for another team still
    // reports to this view.
    item->onJoinSuccess = {this, [this] { onJoinSuccess(); }};
    item->Init(isJoined, datas[static_cast<std::size_t>(index)]);
}

void TeamSearchScrollView::Declare(Declaration<TeamSearchScrollView>& declare) {
    // Takes over the base declaration, which is where the list field is bound.
    declare.Inherit<TeamListScrollView>();
}

void TeamList::Declare(Declaration<TeamList>& declare) {
    declare.Field("pScroll", &TeamList::pScroll);
}

void TeamList::Created() {
    EventOperation(false);
    // The lambda reads the page's onJoinSuccess when it is called, not now. TeamLayer assigns that
    // callback only after the page is loaded, so copying it here could copy an empty one.
    if (pScroll) pScroll->onJoinSuccess = {this, [this] { onJoinSuccess(); }};
}

void TeamList::Destroyed() {
    EventOperation(true);
}

// Public because TeamLayer detaches the open page on a module change; Destroyed then detaches it
// once more.
void TeamList::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(TeamHttpMgr::GETTEAMSKEY, this, &TeamList::OnTeams);
    } else {
        DispatcherMgr::On(TeamHttpMgr::GETTEAMSKEY, this, &TeamList::OnTeams);
    }
}

// Pass false when the caller has already raised the mask, as the first load in TeamLayer does.
// OnTeams hides it in both cases.
void TeamList::Show(bool isWait) {
    if (isWait) ShowMask();
    TeamHttpMgr::I().GetTeams();
}

void TeamList::OnTeams(const ServerDataListRoot<TeamInfo>& root) {
    HideMask();
    if (root.code == 1) {
        // The flag is a fixed false because this page is offered only to players without a team.
        if (pScroll) pScroll->RefreshItems(false, root.data);
        return;
    }
    Global::ShowRetryDialog("Language55", {this, [this](bool retry) {
                                               if (retry) Show(true);
                                           }});
}

void TeamSearch::Declare(Declaration<TeamSearch>& declare) {
    declare.Field("inputName", &TeamSearch::inputName);
    declare.Field("searchBtn", &TeamSearch::searchBtn);
    declare.Field("pScroll", &TeamSearch::pScroll);
    declare.Field("textTip", &TeamSearch::textTip);
    declare.Handler("ClickSearch", &TeamSearch::ClickSearch);
}

void TeamSearch::Created() {
    if (pScroll) pScroll->onJoinSuccess = {this, [this] { onJoinSuccess(); }};
    EventOperation(false);
    // The tip stays hidden until a search has come back empty.
    if (textTip) textTip->GetNode().SetActive(false);
}

void TeamSearch::Destroyed() {
    EventOperation(true);
}

void TeamSearch::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(TeamHttpMgr::SEARCHKEY, this, &TeamSearch::OnSearch);
    } else {
        DispatcherMgr::On(TeamHttpMgr::SEARCHKEY, this, &TeamSearch::OnSearch);
    }
}

void TeamSearch::Show() {
    if (inputName) inputName->SetText("");
}

void TeamSearch::ClickSearch() {
    if (!inputName) return;
    const std::string text(Trim(inputName->Text()));
    // Text of spaces alone trims to nothing and returns before the mask goes up; otherwise the
    // mask would wait for a reply to a search that was not sent. "  cats " is searched as "cats".
    if (text.empty()) return;
    ShowMask();
    TeamHttpMgr::I().VagueSearch(text);
}

void TeamSearch::OnSearch(const ServerDataListRoot<TeamInfo>& root) {
    HideMask();
    // A failed search shows a message and leaves the previous rows and tip as they were. There is
    // no retry dialog here, since the player can press search again.
    if (root.code != 1) {
        Global::ShowMsgTip("Language55");
        return;
    }
    // The tip and the rows are shown in turn, one on and the other off. An empty result only hides
    // the scroll view; its old teams stay in datas until the next search that finds something.
    const bool found = !root.data.empty();
    if (textTip) {
        textTip->GetNode().SetActive(!found);
        if (!found) LanguageExtend::SetLKey(*textTip, "Language241");
    }
    if (pScroll) pScroll->GetNode().SetActive(found);
    // Membership is read when the reply arrives, so a team gained while the search was running
    // already counts.
    if (found && pScroll) pScroll->RefreshItems(TeamDataMgr::I().MyTeamInfo().has_value(), root.data);
}

}  // namespace zindora::teams
