/*
 * Fills the my-team page from the cache in TeamDataMgr and keeps that cache fresh. MyTeam loads
 * the team, then its members, and a repeating sequence asks for the members again. Replies come as
 * dispatcher events under the page's own keys; they are written to the cache first, and the
 * header, the pinned row and the list then read them from there. Each row draws one member, and a
 * leader's tap on a mate's row opens the removal popup, whose success event makes the page load
 * everything again.
 */
#include "game/teams/my_team.h"

#include <fmt/format.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/my_team_info_dialog.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_utils.h"

namespace zindora::teams {
namespace {

constexpr const char* kDelayId = "MyTeam_Delay";
constexpr int kPollMin = 10;
constexpr int kPollMax = 15;
constexpr std::size_t kRankImages = 3;
constexpr std::size_t kNameIdChars = 8;

std::string PlayerId() {
    return DB::Account->Userid.Get();
}

// Gives null past the end, so a look list set up too short leaves a sprite or colour as it was.
// The pointer is into the vector and lasts only while that stays unchanged.
template <class T>
const T* At(const std::vector<T>& items, std::size_t index) {
    return index < items.size() ? &items[index] : nullptr;
}

}  // namespace

ZINDORA_COMPONENT(MyTeamMemberItem);
ZINDORA_COMPONENT(MyTeamScrollView);
ZINDORA_COMPONENT(MyTeam);

void MyTeamMemberItem::Declare(Declaration<MyTeamMemberItem>& declare) {
    declare.Field("itemBgs", &MyTeamMemberItem::itemBgs);
    declare.Field("indexIcons", &MyTeamMemberItem::indexIcons);
    declare.Field("textBgs", &MyTeamMemberItem::textBgs);
    declare.Field("textLeaderColors", &MyTeamMemberItem::textLeaderColors);
    declare.Field("textIndex", &MyTeamMemberItem::textIndex);
    declare.Field("textName", &MyTeamMemberItem::textName);
    declare.Field("textLeader", &MyTeamMemberItem::textLeader);
    declare.Field("textHelp", &MyTeamMemberItem::textHelp);
    declare.Field("textHelpCnt", &MyTeamMemberItem::textHelpCnt);
    declare.Field("textLevel", &MyTeamMemberItem::textLevel);
    declare.Field("textLevelCnt", &MyTeamMemberItem::textLevelCnt);
    declare.Field("itemBg", &MyTeamMemberItem::itemBg);
    declare.Field("helpBg", &MyTeamMemberItem::helpBg);
    declare.Field("levelBg", &MyTeamMemberItem::levelBg);
    declare.Field("imageIndex", &MyTeamMemberItem::imageIndex);
    declare.Field("imageLeader", &MyTeamMemberItem::imageLeader);
    declare.Field("btnClick", &MyTeamMemberItem::btnClick);
    declare.Handler("OnClick", &MyTeamMemberItem::OnClick);
}

void MyTeamMemberItem::InitData(int row, const MemberInfo& info) {
    index = row;
    memberInfo = info;
    hasMember = true;
    UpdateInfo();
}

void MyTeamMemberItem::UpdateInfo() {
    // Before InitData there is only a default member, which must not be drawn.
    if (!hasMember) return;
    // A negative row is raised to 0, since the cast would otherwise make it a huge rank.
    const auto rank = static_cast<std::size_t>(std::max(index, 0));
    const bool trophy = rank < kRankImages;
    if (imageIndex) {
        // Trophy and number are both switched every time, because an item can be filled again with
        // another rank, as the pinned row is. Row 2 shows the third icon; row 3 shows the text
        // "4".
        imageIndex->GetNode().SetActive(trophy);
        if (const std::string* icon = At(indexIcons, rank); trophy && icon != nullptr)
            imageIndex->SetSprite(*icon);
    }
    if (textIndex) {
        textIndex->GetNode().SetActive(!trophy);
        textIndex->SetText(std::to_string(index + 1));
    }
    const bool leader = memberInfo.projection.Team.IsLeader;
    if (textLeader) textLeader->GetNode().SetActive(leader);
    if (imageLeader) imageLeader->GetNode().SetActive(leader);
    if (textName) {
        if (auto* rect = textName->GetNode().GetComponent<UiRect>()) {
            Vec2 at = rect->AnchoredPosition();
            // The leader's name moves up by `kLeaderNameY`; any other name goes back to 0, so a
            // former leader's row does not keep the shift. The x position is left alone.
            at.y = leader ? kLeaderNameY : 0.0f;
            rect->SetAnchoredPosition(at);
        }
        const std::string& name = memberInfo.projection.Account.name;
        // A member without a name is shown by the start of the id: "abcdefghij" becomes
        // "Playerabcdefgh". A shorter id is used whole.
        textName->SetText(!name.empty() ? name : "Player" + memberInfo.userId.substr(0, kNameIdChars));
    }
    // Picks from the look lists: entry 1 is for the player's own row, entry 0 for everyone else's.
    const std::size_t look = memberInfo.userId == PlayerId() ? 1 : 0;
    if (const std::string* sprite = At(itemBgs, look); itemBg && sprite != nullptr)
        itemBg->SetSprite(*sprite);
    if (const std::string* sprite = At(textBgs, look)) {
        if (helpBg) helpBg->SetSprite(*sprite);
        if (levelBg) levelBg->SetSprite(*sprite);
    }
    if (const Color* colour = At(textLeaderColors, look); textLeader && colour != nullptr)
        textLeader->SetColor(*colour);
    if (textHelpCnt) textHelpCnt->SetText(std::to_string(memberInfo.projection.Team.Helps));
    if (textLevelCnt) textLevelCnt->SetText(std::to_string(memberInfo.projection.User.maxlv));
}

void MyTeamMemberItem::OnClick(MButton& /*button*/) {
    // Only a leader may remove, and never themselves; other taps are ignored. The row's node goes
    // along so that the popup can place itself beside it.
    if (!hasMember || !TeamDataMgr::I().IsLeader() || memberInfo.userId == PlayerId()) return;
    SceneMgr::AddTopNode<TeamMemberKick>(TeamMemberKick::kTemplate)
        .Show(memberInfo.userId, memberInfo.projection.Account.name, GetNode());
}

void MyTeamScrollView::Declare(Declaration<MyTeamScrollView>& declare) {
    declare.Field("list", &MyTeamScrollView::list);
}

void MyTeamScrollView::Created() {
    // The list asks for a row's content through this, so it has to be set before RefreshItems
    // hands over rows.
    if (list) list->bindRow = {this, &MyTeamScrollView::BindRow};
}

void MyTeamScrollView::Start() {
    const TeamDataMgr& cache = TeamDataMgr::I();
    // Members cached earlier are drawn at once, without waiting for a reply.
    if (cache.MyTeamInfo() && cache.myTeamMemberInfos) RefreshItems();
}

void MyTeamScrollView::RefreshItems() {
    if (!list) return;
    const auto& members = TeamDataMgr::I().myTeamMemberInfos;
    // One kind per row, all 0 as the rows are alike: twelve members give twelve zeros. With no
    // members cached the list is emptied.
    const std::vector<int> kinds(members ? members->size() : 0, 0);
    list->SetRows(kinds);
}

void MyTeamScrollView::BindRow(Node& row, int index) {
    const auto& members = TeamDataMgr::I().myTeamMemberInfos;
    // The cache is read anew when a row is bound and may have shrunk or been cleared since the
    // rows were set, so an index past its end is skipped.
    if (!members || index < 0 || static_cast<std::size_t>(index) >= members->size()) return;
    Node* root = row.FindChild("Root");
    if (auto* item = root != nullptr ? root->GetComponent<MyTeamMemberItem>() : nullptr)
        item->InitData(index, (*members)[static_cast<std::size_t>(index)]);
}

void MyTeam::Declare(Declaration<MyTeam>& declare) {
    declare.Field("teamObj", &MyTeam::teamObj);
    declare.Field("teamIcon", &MyTeam::teamIcon);
    declare.Field("teamName", &MyTeam::teamName);
    declare.Field("memberCount", &MyTeam::memberCount);
    declare.Field("BtnInfo", &MyTeam::BtnInfo);
    declare.Field("pScroll", &MyTeam::pScroll);
    declare.Field("pOwnItem", &MyTeam::pOwnItem);
    declare.Field("tfBottom", &MyTeam::tfBottom);
    declare.Handler("ClickInfo", &MyTeam::ClickInfo);
}

void MyTeam::Created() {
    EventOperation(false);
    // The interval is drawn from the two poll bounds when the page is made. A polled request
    // clears `isDirectCall`, so its failure stays silent and the next round simply tries again.
    delaySeq = TeamUtils::MakeLoop(*this, TeamUtils::DrawSeconds(kPollMin, kPollMax),
                                   {this,
                                    [this] {
                                        isDirectCall = false;
                                        LoadMembers(false);
                                    }},
                                   kDelayId);
}

void MyTeam::Destroyed() {
    delaySeq.Kill();
    EventOperation(true);
}

// The flag is reversed from what one may expect: false subscribes, true unsubscribes. Both
// branches must list the same three pairs.
void MyTeam::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(kKickEvent, this, &MyTeam::OnKick);
        DispatcherMgr::Off(kMembersKey, this, &MyTeam::OnMembers);
        DispatcherMgr::Off(kMyTeamKey, this, &MyTeam::OnTeam);
    } else {
        DispatcherMgr::On(kKickEvent, this, &MyTeam::OnKick);
        DispatcherMgr::On(kMembersKey, this, &MyTeam::OnMembers);
        DispatcherMgr::On(kMyTeamKey, this, &MyTeam::OnTeam);
    }
}

