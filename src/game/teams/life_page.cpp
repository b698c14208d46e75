/*
 * Runs the life tab from login to the taking of a life. The page logs in, asks for the team, then
 * for the lives, and hands them to the list, which binds them to cells by index. A tapped cell
 * claims its life, credits it and reports to the list, which drops the row and tells the page to
 * fetch again. Replies come back through dispatcher keys, and one busy mask spans the chained
 * requests, so each path that ends a chain has to lower it.
 */
#include "game/teams/life_page.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/guest_login_control.h"
#include "game/account/own_server_login.h"
#include "game/home/scene_main.h"
#include "game/home/scene_main_bottom.h"
#include "game/mail/mail_mgr.h"
#include "game/rewards/global_messages.h"
#include "game/teams/life_http_mgr.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/network_tips.h"
#include "game/teams/team_data_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::teams {
namespace {

constexpr std::string_view kNoRoomForLives = "Language238";
constexpr std::string_view kFailed = "Language55";
constexpr std::string_view kNoTeamTip = "Language249";
constexpr std::string_view kNoTeamButton = "Language163";
constexpr std::string_view kNoLivesTip = "Language250";
constexpr std::string_view kNoLivesButton = "Language210";
constexpr std::string_view kLifePlace = "Team";
constexpr float kMaskIconAfter = 1.0f;
constexpr float kFlyScale = 0.6f;

void ShowMask() {
    if (GetEnergyMaskCtl::I) GetEnergyMaskCtl::I->Show(kMaskIconAfter, true);
}

void HideMask() {
    if (GetEnergyMaskCtl::I) GetEnergyMaskCtl::I->Hide(true);
}

// Gives an empty id while no team is recorded.
std::string MyTeamId() {
    const auto& team = TeamDataMgr::I().MyTeamInfo();
    return team ? team->id : std::string();
}

}  // namespace

ZINDORA_COMPONENT(GetEnergyCellItem);
ZINDORA_COMPONENT(GetEnergyScrollView);
ZINDORA_COMPONENT(GetEnergyLayer);

// --- one life -----------------------------------------------------------------------------------

void GetEnergyCellItem::Declare(Declaration<GetEnergyCellItem>& declare) {
    declare.Field("ImageIcon", &GetEnergyCellItem::ImageIcon);
    declare.Field("TextName", &GetEnergyCellItem::TextName);
    declare.Field("BtnGet", &GetEnergyCellItem::BtnGet);
    declare.Handler("OnClickGet", &GetEnergyCellItem::OnClickGet);
}

void GetEnergyCellItem::Init(const EnergysInfo::EnergyInfo& info) {
    guid = info.GUID;
    // A mate's name is shown as written, never as markup.
    if (TextName) TextName->SetText(info.SendUserName);
}

void GetEnergyCellItem::OnClickGet() {
    const auto& bag = *DB::Bag;
    // The room check comes before the request, so a full player leaves the life waiting: at 5 of 5
    // the tip shows, at 4 of 5 the claim goes on.
    if (bag.JudgeUnlimitedEnergy() || bag.GetProp(PropID::Energy) >= bag.GetMaxEnergyRecover()) {
        Global::ShowMsgTip(kNoRoomForLives);
        return;
    }
    if (guid.empty()) return;
    // On success Received leaves this mask up; it comes down when the page's new fetch is
    // answered.
    ShowMask();
    // The reply key is shared by the cells, so a cell listens just between its tap and the reply.
    // Subscribed for longer, it would also credit a life that another cell claimed.
    DispatcherMgr::On(EnergyHttpMgr::RECEIVEENERGYKEY, this, &GetEnergyCellItem::Received);
    EnergyHttpMgr::I().ReceiveEnergy(guid);
}

void GetEnergyCellItem::Received(const ServerDataRootBase& root) {
    DispatcherMgr::Off(EnergyHttpMgr::RECEIVEENERGYKEY, this, &GetEnergyCellItem::Received);
    // A refused claim changes neither the bag nor the row, so the same life can be tapped again.
    if (root.code != 1) {
        HideMask();
        Global::ShowMsgTip(root.msg);
        return;
    }
    LogEvent::TeamLifeReceive(MyTeamId());
    // The life is credited here, ahead of the animation; `old` is kept so that ModifyShow can
    // bring the shown counter up by 1 later, on landing or at once when there is nothing to fly
    // to.
    const int old = DB::Bag->ModifyEnergy(1, false, std::string(kLifePlace));
    // The life is settled in the mail box too, so it neither pays twice nor keeps the red dot on.
    mail::MailMgr::I().MarkEnergyReceived(guid);
    if (home::SceneMain::ins && home::SceneMain::ins->energyIcon && BtnGet) {
        const Vec3 from = BtnGet->GetNode().Position();
        const Vec3 to = home::SceneMain::ins->energyIcon->Position();
        // The control point lies halfway across at the starting height: from (100, 200) to (300,
        // 800) it is (200, 200), so the heart sets out sideways and then bends toward the counter.
        const Vec3 control{(from.x + to.x) / 2, from.y, 0};
        // The counter must catch up even if the page has gone by the time the heart lands.
        (void)TweenMgr::BezierFlyerH("Props/prop2", Vec3(kFlyScale), from, control, to, 1, Vec2(0, 0), 0.0f,
                                     0.01f, Unowned([old] { DB::Bag->ModifyShow(PropID::Energy, old, 1); }));
    } else {
        DB::Bag->ModifyShow(PropID::Energy, old, 1);
    }
    // Comes last because the list rebinds its rows in response, which may give this cell another
    // life's guid.
    onReceiveSuccess(guid);
}

