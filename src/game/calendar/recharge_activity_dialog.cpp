/*
 * Lists the spending tiers, collects them and shows the time left. The entrance owns the only
 * countdown: it hands the remaining seconds to Show and then sends each new value through
 * DispatcherMgr to whichever dialog is listening. A tier row either collects through
 * RechargeActivityMgr and grants the reward, or emits the jump event, which the dialog answers by
 * closing and going to the shop. After an automatic pop-up the dialog's close code returns to the
 * entrance and decides whether the pop-up queue goes on.
 */
#include "game/calendar/recharge_activity_dialog.h"

#include <algorithm>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/util_helper.h"
#include "framework/language/countdown_text.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/home/scene_main_bottom.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/ordinary_reward_item.h"
#include "services/analytics/log_event.h"

namespace zindora::calendar {
namespace {

constexpr const char* kCountdownEvent = "RechargeActivity_EndTimeCountdown";
constexpr const char* kJumpStoreEvent = "RechargeActivity_ClickJumpStoreButton";

// Slot i always belongs to reward row i: a row with fewer than two numbers leaves its slot hidden
// and the later ones do not move up. Slots past the end of the reward are hidden too, and reward
// rows past the last slot are not drawn.
void FillSlots(const std::vector<Ref<rewards::OrdinaryRewardItem>>& slots, const IntGrid& reward) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        rewards::OrdinaryRewardItem* slot = slots[i].Get();
        if (slot == nullptr) continue;
        const bool shown = i < reward.size() && reward[i].size() >= 2;
        slot->GetNode().SetActive(shown);
        if (shown) slot->Init(reward[i][0], reward[i][1]);
    }
}

// Builds the analytics text: rows {1, 50} and {7, 2} become "1,50|7,2". Rows that are too short
// are left out without leaving a separator behind.
std::string RewardText(const IntGrid& reward) {
    std::string text;
    for (const auto& row : reward) {
        if (row.size() < 2) continue;
        if (!text.empty()) text += "|";
        text += Format("{0},{1}", row[0], row[1]);
    }
    return text;
}

}  // namespace

ZINDORA_COMPONENT(RechargeRewardItem);
ZINDORA_COMPONENT(RechargeActivityDialog);
ZINDORA_COMPONENT(RechargeActivityEntrance);

void RechargeRewardItem::Declare(Declaration<RechargeRewardItem>& declare) {
    declare.Field("conditionValueTex", &RechargeRewardItem::conditionValueTex);
    declare.Field("differenceValueTex", &RechargeRewardItem::differenceValueTex);
    declare.Field("buttonValueTex", &RechargeRewardItem::buttonValueTex);
    declare.Field("button", &RechargeRewardItem::button);
    declare.Field("receivedObj", &RechargeRewardItem::receivedObj);
    declare.Field("notReceivedObj", &RechargeRewardItem::notReceivedObj);
    declare.Field("rightObj", &RechargeRewardItem::rightObj);
    declare.Field("receivedItems", &RechargeRewardItem::receivedItems);
    declare.Field("notReceivedItems", &RechargeRewardItem::notReceivedItems);
    declare.Handler("ClickButton", &RechargeRewardItem::ClickButton);
}

void RechargeRewardItem::SetInfo(const RewardInfo& info) {
    _info = info;
    Redraw();
}

// Sets the collected and open halves together, since ClickButton redraws the same item after its
// state has flipped. Only the half that is visible gets its slots filled, and the price gap and
// button text matter only while the tier is open.
void RechargeRewardItem::Redraw() {
    if (_info.Cfg == nullptr) return;
    if (conditionValueTex) LanguageExtend::SetLBy(*conditionValueTex, Format("${0}", _info.Cfg->Condition));
    if (receivedObj) receivedObj->SetActive(_info.IsReceived);
    if (notReceivedObj) notReceivedObj->SetActive(!_info.IsReceived);
    if (rightObj) rightObj->SetActive(!_info.IsReceived);
    if (_info.IsReceived) {
        FillSlots(receivedItems, _info.Cfg->Reward);
        return;
    }
    FillSlots(notReceivedItems, _info.Cfg->Reward);
    if (differenceValueTex) {
        differenceValueTex->GetNode().SetActive(!_info.IsSatisfyReceivingCondition);
        if (!_info.IsSatisfyReceivingCondition)
            LanguageExtend::SetLBy(*differenceValueTex, Format("${0:0.00}", _info.Difference));
    }
    // The label follows the same flag that ClickButton branches on, so the text and the action of
    // the button agree.
    if (buttonValueTex)
        LanguageExtend::SetLKey(*buttonValueTex,
                                _info.IsSatisfyReceivingCondition ? "Language318" : "Language429");
}