void MyTeam::Show() {
    RefreshTeamUI();
    const TeamDataMgr& cache = TeamDataMgr::I();
    // Both parts are needed. If either is missing the team is loaded first, and the sequence is
    // restarted only once the members have arrived.
    if (!cache.MyTeamInfo() || !cache.myTeamMemberInfos) {
        LoadTeam();
    } else {
        delaySeq.Restart();
    }
}

void MyTeam::RefreshTeamUI() {
    const auto& team = TeamDataMgr::I().MyTeamInfo();
    // Without a team both the header and the pinned row are hidden, and nothing below may read
    // `team`.
    if (!team) {
        if (teamObj) teamObj->SetActive(false);
        if (tfBottom) tfBottom->SetActive(false);
        return;
    }
    if (teamObj) teamObj->SetActive(true);
    if (teamName) teamName->SetText(team->name);
    if (teamIcon) teamIcon->SetSprite(TeamDataMgr::I().GetTeamBadge());
    if (memberCount) memberCount->SetText(fmt::format("{0}/{1}", team->members, cf_const::teamMaxMembers));
    RefreshOwn();
}

void MyTeam::RefreshOwn() {
    const auto& members = TeamDataMgr::I().myTeamMemberInfos;
    const MemberInfo* own = nullptr;
    int row = 0;
    if (members) {
        const std::string me = PlayerId();
        for (std::size_t i = 0; i < members->size(); ++i) {
            if ((*members)[i].userId != me) continue;
            own = &(*members)[i];
            // The place in the cached list doubles as the rank, so the pinned row shows the same
            // number as the player's row in the list.
            row = static_cast<int>(i);
            break;
        }
    }
    // A player not among the cached members gets no pinned row, rather than an old one.
    if (tfBottom) tfBottom->SetActive(own != nullptr);
    if (own != nullptr && pOwnItem) pOwnItem->InitData(row, *own);
}