void GetEnergyCellItem::Destroyed() {
    // Covers a cell that goes away between its tap and the reply.
    DispatcherMgr::Off(EnergyHttpMgr::RECEIVEENERGYKEY, this, &GetEnergyCellItem::Received);
}

// --- the list -----------------------------------------------------------------------------------

void GetEnergyScrollView::Declare(Declaration<GetEnergyScrollView>& declare) {
    declare.Field("list", &GetEnergyScrollView::list);
}

void GetEnergyScrollView::Created() {
    if (list) list->bindRow = {this, &GetEnergyScrollView::BindRow};
}

void GetEnergyScrollView::SetInfos(std::vector<EnergysInfo::EnergyInfo> lives) {
    // The lives are stored before SetRows, since BindRow reads them from `infos` by index.
    infos = std::move(lives);
    if (!list) return;
    // One zero per life, as the rows share a single kind: three lives give {0, 0, 0}.
    const std::vector<int> kinds(infos.size(), 0);
    list->SetRows(kinds);
}

void GetEnergyScrollView::BindRow(Node& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= infos.size()) return;
    row.SetName(Format("Life{0}", index));
    auto* cell = row.GetComponentInChildren<GetEnergyCellItem>();
    if (cell == nullptr) return;
    cell->Init(infos[static_cast<std::size_t>(index)]);
    // Set on each bind, together with the life, so whichever cell serves the row reports to this
    // list.
    cell->onReceiveSuccess = {this, &GetEnergyScrollView::Taken};
}

void GetEnergyScrollView::Taken(const std::string& id) {
    const auto found = std::find_if(infos.begin(), infos.end(),
                                    [&id](const EnergysInfo::EnergyInfo& info) { return info.GUID == id; });
    // `id` refers to the cell's own guid, which rebinding can overwrite, so the search and the
    // erase must be done before SetInfos. An id that is not in the list removes nothing, and the
    // page is still told.
    if (found != infos.end()) infos.erase(found);
    // The by-value parameter takes the contents out of `infos` before SetInfos assigns them back.
    SetInfos(std::move(infos));
    onReceiveSuccess();
}

// --- the page -----------------------------------------------------------------------------------

void GetEnergyLayer::Declare(Declaration<GetEnergyLayer>& declare) {
    declare.Field("pScroll", &GetEnergyLayer::pScroll);
    declare.Field("objTips", &GetEnergyLayer::objTips);
    declare.Field("BtnJoin", &GetEnergyLayer::BtnJoin);
    declare.Field("textTips", &GetEnergyLayer::textTips);
    declare.Field("textBtnWord", &GetEnergyLayer::textBtnWord);
    declare.Field("loginControl", &GetEnergyLayer::loginControl);
    declare.Field("mask", &GetEnergyLayer::mask);
    declare.Handler("OnClickJoin", &GetEnergyLayer::OnClickJoin);
}

void GetEnergyLayer::Created() {
    // Subscribed here, ahead of Start, so the handlers are in place before the login can set off a
    // request.
    DispatcherMgr::On(kMyTeamKey, this, &GetEnergyLayer::MyTeamReply);
    DispatcherMgr::On(kGetEnergyKey, this, &GetEnergyLayer::EnergyReply);
    DispatcherMgr::On("Change_Module_Event", this, &GetEnergyLayer::ModuleChanged);
    if (objTips) objTips->SetActive(false);
    if (pScroll) pScroll->onReceiveSuccess = {this, &GetEnergyLayer::LifeTaken};
    if (loginControl) loginControl->onLogin = {this, &GetEnergyLayer::OnLogin};
    // Over the tab bar too: leaving the tab while a life is taken would drop the reply and the life.
    if (mask && SceneMgr::tfTopRoot) mask->SetParent(*SceneMgr::tfTopRoot, Keep::LocalPose);
}

void GetEnergyLayer::Start() {
    // A player exactly at the unlock level gets in. Below it no request is made, and the tips are
    // the same as for a player without a team.
    if (DB::User->Maxlv.Get() >= cf_const::teamUnlockLv) {
        if (loginControl) loginControl->Login();
    } else {
        ShowTips(true);
    }
}

