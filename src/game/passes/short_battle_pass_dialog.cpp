/*
 * Runs the short pass's home entrance, its dialog and the small progress icon. The entrance owns
 * the clock: its Init starts a countdown whose steps are broadcast as kTimeEvent, and an open
 * dialog turns them into its time label. A purchase reaches the dialog as another event; the
 * dialog asks the manager to hand out the package and, once that is taken, unlocks the list's data
 * and broadcasts kUnlockEvent to the rows on screen. Grade and points come from the saved record
 * through one helper shared by the dialog and the icon.
 */
#include "game/passes/short_battle_pass_dialog.h"

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/util_helper.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/passes/short_battle_pass_items.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/passes/short_battle_pass_purchase.h"
#include "services/analytics/log_event.h"

namespace zindora::passes {
namespace {

constexpr const char* kTimePattern = "hh:mm:ss";
constexpr const char* kAnalyticsName = "LittleTovlarPass";
// How the dialog came to be opened, as reported to analytics: kInitiative from Eject and
// ForceEject, kClick from a tap on the entrance.
constexpr const char* kInitiative = "Initiative";
constexpr const char* kClick = "Click";

std::string TimeText(int seconds) {
    return Util::Helper::FormatTimer(seconds, kTimePattern, false);
}

}  // namespace

// Each widget may be null, so a caller passes just the ones it has. With 3 points saved and a row
// that needs 5, the text is "3/5" and the bar is filled to 0.6; the casts matter, since integer
// division would give 0. A row with Exp 0 reads "Full" with a full bar, which also avoids dividing
// by zero. A grade with no row leaves the widgets as they were.
void ShowShortPassGrade(Label* progressTex, Image* barImg, Label* gradeTex) {
    const auto& data = DB::ShortBattlePass->Data.Get();
    const cfgShortBattlePassReward* row = ShortBattlePassMgr::I().GetRewardConfigByGrade(data.Grade);
    if (row == nullptr) return;
    if (progressTex)
        progressTex->SetText(row->Exp <= 0 ? std::string("Full")
                                           : Format("{0}/{1}", data.ResidualExp, row->Exp));
    if (barImg)
        barImg->SetFillAmount(
            row->Exp == 0 ? 1.0f : static_cast<float>(data.ResidualExp) / static_cast<float>(row->Exp));
    if (gradeTex) gradeTex->SetText(Format("{0}", data.Grade));
}

ZINDORA_COMPONENT(ShortBattlePassDialog);
ZINDORA_COMPONENT(ShortBattlePassEntrance);
ZINDORA_COMPONENT(ShortBattlePassEntranceIcon);

void ShortBattlePassDialog::Declare(Declaration<ShortBattlePassDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("timeTex", &ShortBattlePassDialog::timeTex);
    declare.Field("progressTex", &ShortBattlePassDialog::progressTex);
    declare.Field("gradeTex", &ShortBattlePassDialog::gradeTex);
    declare.Field("barImg", &ShortBattlePassDialog::barImg);
    declare.Field("finishValueObj", &ShortBattlePassDialog::finishValueObj);
    declare.Field("closeButton", &ShortBattlePassDialog::closeButton);
    declare.Field("helpButton", &ShortBattlePassDialog::helpButton);
    declare.Field("activateButton", &ShortBattlePassDialog::activateButton);
    declare.Field("keyButton", &ShortBattlePassDialog::keyButton);
    declare.Field("scroll", &ShortBattlePassDialog::scroll);
    declare.Field("activatedObj", &ShortBattlePassDialog::activatedObj);
    declare.Handler("ClickClose", &ShortBattlePassDialog::ClickClose);
    declare.Handler("ClickHelp", &ShortBattlePassDialog::ClickHelp);
    declare.Handler("ClickActivate", &ShortBattlePassDialog::ClickActivate);
}

ShortBattlePassDialog& ShortBattlePassDialog::Create(const std::string& openType, int remainingTime) {
    auto& dialog = SceneMgr::AddTopNode<ShortBattlePassDialog>(kTemplate);
    dialog.Show(openType, remainingTime);
    return dialog;
}

void ShortBattlePassDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On(kTimeEvent, Callback<int>(this, &ShortBattlePassDialog::TimeChange));
    DispatcherMgr::On("BuySuccessCallBack",
                      Callback<store::GiftType>(this, &ShortBattlePassDialog::BuySuccess));
}

