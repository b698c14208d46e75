/*
 * Runs the dialog shown when a level is lost. Start lays out the revive buttons, reports the
 * failure and may first run timed pages that a close tap moves along. The ways back into the
 * level, by ad, coins or the Resurgence prop, settle their cost and then meet in Revive, which
 * resumes play through the callback of Close_. Retrying and going home take a life instead and
 * pass through an interstitial. These paths share _done: the first to commit sets it, and later
 * taps or late ad answers do nothing.
 */
#include "game/play/failure_control.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/device/vibration_controller.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/extend/date_time_extend.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/competitions/victories_activity_mgr.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/passes/short_battle_pass_purchase.h"
#include "game/play/activity_in_result.h"
#include "game/play/booster_mgr.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/play/platform_mgr.h"
#include "game/rewards/rewarded_video.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

// Created and Resume send the same tag, so the pause and its release can be matched by name.
constexpr std::string_view kPauseTag = "Failure";
constexpr float kPanelWithAd = 900.0f;
constexpr float kPanelWithoutAd = 860.0f;
// How long a page stays before the sequence moves on by itself.
constexpr float kPageSeconds = 1.2f;
constexpr float kSmallScale = 0.7f;
/// The coin button under the advert's, close enough that the two read as one choice.
constexpr float kBuyBelowAd = -100.0f;
// Used when the advert's button is shown but used up: that button is then drawn at kSmallScale, so
// the coin button sits slightly nearer.
constexpr float kBuyBelowSmallAd = -96.0f;
constexpr std::string_view kReviveCoinsKey = "Result_ReviveCoins";