void RechargeRewardItem::ClickButton() {
    if (_info.Cfg == nullptr || _info.IsReceived) return;
    if (!_info.IsSatisfyReceivingCondition) {
        // The row does not know its dialog; the event reaches it through the subscription made in
        // Created.
        DispatcherMgr::Emit(kJumpStoreEvent);
        return;
    }
    // The manager checks the tier again and marks it before anything is granted, so a click on an
    // outdated row returns here and pays nothing.
    if (!RechargeActivityMgr::I().Receive(_info.Cfg)) return;
    // _info is a copy taken when the row was bound, so it must be updated by hand or Redraw would
    // still show the tier as open.
    _info.IsReceived = true;
    Global::ReceiveReward(_info.Cfg->Reward, RechargeActivityMgr::kPlace);
    Redraw();
    LogEvent::I()
        .Track("Top-up_Reward_Receive")
        .Add("ReceiveId", _info.Cfg->Id)
        .Add("Reward", RewardText(_info.Cfg->Reward))
        .Send();
}

void RechargeActivityDialog::Declare(Declaration<RechargeActivityDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("titleValueTex", &RechargeActivityDialog::titleValueTex);
    declare.Field("countdownTex", &RechargeActivityDialog::countdownTex);
    declare.Field("scroll", &RechargeActivityDialog::scroll);
    declare.Handler("ClickClose", &RechargeActivityDialog::ClickClose);
}

void RechargeActivityDialog::Created() {
    DialogBase::Created();
    // Both subscriptions name this dialog and are taken back in Destroyed with the same arguments;
    // keep the two lists in step.
    DispatcherMgr::On(kJumpStoreEvent, this, &RechargeActivityDialog::JumpStore);
    DispatcherMgr::On(kCountdownEvent, this, &RechargeActivityDialog::Countdown);
    if (scroll) scroll->bindRow = {this, &RechargeActivityDialog::BindRow};
}

void RechargeActivityDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(kJumpStoreEvent, this, &RechargeActivityDialog::JumpStore);
    DispatcherMgr::Off(kCountdownEvent, this, &RechargeActivityDialog::Countdown);
}

void RechargeActivityDialog::Show(int surTime) {
    if (titleValueTex)
        LanguageExtend::SetLBy(*titleValueTex,
                               Format("${0:0.00}", DB::RechargeActivity->CumulativeRecharge.Get()));
    Refill();
    // The first value is written directly, because the next event arrives only when the entrance's
    // counter moves.
    Countdown(surTime);
    Open_();
}

void RechargeActivityDialog::Countdown(int seconds) {
    if (countdownTex) countdownTex->SetText(CountdownText(seconds));
}

void RechargeActivityDialog::Refill() {
    _infos = RechargeActivityMgr::I().GetRewardInfos();
    if (!scroll) return;
    // One entry for each tier, all of kind 0, so every row uses the same kind.
    const std::vector<int> kinds(_infos.size(), 0);
    scroll->SetRows(kinds);
    // The first tier still to collect stands second from the top, the one before it above it.
    const auto first =
        std::find_if(_infos.begin(), _infos.end(), [](const RewardInfo& info) { return !info.IsReceived; });
    // With tiers 0 to 3 collected the first open one is 4 and the list scrolls to 3. Index 0 or 1
    // needs no scroll, and when everything is collected the index equals the size and the list
    // stays where it is.
    const auto index = static_cast<int>(first - _infos.begin());
    if (first != _infos.end() && index >= 2) scroll->ScrollTo(index - 1);
}