// Mirrors Created: each subscription made there needs its Off here with the same event, object and
// method, or the bus would keep a callback to a destroyed dialog.
void ShortBattlePassDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(kTimeEvent, Callback<int>(this, &ShortBattlePassDialog::TimeChange));
    DispatcherMgr::Off("BuySuccessCallBack",
                       Callback<store::GiftType>(this, &ShortBattlePassDialog::BuySuccess));
}

// The remaining time is passed in because the dialog has no clock of its own. Once the entrance's
// countdown has ended no further kTimeEvent comes from it, so this first TimeChange is what puts
// the dialog in its finished look.
void ShortBattlePassDialog::Show(const std::string& openType, int remainingTime) {
    TimeChange(remainingTime);
    RefreshActivate();
    if (scroll) scroll->RefreshItems(ShortBattlePassMgr::I().GetRewardInfos());
    ShowShortPassGrade(progressTex.Get(), barImg.Get(), gradeTex.Get());
    Open_({this, &ShortBattlePassDialog::Opened});
    LogEvent::I()
        .Track("Little_Tovlar_Pass_Open")
        .Add("ActivityTime", DB::ShortBattlePass->Data.Get().Issue)
        .CommonAttr(true)
        .Send();
    LogEvent::HomeFrameOpen(kAnalyticsName, openType);
}

// The time label and the finished mark exclude each other: 1 second left still shows the label, 0
// or less shows the mark.
void ShortBattlePassDialog::TimeChange(int seconds) {
    if (timeTex) {
        timeTex->GetNode().SetActive(seconds > 0);
        timeTex->SetText(TimeText(seconds));
    }
    if (finishValueObj) finishValueObj->SetActive(seconds <= 0);
}

void ShortBattlePassDialog::RefreshActivate() {
    const bool bought = ShortBattlePassMgr::I().JudgeHasState(ShortPassState::CostSuccess);
    if (activatedObj) activatedObj->SetActive(bought);
    if (activateButton) activateButton->GetNode().SetActive(!bought);
}

// Runs after the opening and again after a purchase made while the dialog is up. The event is
// logged only when the manager reports that it showed a package; PackageTaken then follows as that
// dialog's callback.
void ShortBattlePassDialog::Opened() {
    // A purchase made elsewhere (the store, a pass item in a reward) hands its package out here.
    if (ShortBattlePassMgr::I().ShowBuySuccessRewardsDialog({this, &ShortBattlePassDialog::PackageTaken})) {
        LogEvent::I()
            .Track("Little_Tovlar_Pass_Callback")
            .Add("GradeNum", DB::ShortBattlePass->Data.Get().Grade)
            .Add("Type", "Activity")
            .CommonAttr(true)
            .Send();
    }
}

// The event carries purchases of other gift types too, hence the filter. The reference is cleared
// before the offer is closed, so ClickActivate is free to open a new one whatever the closing
// does.
void ShortBattlePassDialog::BuySuccess(store::GiftType type) {
    if (type != store::GiftType::ShortBattlePass) return;
    if (ShortBattlePassActivateDialog* activate = _activateDialog.Get()) {
        _activateDialog = nullptr;
        activate->ClickClose();
    }
    Opened();
}

// Both unlocks are needed. The scroll's cached entries cover rows bound later, while the event
// reaches the cells already on screen, which hold their own copies of the entry.
void ShortBattlePassDialog::PackageTaken() {
    RefreshActivate();
    if (scroll) scroll->Unlock();
    DispatcherMgr::Emit(kUnlockEvent);
}

void ShortBattlePassDialog::ClickClose() {
    // Disabled first so that a second tap cannot start another close.
    if (closeButton) closeButton->SetInteractable(false);
    // The callback moves into the lambda, so running it does not depend on the dialog's member
    // still holding it.
    Close_(Unowned([callback = CloseCallback.Take()]() mutable { callback(); }));
}

void ShortBattlePassDialog::ClickHelp() {
    SceneMgr::AddTopNode<DialogShow>(kHelpTemplate);
}

void ShortBattlePassDialog::ClickActivate() {
    // One offer at a time: the reference stays set until ActivateClosed or BuySuccess clears it.
    if (_activateDialog) return;
    auto& dialog = ShortBattlePassActivateDialog::Create();
    dialog.CloseCallback = {this, &ShortBattlePassDialog::ActivateClosed};
    _activateDialog = &dialog;
}

void ShortBattlePassDialog::ActivateClosed() {
    _activateDialog = nullptr;
}