void GetEnergyLayer::Destroyed() {
    // The mask was moved out of this page's tree in Created, so it has to be destroyed by hand or
    // it would outlive the page.
    if (mask) mask->Destroy();
    Unsubscribe();
    DispatcherMgr::Off("Change_Module_Event", this, &GetEnergyLayer::ModuleChanged);
}

// Start raises the mask and Success keeps it up by going straight on to the team request; Fail
// ends the chain, so it lowers the mask and shows the network tip.
void GetEnergyLayer::OnLogin(account::GuestLoginState state) {
    switch (state) {
        case account::GuestLoginState::Start: ShowMask(); return;
        case account::GuestLoginState::Success: RequestMyTeam(); return;
        case account::GuestLoginState::Fail:
            HideMask();
            if (GetEnergyNetworkTip::I) GetEnergyNetworkTip::I->Show();
            return;
    }
}

void GetEnergyLayer::RequestMyTeam() {
    ShowMask();
    EnergyHttpMgr::I().GetMyTeam(kMyTeamKey);
}

void GetEnergyLayer::MyTeamReply(const ServerDataRoot<TeamInfo>& root) {
    if (root.code != 1) {
        HideMask();
        if (GetEnergyNetworkTip::I) GetEnergyNetworkTip::I->Show();
        return;
    }
    // Recorded before the branch, so a reply without a team also replaces an earlier record, and
    // MyTeamId then gives an empty id.
    TeamDataMgr::I().MyTeamInfo(root.data);
    if (root.data) {
        // The mask stays up until the lives have come.
        RequestEnergy(false);
        return;
    }
    HideMask();
    ShowTips(true);
}

// `isWait` is false when the caller knows the mask is already up, as after the team reply or a
// taken life. Retry passes true, because EnergyReply lowered the mask before asking.
void GetEnergyLayer::RequestEnergy(bool isWait) {
    if (isWait) ShowMask();
    EnergyHttpMgr::I().GetEnergy<EnergysInfo>(kGetEnergyKey);
}

void GetEnergyLayer::EnergyReply(const ServerDataListRoot<EnergysInfo>& root) {
    // Lowered ahead of the checks, since failure, an empty list and a filled one all end the wait.
    HideMask();
    if (root.code != 1) {
        // The rows already on screen stay as they are while the dialog is open.
        Global::ShowRetryDialog(kFailed, {this, &GetEnergyLayer::Retry});
        return;
    }
    std::vector<EnergysInfo::EnergyInfo> lives;
    // Lives are read from the first record; a reply with no record counts as no lives, not as a
    // failure.
    if (!root.data.empty()) {
        for (const auto& [key, life] : root.data.front().Lives) lives.push_back(life);
    }
    if (objTips) objTips->SetActive(lives.empty());
    if (lives.empty()) {
        ShowTips(false);
        return;
    }
    if (pScroll) pScroll->SetInfos(std::move(lives));
}

void GetEnergyLayer::Retry(bool retry) {
    if (retry) {
        RequestEnergy(true);
    } else {
        // Declining the retry leaves the list unfilled, so the player is sent off by the home
        // button's event.
        DispatcherMgr::Emit("ActiveHomeBtn");
    }
}

void GetEnergyLayer::LifeTaken() {
    // The cell's mask is still up from the tap, so none is raised here; the reply lowers it and
    // replaces the list with what the service still holds.
    RequestEnergy(false);
}

void GetEnergyLayer::ShowTips(bool noTeam) {
    // Empties the list first, so no old rows stay behind the tips.
    if (pScroll) pScroll->SetInfos({});
    if (objTips) objTips->SetActive(true);
    if (textTips) LanguageExtend::SetLKey(*textTips, noTeam ? kNoTeamTip : kNoLivesTip);
    if (textBtnWord) LanguageExtend::SetLKey(*textBtnWord, noTeam ? kNoTeamButton : kNoLivesButton);
}

void GetEnergyLayer::OnClickJoin() {
    if (home::SceneMainBottom::instance) home::SceneMainBottom::instance->ClickBtnTeam();
}

void GetEnergyLayer::ModuleChanged() {
    account::OwnServerLogin::Instance().AbortGuestSignIn();
    // Stops late team and life replies from reaching the page after the switch. The module event
    // itself stays subscribed until Destroyed.
    Unsubscribe();
    if (loginControl) loginControl->EventOperation(true);
}

// Runs on a module change and again when the page is destroyed, so the same two handlers may be
// taken off twice.
void GetEnergyLayer::Unsubscribe() {
    DispatcherMgr::Off(kMyTeamKey, this, &GetEnergyLayer::MyTeamReply);
    DispatcherMgr::Off(kGetEnergyKey, this, &GetEnergyLayer::EnergyReply);
}

}  // namespace zindora::teams
