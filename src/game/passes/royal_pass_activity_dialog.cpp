/*
 * Shows the pass's grade, progress and time left, plays the rise from the last shown state to the
 * current one, and hands out the paid reward. The saved CurGrade and CurExp hold what the player
 * last saw, while the manager's GetGrade tells where the points now stand; Upgrade and UpgradeDone
 * close the gap. The entrance owns the countdown and sends its values to an open dialog through
 * the dispatcher. It also opens the dialog, whose closeCallback leads back to the entrance and its
 * End.
 */
#include "game/passes/royal_pass_activity_dialog.h"

#include <algorithm>
#include <cmath>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/util_helper.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/royal_pass_dialogs.h"
#include "game/passes/royal_pass_http_mgr.h"
#include "game/passes/royal_pass_track.h"
#include "services/analytics/log_event.h"

namespace zindora::passes {
namespace {

using State = RoyalPassActivityMgr::State;

// The entrance emits the seconds left on this event and the dialog listens, so neither needs a
// pointer to the other for the time.
constexpr const char* kTimeChange = "RoyalPassActivity_TimeChange";
constexpr const char* kCountdownId = "RoyalPassActivityEntrance_EndTime";
constexpr const char* kTimePattern = "hh:mm:ss";
constexpr const char* kAnalyticsName = "TovlarPass";
constexpr float kRiseSeconds = 0.8f;
// Used for both intervals after a level-up and for the scroll's move, so the mask comes off as the
// move ends.
constexpr float kPauseSeconds = 1.0f;
constexpr float kSuccessDelay = 1.0f;

}  // namespace

ZINDORA_COMPONENT(RoyalPassActivityDialog);
ZINDORA_COMPONENT(RoyalPassActivityEntrance);

void RoyalPassActivityDialog::Declare(Declaration<RoyalPassActivityDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("timeTex", &RoyalPassActivityDialog::timeTex);
    declare.Field("finishValueObj", &RoyalPassActivityDialog::finishValueObj);
    declare.Field("progressTex", &RoyalPassActivityDialog::progressTex);
    declare.Field("barImg", &RoyalPassActivityDialog::barImg);
    declare.Field("lvStarObj", &RoyalPassActivityDialog::lvStarObj);
    declare.Field("lvTex", &RoyalPassActivityDialog::lvTex);
    declare.Field("closeBtn", &RoyalPassActivityDialog::closeBtn);
    declare.Field("helpBtn", &RoyalPassActivityDialog::helpBtn);
    declare.Field("keyBtn", &RoyalPassActivityDialog::keyBtn);
    declare.Field("activateBtn", &RoyalPassActivityDialog::activateBtn);
    declare.Field("activatedObj", &RoyalPassActivityDialog::activatedObj);
    declare.Field("scroll", &RoyalPassActivityDialog::scroll);
    declare.Field("maskObj", &RoyalPassActivityDialog::maskObj);
    declare.Handler("ClickClose", &RoyalPassActivityDialog::ClickClose);
    declare.Handler("ClickHelp", &RoyalPassActivityDialog::ClickHelp);
    declare.Handler("ClickActivate", &RoyalPassActivityDialog::ClickActivate);
}

void RoyalPassActivityDialog::Created() {
    DialogBase::Created();
    if (maskObj) maskObj->SetActive(false);
    // Set before Show fills the scroll, because the first animated Upgrade starts from this
    // callback.
    if (scroll) scroll->firstReadyFinishCallback = Callback<>(this, &RoyalPassActivityDialog::FirstReady);
    DispatcherMgr::On(kTimeChange, this, &RoyalPassActivityDialog::TimeChange);
    DispatcherMgr::On("BuySuccessCallBack",
                      Callback<store::GiftType>(this, &RoyalPassActivityDialog::Bought));
}

void RoyalPassActivityDialog::Destroyed() {
    // The tweens and listeners call into this dialog, so they must go with it; each Off repeats
    // the object and method of its On in Created.
    DialogBase::Destroyed();
    delayTw.Kill();
    risingExpTw.Kill();
    upgradeDelaySeq.Kill();
    DispatcherMgr::Off(kTimeChange, this, &RoyalPassActivityDialog::TimeChange);
    DispatcherMgr::Off("BuySuccessCallBack",
                       Callback<store::GiftType>(this, &RoyalPassActivityDialog::Bought));
}

void RoyalPassActivityDialog::Show(std::string_view openType, int surTime) {
    RoyalPassActivityMgr& mgr = RoyalPassActivityMgr::I();
    mgr.CheckReissue();
    TimeChange(surTime);
    RefreshBuyState();
    // Draws the last shown state without moving it; the rise follows from FirstReady, once the
    // scroll has its items.
    Upgrade(false, false);
    Refill();
    Open_();
    LogEvent::I().Track("Tovlar_Pass_Open").Add("ActivityTime", DB::RoyalPassActivity->Issue.Get()).Send();
    LogEvent::HomeFrameOpen(kAnalyticsName, openType);
    // A purchase whose reward was never handed out (the game stopped in between) is handed out now,
    // so that the paid track opens and the locked cell does not offer the pass a second time.
    if (mgr.JudgeHasState(State::PaidSuccess) && mgr.JudgeHasState(State::WaitingReceivePaidReward))
        HandOut();
}

void RoyalPassActivityDialog::Refill() {
    if (scroll) scroll->RefreshItems(RoyalPassActivityMgr::I().GetActivityRewardInfo());
}

void RoyalPassActivityDialog::FirstReady() {
    if (scroll) scroll->MoveTo(0.0f);
    Upgrade(true, false);
}

// Zero seconds is the finished state, where the time gives way to finishValueObj. Show passes the
// first value, and later ones come from the entrance's countdown.
void RoyalPassActivityDialog::TimeChange(int seconds) {
    if (timeTex) {
        timeTex->SetText(Util::Helper::FormatTimer(seconds, kTimePattern, false));
        timeTex->GetNode().SetActive(seconds != 0);
    }
    if (finishValueObj) finishValueObj->SetActive(seconds == 0);
}

void RoyalPassActivityDialog::RefreshBuyState() {
    const bool paid = RoyalPassActivityMgr::I().JudgeHasState(State::PaidSuccess);
    if (activatedObj) activatedObj->SetActive(paid);
    if (activateBtn) activateBtn->GetNode().SetActive(!paid);
}

// A grade without a reward row arrives with a full of 0 and reads as complete, which also avoids
// dividing by zero. The counter passes fractions: 12.7 of 50 reads 12/50 while the bar stands at
// 0.254.
void RoyalPassActivityDialog::SetProgress(float cur, int full) {
    if (full <= 0) {
        if (progressTex) progressTex->SetText("Full");
        if (barImg) barImg->SetFillAmount(1.0f);
        return;
    }
    if (progressTex) progressTex->SetText(Format("{0}/{1}", static_cast<int>(std::floor(cur)), full));
    if (barImg) barImg->SetFillAmount(std::clamp(cur / static_cast<float>(full), 0.0f, 1.0f));
}

// Draws the saved state and, with isUpgrade, animates it to the current one. From grade 2 at 10
// points, where the row asks for 50, to grade 3 at 20, the bar first rises from 10 to 50;
// UpgradeDone then saves grade 3 at 0 and calls back here, and the bar rises from 0 to 20. That
// second pass has isMoveScroll set and ends with the scroll's move.
void RoyalPassActivityDialog::Upgrade(bool isUpgrade, bool isMoveScroll) {
    RoyalPassActivityMgr& mgr = RoyalPassActivityMgr::I();
    mgr.AlignShownGrade();
    int grade = 0;
    const int exp = mgr.GetGrade(grade);
    int shown = DB::RoyalPassActivity->CurGrade.Get();
    int start = DB::RoyalPassActivity->CurExp.Get();
    // At most one level-up is animated: a bigger jump starts one grade below the current one.
    if (grade - shown > 1) {
        // With grade 3 shown and grade 7 reached, the view is saved as grade 6 at 0, and the rise
        // to 7 is what plays.
        shown = grade - 1;
        start = 0;
        mgr.SetGrade(shown, start);
    }
    // The shown grade's row gives the points needed to leave it, so during a level-up this is
    // still the old grade's figure.
    const cfgRoyalPassActivityReward* row = mgr.GetRewardCfg(shown);
    const int full = row == nullptr ? 0 : row->exp;
    SetProgress(static_cast<float>(start), full);
    if (lvStarObj) lvStarObj->SetActive(shown == 0);
    if (lvTex) {
        lvTex->GetNode().SetActive(shown != 0);
        lvTex->SetText(Format("{0}", shown));
    }
    if (!isUpgrade) return;
    if (grade < shown || (grade == shown && exp < start)) {
        // The saved view is ahead of the points (a new season): it jumps to where the player stands.
        mgr.SetGrade(grade, exp);
        // With isUpgrade false the call returns before this branch, so it goes one level deep.
        Upgrade(false, false);
        Refill();
        if (scroll) scroll->MoveTo(0.0f);
        return;
    }
    _levelUp = grade > shown;
    _moveScroll = isMoveScroll;
    _grade = grade;
    _exp = exp;
    // Raised here for a level-up and left up through the second pass until ScrollDone.
    if (maskObj && _levelUp) maskObj->SetActive(true);
    const int target = _levelUp ? full : exp;
    // With nothing to rise the duration is 0, but the completion is still needed: UpgradeDone
    // saves the state and lowers the mask.
    const float seconds = target == start ? 0.0f : kRiseSeconds;
    risingExpTw.Kill();
    risingExpTw =
        MotionModuleExtend::DOCounter(*this, static_cast<float>(start), static_cast<float>(target), seconds,
                                      [this, full](float value) { SetProgress(value, full); })
            .OnComplete({this, &RoyalPassActivityDialog::UpgradeDone});
}

void RoyalPassActivityDialog::UpgradeDone() {
    RoyalPassActivityMgr& mgr = RoyalPassActivityMgr::I();
    if (_levelUp) {
        // Saving the new grade at 0 is what ends the loop: the next Upgrade finds the shown grade
        // equal to the reached one and plays the plain rise. Without it the same level-up would
        // play again.
        mgr.SetGrade(_grade, 0);
        Upgrade(true, true);
        return;
    }
    mgr.SetGrade(_grade, _exp);
    if (!_moveScroll) {
        if (maskObj) maskObj->SetActive(false);
        return;
    }
    // Listeners get the grade just left here, then the new one from ScrollStart and ScrollDone: 2,
    // 3, 3 for a rise from 2 to 3.
    DispatcherMgr::Emit("RoyalPassActivity_UpgradeFinish", _grade - 1);
    upgradeDelaySeq.Kill();
    upgradeDelaySeq = Tweens::Get()
                          .NewSequence(Id())
                          .AppendInterval(kPauseSeconds)
                          .AppendCallback({this, &RoyalPassActivityDialog::ScrollStart})
                          .AppendInterval(kPauseSeconds)
                          .AppendCallback({this, &RoyalPassActivityDialog::ScrollDone});
}

void RoyalPassActivityDialog::ScrollStart() {
    DispatcherMgr::Emit("RoyalPassActivity_ScrollStartMove", _grade);
    if (scroll) scroll->MoveTo(kPauseSeconds);
}

void RoyalPassActivityDialog::ScrollDone() {
    if (maskObj) maskObj->SetActive(false);
    DispatcherMgr::Emit("RoyalPassActivity_ScrollMoveFinish", true, _grade);
}

void RoyalPassActivityDialog::ClickClose() {
    if (closeBtn) closeBtn->SetInteractable(false);
    // The callback goes into the closure by value because it runs after the closing, when the
    // dialog and its members may be gone.
    Callback<> callback = std::move(closeCallback);
    Close_(Unowned([callback]() mutable { callback(); }));
}

void RoyalPassActivityDialog::ClickHelp() {
    SceneMgr::AddTopNode<DialogShow>(RoyalPassActivityMgr::TemplatePath("RoyalPassActivityHelpDialog"));
}

void RoyalPassActivityDialog::ClickActivate() {
    OpenActivate();
}

void RoyalPassActivityDialog::OpenActivate() {
    SceneMgr::AddTopNode<RoyalPassActivityActivateDialog>(
        RoyalPassActivityMgr::TemplatePath("RoyalPassActivityActivateDialog"))
        .Show();
}

void RoyalPassActivityDialog::Bought(store::GiftType type) {
    if (type == store::GiftType::BattleToken) HandOut();
}

// Reached after a purchase and from Show for a reward still waiting; an empty reward changes
// nothing on screen. Otherwise the offer closes, the paid look appears and, a second later, the
// success dialog opens. Its receiveCallback leads to Received, which lowers the mask and refills
// the cells.
void RoyalPassActivityDialog::HandOut() {
    // Kept in a member because OpenSuccess needs it after this method has returned.
    _reward = RoyalPassActivityMgr::I().RiceivePaidReward();
    if (_reward.empty()) return;
    if (maskObj) maskObj->SetActive(true);
    if (RoyalPassActivityActivateDialog* offer = RoyalPassActivityActivateDialog::I.Get()) offer->Close_();
    RefreshBuyState();
    DispatcherMgr::Emit("RoyalPassActivity_Unlock");
    delayTw.Kill();
    delayTw =
        MotionModuleExtend::DelayCall(*this, kSuccessDelay, {this, &RoyalPassActivityDialog::OpenSuccess});
    LogPassStep("Tovlar_Pass_Callback", DB::RoyalPassActivity->CurGrade.Get(), "Activity");
}

void RoyalPassActivityDialog::OpenSuccess() {
    auto& dialog = SceneMgr::AddTopNode<RoyalPassActivityBuySuccessRewardsDialog>(
        RoyalPassActivityMgr::TemplatePath("RoyalPassActivityBuySuccessRewardsDialog"));
    dialog.receiveCallback = Callback<>(this, &RoyalPassActivityDialog::Received);
    dialog.Show(_reward);
}

void RoyalPassActivityDialog::Received() {
    if (maskObj) maskObj->SetActive(false);
    Refill();
}

void RoyalPassActivityEntrance::Declare(Declaration<RoyalPassActivityEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Field("timeTex", &RoyalPassActivityEntrance::timeTex);
    declare.Field("timeObj", &RoyalPassActivityEntrance::timeObj);
    declare.Field("finishedWordObj", &RoyalPassActivityEntrance::finishedWordObj);
    declare.Handler("ClickEntrance", &RoyalPassActivityEntrance::ClickEntrance);
}

void RoyalPassActivityEntrance::Created() {
    GetNode().SetActive(false);
    DispatcherMgr::On(RoyalPassActivityMgr::kServerTimeEvent, this, &RoyalPassActivityEntrance::ShowEndTime);
    DispatcherMgr::On(RoyalPassActivityMgr::kActivitySuccEvent, this, &RoyalPassActivityEntrance::Refresh);
}

void RoyalPassActivityEntrance::Destroyed() {
    _timeTw.Kill();
    DispatcherMgr::Off(RoyalPassActivityMgr::kServerTimeEvent, this, &RoyalPassActivityEntrance::ShowEndTime);
    DispatcherMgr::Off(RoyalPassActivityMgr::kActivitySuccEvent, this, &RoyalPassActivityEntrance::Refresh);
}

void RoyalPassActivityEntrance::Refresh() {
    GetNode().SetActive(RoyalPassActivityMgr::I().JudgeOpen());
}

void RoyalPassActivityEntrance::Init() {
    RoyalPassActivityMgr& mgr = RoyalPassActivityMgr::I();
    RoyalPassHttpMgr::I().GetActivity();
    if (!mgr.JudgeHasState(State::WaitingReceivePaidReward)) RoyalPassHttpMgr::I().SendTeamReward();
    // Both calls work from what the manager holds at this moment; the events subscribed in Created
    // run them again later.
    Refresh();
    ShowEndTime(mgr.GetEndTime());
}

// Takes the seconds left, where -1 asks the manager for its end time and 0 means finished. Init
// and the server time event both come here, so the old countdown is stopped before a new one
// starts.
void RoyalPassActivityEntrance::ShowEndTime(int second) {
    _timeTw.Kill();
    if (second == -1) second = RoyalPassActivityMgr::I().GetEndTime();
    _surTime = second;
    if (finishedWordObj) finishedWordObj->SetActive(second == 0);
    if (timeObj) timeObj->SetActive(second != 0);
    if (second == 0) {
        DispatcherMgr::Emit(kTimeChange, 0);
        return;
    }
    _timeTw = MotionModuleExtend::DOCounter(
                  *this, second, 0, static_cast<float>(second),
                  [this](int value) {
                      // Kept current for Open, which gives it to a new dialog as its first time.
                      _surTime = value;
                      if (timeTex) timeTex->SetText(Util::Helper::FormatTimer(value, kTimePattern, false));
                      DispatcherMgr::Emit(kTimeChange, value);
                  })
                  .SetId(kCountdownId)
                  .OnComplete({this, &RoyalPassActivityEntrance::CountdownDone});
}

void RoyalPassActivityEntrance::CountdownDone() {
    RoyalPassHttpMgr::I().GetActivity();
    _surTime = 0;
    if (finishedWordObj) finishedWordObj->SetActive(true);
    if (timeObj) timeObj->SetActive(false);
}

bool RoyalPassActivityEntrance::Eject() {
    // On true, End follows later from Closed; on false no dialog opens and End is not called.
    if (!RoyalPassActivityMgr::I().JudgeAutoEject()) return false;
    Open("Initiative");
    return true;
}

void RoyalPassActivityEntrance::ForceEject() {
    Open("Initiative");
}

void RoyalPassActivityEntrance::ClickEntrance() {
    Open("Click");
    LogEvent::HomeIconClick(kAnalyticsName);
}

void RoyalPassActivityEntrance::Open(std::string_view openType) {
    RoyalPassActivityMgr::I().RemoveState(State::ActivityDialog);
    auto& dialog = SceneMgr::AddTopNode<RoyalPassActivityDialog>(
        RoyalPassActivityMgr::TemplatePath("RoyalPassActivityDialog"));
    // The same callback serves a click and the queue, so End with Continue follows the closing in
    // both cases.
    dialog.closeCallback = Callback<>(this, &RoyalPassActivityEntrance::Closed);
    dialog.Show(openType, _surTime);
}

void RoyalPassActivityEntrance::Closed() {
    End(popups::EjectType::Continue);
}

}  // namespace zindora::passes