void ShortBattlePassEntrance::Declare(Declaration<ShortBattlePassEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Field("timeTex", &ShortBattlePassEntrance::timeTex);
    declare.Field("finishedWordObj", &ShortBattlePassEntrance::finishedWordObj);
    declare.Field("timeObj", &ShortBattlePassEntrance::timeObj);
    declare.Field("redObj", &ShortBattlePassEntrance::redObj);
    declare.Handler("ClickEntrance", &ShortBattlePassEntrance::ClickEntrance);
}

void ShortBattlePassEntrance::Created() {
    // Hidden until Init has asked the manager whether the pass is open.
    GetNode().SetActive(false);
    DispatcherMgr::On(ShortBattlePassMgr::kReceivedEvent,
                      Callback<>(this, &ShortBattlePassEntrance::RefreshRed));
}

void ShortBattlePassEntrance::Destroyed() {
    DispatcherMgr::Off(ShortBattlePassMgr::kReceivedEvent,
                       Callback<>(this, &ShortBattlePassEntrance::RefreshRed));
    // The countdown's step captures this, so it must not outlive the entrance.
    _countdown.Kill();
}

void ShortBattlePassEntrance::RefreshRed() {
    if (redObj) redObj->SetActive(ShortBattlePassMgr::I().JudgeHaveCanReceiveRewards());
}

// May run repeatedly. The manager is brought up to date before its states, opening and end time
// are read, and the old countdown is killed so that two never run side by side.
void ShortBattlePassEntrance::Init() {
    ShortBattlePassMgr& mgr = ShortBattlePassMgr::I();
    mgr.Init();
    if (!mgr.JudgeHasState(ShortPassState::SentRewards)) mgr.SendTeamReward();
    const bool open = mgr.JudgeOpen();
    GetNode().SetActive(open);
    if (open) RefreshRed();
    _countdown.Kill();
    _surTime = mgr.GetEndTime();
    if (_surTime <= 0) {
        Finished();
        return;
    }
    if (finishedWordObj) finishedWordObj->SetActive(false);
    if (timeObj) timeObj->SetActive(true);
    if (timeTex) timeTex->SetText(TimeText(_surTime));
    // The duration equals the starting value, so 90 seconds left count from 90 to 0 over 90
    // seconds. _surTime follows each step because Open hands it to a new dialog as the time left.
    _countdown =
        MotionModuleExtend::DOCounter(*this, _surTime, 0, static_cast<float>(_surTime), [this](int value) {
            _surTime = value;
            if (timeTex) timeTex->SetText(TimeText(value));
            DispatcherMgr::Emit(ShortBattlePassDialog::kTimeEvent, value);
        }).OnComplete({this, &ShortBattlePassEntrance::Finished});
}

// Reached from Init when no time is left, or from the countdown's end. It swaps the labels but
// leaves the entrance visible; the next Init decides that again through JudgeOpen.
void ShortBattlePassEntrance::Finished() {
    if (finishedWordObj) finishedWordObj->SetActive(true);
    if (timeObj) timeObj->SetActive(false);
}

// Only 1 opens the dialog, but every nonzero answer returns true: 0 gives false, 1 opens and gives
// true, another value gives true with no dialog.
bool ShortBattlePassEntrance::Eject() {
    const int eject = ShortBattlePassMgr::I().JudgeAutoEject();
    if (eject == 1) Open(kInitiative);
    return eject != 0;
}

void ShortBattlePassEntrance::ForceEject() {
    Open(kInitiative);
}

void ShortBattlePassEntrance::ClickEntrance() {
    LogEvent::HomeIconClick(kAnalyticsName);
    Open(kClick);
}

// The ActivityDialog state is removed on every opening, so a tap uses it up just as an automatic
// one does.
void ShortBattlePassEntrance::Open(const std::string& openType) {
    ShortBattlePassMgr::I().RemoveState(ShortPassState::ActivityDialog);
    auto& dialog = ShortBattlePassDialog::Create(openType, _surTime);
    dialog.CloseCallback = {this, &ShortBattlePassEntrance::Closed};
}

void ShortBattlePassEntrance::Closed() {
    End(popups::EjectType::Continue);
}

void ShortBattlePassEntranceIcon::Declare(Declaration<ShortBattlePassEntranceIcon>& declare) {
    declare.Field("bar", &ShortBattlePassEntranceIcon::bar);
    declare.Field("valueTex", &ShortBattlePassEntranceIcon::valueTex);
}

// Drawn once at start, with no grade label; later changes to the record do not redraw it from
// here.
void ShortBattlePassEntranceIcon::Start() {
    if (ShortBattlePassMgr::I().JudgeOpen()) ShowShortPassGrade(valueTex.Get(), bar.Get(), nullptr);
}

}  // namespace zindora::passes