void RechargeActivityDialog::BindRow(Node& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
    row.SetName(Format("Tier{0}", index));
    // The row's own state may have moved on since the list was filled.
    RewardInfo info = _infos[static_cast<std::size_t>(index)];
    // Only the collected flag is read again; the reached flag and the missing amount stay as
    // Refill took them.
    info.IsReceived = RechargeActivityMgr::I().JudgeReceived(*info.Cfg);
    if (auto* item = row.GetComponent<RechargeRewardItem>()) item->SetInfo(info);
}

void RechargeActivityDialog::ClickClose() {
    // The closure carries the callback itself and does not touch this dialog, so it can still run
    // when the dialog is on its way out.
    Callback<int> callback = CloseCallback.Take();
    Close_(Unowned([callback]() mutable { callback(kClosed); }));
}

void RechargeActivityDialog::JumpStore() {
    Callback<int> callback = CloseCallback.Take();
    // The entrance hears kToStore first and breaks off the pop-up queue, and only then is the shop
    // button pressed.
    Close_(Unowned([callback]() mutable {
        callback(kToStore);
        if (home::SceneMainBottom::instance) home::SceneMainBottom::instance->ClickBtnShop();
    }));
}

void RechargeActivityEntrance::Declare(Declaration<RechargeActivityEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Field("countdownTex", &RechargeActivityEntrance::countdownTex);
    declare.Handler("Click", &RechargeActivityEntrance::Click);
}

void RechargeActivityEntrance::Init() {
    RechargeActivityMgr& mgr = RechargeActivityMgr::I();
    // Must come first: JudgeShown and GetEndTime both read the saved window, which this call may
    // replace.
    mgr.RefreshActivityData();
    GetNode().SetActive(mgr.JudgeShown());
    // Init runs again on completion of the countdown, so an earlier counter is stopped before a
    // new one can start beside it.
    _countdown.Kill();
    _surTime = mgr.GetEndTime();
    if (_surTime <= 0) return;
    // The counter lasts as many seconds as it counts, 90 down to 0 in 90 seconds. Its end calls
    // Init again, which hides the entrance or sets up the next window.
    _countdown =
        MotionModuleExtend::DOCounter(*this, _surTime, 0, static_cast<float>(_surTime), [this](int value) {
            _surTime = value;
            if (countdownTex) countdownTex->SetText(CountdownText(value));
            DispatcherMgr::Emit(kCountdownEvent, value);
        }).OnComplete({this, &RechargeActivityEntrance::Init});
}

bool RechargeActivityEntrance::Eject() {
    if (!RechargeActivityMgr::I().JudgeAutoEject()) return false;
    Open();
    return true;
}

void RechargeActivityEntrance::Click() {
    LogEvent::HomeIconClick("Recharge");
    // No CloseCallback is set here: a dialog the player opened himself has no turn in the pop-up
    // queue to end.
    auto& dialog = SceneMgr::AddTopNode<RechargeActivityDialog>(RechargeActivityDialog::kTemplate);
    dialog.Show(_surTime);
}

void RechargeActivityEntrance::Open() {
    auto& dialog = SceneMgr::AddTopNode<RechargeActivityDialog>(RechargeActivityDialog::kTemplate);
    dialog.CloseCallback = Callback<int>(this, &RechargeActivityEntrance::Closed);
    dialog.Show(_surTime);
}

void RechargeActivityEntrance::Closed(int how) {
    // Closing by the button passes the turn to the next pop-up; leaving for the shop stops the
    // queue, so that nothing pops up over it.
    End(how == RechargeActivityDialog::kClosed ? popups::EjectType::Continue : popups::EjectType::Break);
}

void RechargeActivityEntrance::Destroyed() {
    // The counter's callbacks use this entrance, so they must not outlive it.
    _countdown.Kill();
}

}  // namespace zindora::calendar
