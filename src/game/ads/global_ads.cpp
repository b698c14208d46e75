/*
 * Decides when network ads may appear and handles sound and taps around the full-screen ones. The
 * interstitial intervals are measured from one shared stamp, Cooldown, which FirstUse starts and
 * InterstitialcdCooling restarts. A full-screen request pauses the sound, holds taps and goes to
 * AdManager; its result closes the waiting state, resumes the music and then reaches the feature's
 * callback. A request refused here answers "fail" at once. Separately, ResetAdNum refills the
 * daily ad allowances.
 */
#include "game/ads/global_ads.h"

#include <exception>
#include <optional>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "framework/dialogs/ad_break_box.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "game/ads/ad_manager.h"
#include "game/ads/advertising_mgr.h"
#include "game/rewards/global_messages.h"
#include "services/analytics/log_event.h"

namespace zindora::Global {
namespace {

/// Taps are held back for at most this long while the ad opens.
constexpr float kWaitingSeconds = 2.0f;

// Empty until FirstUse fills it. Gate dereferences it without a test, so FirstUse must have run
// before.
std::optional<DateTime>& Cooldown() {
    static std::optional<DateTime> cooldown;
    return cooldown;
}

/// The gate's first use: the first interval counts from here.
void FirstUse() {
    if (Cooldown()) return;
    Cooldown() = DateTime::Now();
}

void PauseSound() {
    if (AudioMgr* audio = AudioMgr::I()) {
        audio->PauseMusic();
        audio->StopSoundAll();
    }
}

void ResumeMusic() {
    if (AudioMgr* audio = AudioMgr::I()) audio->ResumeMusic();
}

void HoldTaps() {
    SceneMgr::OpenWaiting(kWaitingSeconds, -1.0f);
}

// Both limits are inclusive: with an interval of 60, 60 seconds pass and 59.9 do not. The network
// is asked for readiness last, only when the other tests have passed.
bool Gate(double interval, int level) {
    const double elapsed = (DateTime::Now() - *Cooldown()).TotalSeconds();
    return elapsed >= interval && level >= cf_const::interstitialUnlockLv && !DB::User->AdFree &&
           ads::AdManager::I().bInterstitialAdOk();
}

}  // namespace

DateTime Interstitialcd() {
    FirstUse();
    return *Cooldown();
}

// The next call that runs FirstUse starts a full interval again.
void ResetAdGate() {
    Cooldown().reset();
}

void ShowBanner() {
    FirstUse();
    // Level 0 shows no banner; ad removal is tested in AdManager.
    if (DB::User->Curlv > 0) ads::AdManager::I().ShowBanner();
}

void HideBanner() {
    FirstUse();
    ads::AdManager::I().HideBanner();
}

void ShowRewardedVideo(Callback<std::string> callback, REWARD_PLACE pLACE) {
    FirstUse();
    // Logged before the readiness test, so taps that find no video are counted too.
    LogEvent::Ads_Click(EnumName(pLACE));
    if (!ads::AdManager::I().bRewardedVideoOk()) {
        callback(std::string("fail"));
        CreateMsgBoxDialog("Language135", nullptr, false, "");
        return;
    }
    PauseSound();
    HoldTaps();
    ads::AdManager::I().ShowRewardedVideo(
        Unowned([callback = std::move(callback), pLACE](const std::string& result) {
            SceneMgr::CloseWaiting();
            if (result == kAdWatched) LogEvent::Ads_Return(EnumName(pLACE), "AF");
            // Restarted whatever the result, so the interstitial interval also counts from the end
            // of a rewarded video.
            InterstitialcdCooling();
            ResumeMusic();
            callback(result);
        }),
        pLACE);
}

// Tests neither interval, level, ad removal nor readiness; ShowLvInterstitial and
// ShowNextInterstitial do so through Gate before coming here.
void ShowInterstitial(Callback<std::string> callback, INTER_PLACE pLACE) {
    FirstUse();
    PauseSound();
    HoldTaps();
    // The result callback is built before the box exists, so it shares this holder, which is
    // filled once a box is created. Without a box it stays empty and the close is skipped.
    auto notice = std::make_shared<Ref<AdBreakBox>>();
    auto result = Unowned([callback = std::move(callback), notice](const std::string& text) {
        SceneMgr::CloseWaiting();
        ResumeMusic();
        callback(text);
        if (AdBreakBox* box = notice->Get()) box->Close_();
    });
    auto action = Unowned([result, pLACE] {
        ads::AdManager::I().ShowInterstitial(result, pLACE);
        // The interval restarts once the ad has been asked for, without waiting for its result.
        InterstitialcdCooling();
    });
    // With an AdBreakTime of 0 the ad is asked for directly; above 0 the box receives the action
    // instead.
    if (cf_const::AdBreakTime > 0.0f) {
        AdBreakBox& box = SceneMgr::AddTopNode<AdBreakBox>(AdBreakBox::kTemplate);
        *notice = &box;
        box.Show(action);
        return;
    }
    action.function();
}

void ShowLvInterstitial(Callback<std::string> callback, INTER_PLACE pLACE) {
    FirstUse();
    if (!Gate(cf_const::interstitialIntervalTime, DB::User->Curlv)) {
        callback(std::string("fail"));
        return;
    }
    ShowInterstitial(std::move(callback), pLACE);
}

void ShowUserLevelInterstitial(Callback<std::string> callback, INTER_PLACE pLACE) {
    ShowLvInterstitial(std::move(callback), pLACE);
}

// Uses the same gate and the same stamp as ShowLvInterstitial, but its own interval and the
// caller's level in place of Curlv.
void ShowNextInterstitial(Callback<std::string> callback, int lv, INTER_PLACE pLACE) {
    FirstUse();
    if (!Gate(cf_const::nextInterstitialIntervalTime, lv)) {
        callback(std::string("fail"));
        return;
    }
    ShowInterstitial(std::move(callback), pLACE);
}

void InterstitialcdCooling() {
    FirstUse();
    Cooldown() = DateTime::Now();
    // House videos are held back along with interstitials.
    ads::AdvertisingMgr::I().UpdateAdvertisingCd();
}

void ResetAdNum() {
    try {
        const DateTime today = DateTime::Today();
        const std::optional<DateTime> stored = ParseDateTime(DB::User->AdNumResetTime.Get());
        // A stored text that gives no time counts as due today. Otherwise a refill on day 5 stores
        // the start of day 6: later calls on day 5 leave, and the first one on day 6 refills.
        const DateTime next = stored.value_or(today);
        if (today < next) return;
        DB::User->AdNumResetTime = FormatDateTime(today + TimeSpan::FromDays(1), "G");
        auto& user = *DB::User;
        // The allowances are set, not added to, so unused ones do not pile up.
        user.SurReviveAdNum = cf_const::reviveAdNum;
        user.SurHintAdNum = cf_const::hintAdNum;
        user.SurBackAdNum = cf_const::backAdNum;
        user.SurRefreshAdNum = cf_const::refreshAdNum;
        user.SurFreezeAdNum = cf_const::freezeAdNum;
        user.SurFreeGoldNum = cf_const::freeGoldNum;
        user.SurMagnetAdNum = cf_const::magnetAdNum;
        DB::SpecialBlockData->AvailableDailyCount = 0;
    } catch (const std::exception&) {
        // A refill that fails keeps what it wrote; the next call tries again.
    }
}

}  // namespace zindora::Global