// Splits seconds into padded fields: 3725 gives 01:02:05. Hours are not wrapped at a day, so 90000
// gives 25:00:00.
std::string CountdownText(int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

ZINDORA_COMPONENT(FailureControl);

void FailureControl::Declare(Declaration<FailureControl>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("tfBackground", &FailureControl::tfBackground);
    declare.Field("retryBtn", &FailureControl::retryBtn);
    declare.Field("homeBtn", &FailureControl::homeBtn);
    declare.Field("adBtn", &FailureControl::adBtn);
    declare.Field("trfAdBtn", &FailureControl::trfAdBtn);
    declare.Field("trfBuyBtn", &FailureControl::trfBuyBtn);
    declare.Field("trfPropBuyBtn", &FailureControl::trfPropBuyBtn);
    declare.Field("goldTex2", &FailureControl::goldTex2);
    declare.Field("timeTex", &FailureControl::timeTex);
    declare.Field("countdownTex", &FailureControl::countdownTex);
    declare.Field("adNumTex", &FailureControl::adNumTex);
    declare.Field("adNumBox", &FailureControl::adNumBox);
    declare.Field("TObj", &FailureControl::TObj);
    declare.Field("CObj", &FailureControl::CObj);
    declare.Field("activityInfoObj", &FailureControl::activityInfoObj);
    declare.Field("activityRoadToRichesObj", &FailureControl::activityRoadToRichesObj);
    declare.Field("bannerParent", &FailureControl::bannerParent);
    declare.Handler("ClickAdRevive", &FailureControl::ClickAdRevive);
    declare.Handler("ClickGoldRevive", &FailureControl::ClickGoldRevive);
    declare.Handler("ClickPropBuy", &FailureControl::ClickPropBuy);
    declare.Handler("CloseClick", &FailureControl::CloseClick);
    declare.Handler("ClickGoHome", &FailureControl::ClickGoHome);
}

// isTimeOut is set only after the node has been added, so Created must not read it; what depends
// on it belongs in Start.
FailureControl& FailureControl::Create(bool isTimeOut) {
    auto& dialog = SceneMgr::AddTopNode<FailureControl>(kTemplate);
    dialog.isTimeOut = isTimeOut;
    return dialog;
}

// Both the label in Start and the charge in ClickGoldRevive take the price from here, which keeps
// the two in step.
int FailureControl::RevivePrice() {
    return DB::User->GetGoldReviveNeedGold(cf_const::reviveNeedGold);
}

void FailureControl::Created() {
    DialogBase::Created();
    _instance = this;
    DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    if (activityInfoObj) activityInfoObj->SetActive(false);
    if (activityRoadToRichesObj) activityRoadToRichesObj->SetActive(false);
}

void FailureControl::Destroyed() {
    DialogBase::Destroyed();
    // Clears the pointer only if it still names this dialog, so that a newer one that has
    // registered itself is kept.
    if (_instance.Get() == this) _instance = nullptr;
    // The tweens and the page sequence call back into this dialog, so they are stopped along with
    // it.
    countdownTw.Kill();
    tweenDelayCallback.Kill();
    pLinearTriggerOne.Clear();
}

// Lays the dialog out from isTimeOut and the ad allowance, then reports the loss and opens. It may
// hide or resize nodes freely because Open_ comes last.
void FailureControl::Start() {
    DB::Track->ConsecutiveVictory = 0;
    BuildPages();
    if (TObj) TObj->SetActive(isTimeOut);
    if (CObj) CObj->SetActive(!isTimeOut);
    if (timeTex) timeTex->SetText(Format("+{0}", cf_const::nReviveTime));
    // Has to run before the layout below, because it also sets isShowAdBtn. The two values differ:
    // the button can be shown while no ad is left.
    const bool available = EvaluateAdButton();
    if (tfBackground) tfBackground->SetHeight(isShowAdBtn ? kPanelWithAd : kPanelWithoutAd);
    if (trfPropBuyBtn) trfPropBuyBtn->SetActive(false);
    if (trfBuyBtn) {
        trfBuyBtn->SetActive(true);
        // The coin button is small only beside a usable ad button. With the allowance used up the
        // sizes swap: the ad button shrinks to 0.7 and this one is drawn at 1.
        trfBuyBtn->SetLocalScale(Vec3(isShowAdBtn && available ? kSmallScale : 1.0f));
        if (auto* rect = trfBuyBtn->GetComponent<UiRect>()) {
            Vec2 at = rect->AnchoredPosition();
            // No ad button puts the coin button at 0, a usable one at -100 and a used-up one at
            // -96. Only y changes; x keeps its value from the template.
            at.y = !isShowAdBtn ? 0.0f : available ? kBuyBelowAd : kBuyBelowSmallAd;
            rect->SetAnchoredPosition(at);
        }
    }
    // The coin button says what it buys as well as what it costs.
    if (goldTex2) LanguageExtend::SetLKey(*goldTex2, kReviveCoinsKey, CountText(RevivePrice()));
    if (VibrationController* haptics = VibrationController::I()) haptics->ImpactH();
    if (AudioMgr* audio = AudioMgr::I()) audio->PauseMusic();
    if (const LevelData* level = LevelMgr::Data.get()) {
        const ElementsMgr* elements = ElementsMgr::I();
        // Without an ElementsMgr both counts are reported as 0, and the failure is still recorded.
        const int remaining = elements != nullptr ? elements->Data().RemainingNumber : 0;
        const int total = elements != nullptr ? elements->Data().TotalNumber : 0;
        level->Difficulty.Fail(isTimeOut, remaining, total);
        LogEvent::Level_Fail(static_cast<int>(level->Type), remaining, total, remaining, isTimeOut);
    }
    ShowBanner();
    // Only stored here. Restart runs it after CloseClick has closed the dialog, so the level is
    // not rebuilt while the player is still choosing.
    func_restart = {this, [] {
                        if (GameMgr* game = GameMgr::I()) game->Init(true);
                        LogEvent::TimeLogEvent();
                    }};
    Open_();
}

void FailureControl::ShowBanner() {
    // The two passes never run at once: the short one waits while the main one is open.
    const auto& pass = passes::RoyalPassActivityMgr::I();
    // The offer is for players without the paid track: it needs an open pass and no PaidSuccess
    // state. The short pass below follows the same rule with CostSuccess.
    if (bannerParent && pass.JudgeOpen() &&
        !pass.JudgeHasState(passes::RoyalPassActivityMgr::RoyalPass_ActivityState::PaidSuccess)) {
        LoadMgr::LoadRes(passes::RoyalPassActivityMgr::TemplatePath("RoyalPassActivityFailBanner"),
                         *bannerParent);
    }
    const auto& shortPass = passes::ShortBattlePassMgr::I();
    if (bannerParent && shortPass.JudgeOpen() &&
        !shortPass.JudgeHasState(passes::ShortPassState::CostSuccess))
        LoadMgr::LoadRes(passes::ShortBattlePassBanner::kTemplate, *bannerParent);
}

// Builds the pages that come before the player can leave. With an activity to show, the reason for
// the loss stands for 1.2 seconds, then the activity replaces it for another 1.2 seconds. Without
// one, no page is added.
void FailureControl::BuildPages() {
    pLinearTriggerOne = LinearTriggerOne();
    bool added = false;
    if (ActivityInResultMgr* strip = ActivityInResultMgr::I()) {
        // The strip is initialized before bIsShow is read, since the decision to add a page rests
        // on that flag.
        strip->Initialized();
        if (strip->bIsShow) {
            added = true;
            pLinearTriggerOne.Push({this, [this] {
                                        if (TObj) TObj->SetActive(false);
                                        if (CObj) CObj->SetActive(false);
                                        if (activityInfoObj) activityInfoObj->SetActive(true);
                                        tweenDelayCallback = MotionModuleExtend::DelayCall(
                                            *this, kPageSeconds,
                                            {this, [this] { pLinearTriggerOne.Next(); }});
                                    }});
        }
    }
    // The road of rewards has no season running, so it adds no page.
    if (added) {
        // Put in front of the activity page, this step only waits, which leaves the time-out or
        // full-tray picture set by Start visible first.
        pLinearTriggerOne.Prepend({this, [this] {
                                       tweenDelayCallback = MotionModuleExtend::DelayCall(
                                           *this, kPageSeconds, {this, [this] { pLinearTriggerOne.Next(); }});
                                   }});
    }
    // Starts the sequence; from here each page's delay calls Next, and so does a tap in
    // CloseClick.
    pLinearTriggerOne.Next();
}

// Sets up the ad button from the configured limit and the uses left. A reviveAdNum of 0 hides it,
// -1 means no limit, and a positive value is an allowance counted in SurReviveAdNum. It is called
// again after a watched ad and at the refill, so it must be repeatable.
bool FailureControl::EvaluateAdButton() {
    // The button counts as absent unless its main parts are all bound; the code below uses them
    // without further checks.
    if (!adBtn || !trfAdBtn || !adNumTex || !countdownTex) {
        isShowAdBtn = false;
        return false;
    }
    isShowAdBtn = cf_const::reviveAdNum != 0;
    trfAdBtn->SetActive(isShowAdBtn);
    if (!isShowAdBtn) return false;
    const bool unlimited = cf_const::reviveAdNum == -1;
    const int left = DB::User->SurReviveAdNum;
    if (adNumBox) adNumBox->SetActive(!unlimited);
    adNumTex->SetText(Format("{0}", left));
    // A count of 0 blocks the button only when there is a limit; with -1 the count is ignored and
    // its badge hidden.
    const bool exhausted = left <= 0 && !unlimited;
    adBtn->SetInteractable(!exhausted);
    trfAdBtn->SetLocalScale(Vec3(exhausted ? kSmallScale : 1.0f));
    // Hidden before the early return, so a countdown left from an exhausted state disappears once
    // ads are available again.
    countdownTex->GetNode().SetActive(false);
    if (!exhausted) return true;
    // Stops an earlier countdown first, so that two of them never write to the same label.
    countdownTw.Kill();
    const DateTime reset = MDateTime::Parse(DB::User->AdNumResetTime.Get());
    const auto until = DateTimeExtend::TotalSeconds(reset) - DateTimeExtend::TotalSeconds(DateTime::Now());
    // A reset time already past gives a negative difference, which is raised to 0 and so starts no
    // countdown.
    const int seconds = static_cast<int>(std::max<std::int64_t>(0, until));
    countdownTex->SetText(CountdownText(seconds));
    // Without a known reset there is nothing to count down to.
    countdownTex->GetNode().SetActive(seconds > 0);
    if (seconds > 0) {
        // The duration equals the starting value and the easing is linear, so the label drops by
        // one each second: 90 runs from 00:01:30 to 00:00:00 in 90 seconds.
        countdownTw = MotionModuleExtend::DOCounter(*countdownTex, seconds, 0, static_cast<float>(seconds),
                                                    CountdownText)
                          .SetEase(Ease::Linear)
                          .SetId("FailureControl_Countdown")
                          .OnComplete({this, [this] {
                                           // At the refill the day's allowances come back.
                                           Global::ResetAdNum();
                                           // Reads the restored allowance and turns the button
                                           // back on while the dialog stays open.
                                           EvaluateAdButton();
                                       }});
    }
    return false;
}

void FailureControl::ClickAdRevive() {
    if (_done) return;
    rewards::RewardedVideo::Show(REWARD_PLACE::AdRevive, {this, &FailureControl::AdAnswered});
}

// Receives the result of the ad. _done is tested again because the player may have left by another
// path between the request and the answer.
void FailureControl::AdAnswered(std::string result) {
    if (result != rewards::RewardedVideo::kWatched || _done) return;
    // Only a positive limit is counted down; with -1 the stored number stays as it is.
    if (cf_const::reviveAdNum > 0) DB::User->SurReviveAdNum = DB::User->SurReviveAdNum - 1;
    EvaluateAdButton();
    Revive();
}

void FailureControl::ClickGoldRevive() {
    if (_done) return;
    // Read before the use counter goes up below. The price climbs with that counter, so reading it
    // later would charge more than the button shows.
    const int price = RevivePrice();
    // A balance equal to the price is enough: 100 coins pay a price of 100 and leave 0.
    if (DB::Bag->GetProp(PropID::Money) < price) {
        // Too few coins revive nothing: the store offers coins, and the level waits here.
        Global::pStores().PopStoreDialog(store::GiftTriggerType::Gold, false, false);
        // _done is still false here, so the dialog's buttons keep working after the store closes.
        return;
    }
    DB::User->UseGoldReviveNumberTimes = DB::User->UseGoldReviveNumberTimes + 1;
    DB::Bag->Modify(PropID::Money, -price, true, "Revive");
    Revive();
}

void FailureControl::ClickPropBuy() {
    // Needs at least one Resurgence prop, and takes exactly one.
    if (_done || DB::Bag->GetProp(PropID::Resurgence) <= 0) return;
    DB::Bag->Modify(PropID::Resurgence, -1, true, "Revive");
    if (trfPropBuyBtn) trfPropBuyBtn->SetActive(false);
    Revive();
}

// The common end of the three paid revives, called after the cost is settled. The exchange sets
// _done and returns its old value, so a second call leaves before touching the game.
void FailureControl::Revive() {
    if (std::exchange(_done, true)) return;
    try {
        // Extra time is given only when time ran out. After a full tray the value is 0, and the
        // help comes from OutPlacePoint, which is called in both cases.
        const int seconds = isTimeOut ? cf_const::nReviveTime : 0;
        if (GameMgr* game = GameMgr::I()) game->Revive(seconds);
        if (PlatformMgr* tray = PlatformMgr::I()) tray->OutPlacePoint();
        // Play does not resume here but in Resume, which is handed to Close_ as its callback.
        Close_({this, &FailureControl::Resume});
        LogEvent::Level_Revive();
        LogEvent::AF_Revival();
    } catch (const std::exception& error) {
        Logs::Common().Error("revive failed: {0}", error.what());
    }
}

// Releases the pause first, then sets the Playing status, without which FingerTouchMgr ignores
// touches on the board.
void FailureControl::Resume() {
    DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
    if (GameMgr* game = GameMgr::I()) game->ModifyGameStatus(GameStatus::Playing, false);
}

void FailureControl::CloseClick() {
    if (_done) return;
    // While pages remain, a tap moves one page on instead of restarting, so the same button serves
    // for skipping and for retrying.
    if (!pLinearTriggerOne.IsComplete()) {
        pLinearTriggerOne.Next();
        return;
    }
    // This test comes before _done is set: ClickGoHome checks the flag itself and would return at
    // once if it were already true.
    if (!DB::Bag->JudgeHasEnergy()) {
        ClickGoHome();
        return;
    }
    // Set before the interstitial is requested, so that no revive or second retry can start while
    // it is showing.
    _done = true;
    Global::ShowLvInterstitial({this,
                                [this](const std::string&) {
                                    competitions::VictoriesActivityMgr::I().SetData(false);
                                    DB::Bag->ModifyEnergy(-1, true, "");
                                    // The life has been taken by now, and the new attempt starts
                                    // from the callback of Close_.
                                    Close_({this, &FailureControl::Restart});
                                }},
                               INTER_PLACE::AdInterstitial);
}

void FailureControl::Restart() {
    func_restart();
}

// Gives the level up. The streak activity, the life and the booster gear are settled before the
// interstitial, so they do not depend on its answer.
void FailureControl::ClickGoHome() {
    if (std::exchange(_done, true)) return;
    competitions::VictoriesActivityMgr::I().SetData(false);
    DB::User->BombModelProbability = DB::User->BombModelProbability + 20;
    DB::Bag->ModifyEnergy(-1, true, "");
    BoosterMgr::I().SetGear(0, true);
    Global::ShowLvInterstitial({this,
                                [this](const std::string&) {
                                    Close_();
                                    // These callbacks are unowned and capture nothing, because the
                                    // dialog is being closed and its scene replaced while they are
                                    // still to run. The scene is loaded behind the black cut,
                                    // which is lifted by the load's own callback.
                                    BlackCutDialog::Show(Unowned([] {
                                        if (AudioMgr* audio = AudioMgr::I()) audio->ResumeMusic();
                                        gifts::GiftDataMgr::ins().isShowPopGift = true;
                                        SceneMgr::LoadScene("MainScene", "GameScene",
                                                            Unowned([] { BlackCutDialog::Hide(); }));
                                    }));
                                }},
                               INTER_PLACE::AdInterstitial);
}

}  // namespace zindora