void MyTeam::LoadTeam() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
    TeamHttpMgr::I().GetMyTeam(kMyTeamKey);
}

void MyTeam::OnTeam(const ServerDataRoot<TeamInfo>& root) {
    if (root.code != 1) {
        if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
        Global::ShowRetryDialog("Language55", {this, [this](bool retry) {
                                                   if (retry) LoadTeam();
                                               }});
        return;
    }
    if (!root.data) {
        // The team screen's poll clears the cache and moves the player; clearing it here would
        // leave that poll nothing to see.
        if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
        return;
    }
    // The cache is set before the two calls below, as RefreshTeamUI and LoadMembers both take the
    // team from it.
    TeamDataMgr::I().MyTeamInfo(root.data);
    RefreshTeamUI();
    // These members were asked for by the page, not by the poll, so a failure will offer a retry.
    isDirectCall = true;
    // No new mask is asked for: the one LoadTeam raised is still up and OnMembers takes it down.
    LoadMembers(false);
}

void MyTeam::LoadMembers(bool isWait) {
    const auto& team = TeamDataMgr::I().MyTeamInfo();
    if (!team) return;
    if (isWait && TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
    TeamHttpMgr::I().GetTeamMembers(team->id, kMembersKey, -1, TeamHttpMgr::kMembersLimit);
}

void MyTeam::OnMembers(const ServerDataListRoot<MemberInfo>& root) {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    if (root.code != 1) {
        // The flag stays set after a failure, so a retry that fails offers the dialog again. The
        // retry passes true because the mask has just been hidden.
        if (isDirectCall)
            Global::ShowRetryDialog("Language55", {this, [this](bool retry) {
                                                       if (retry) LoadMembers(true);
                                                   }});
        return;
    }
    isDirectCall = false;
    // The next poll counts its full interval from this reply; this also wakes a sequence that
    // OnKick paused.
    delaySeq.Restart();
    // Stored before the refreshes, which read the cache and not the reply.
    TeamDataMgr::I().myTeamMemberInfos = root.data;
    RefreshOwn();
    if (pScroll) pScroll->RefreshItems();
}

void MyTeam::OnKick() {
    // The poll rests while the team is loaded again; the members' reply at the end of that load
    // restarts it.
    delaySeq.Pause();
    LoadTeam();
}

void MyTeam::ClickInfo() {
    auto& dialog = SceneMgr::AddTopNode<MyTeamInfoDialog>(MyTeamInfoDialog::kTemplate);
    dialog.onUpdateCallback = {this, &MyTeam::RefreshTeamUI};
    // Wrapped so that the page's own callback is looked up when the player leaves, not when the
    // dialog opens.
    dialog.onLevelCallback = {this, [this] { onLevelCallback(); }};
    dialog.Show();
}

}  // namespace zindora::teams
