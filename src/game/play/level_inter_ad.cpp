/*
 * Passes one flag between ShowPrepare, which arms it, and TryShow, which clears it when an ad is
 * ready to run; both do nothing for an ad-free player.
 */
#include "game/play/level_inter_ad.h"

#include <string>

#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "game/ads/ad_manager.h"
#include "game/ads/global_ads.h"

namespace zindora {
namespace {

bool IsAdFree() {
    // With no user record the player counts as not ad-free.
    return DB::User.Get() != nullptr && DB::User->AdFree.Get();
}

}  // namespace

void LevelInterAd::Reset() {
    _isCanPlay = false;
}

void LevelInterAd::ShowPrepare() {
    if (IsAdFree() || _isCanPlay) return;
    _isCanPlay = true;
    Logs::Common().Info("LevelInterAd ShowPrepare");
}

void LevelInterAd::TryShow() {
    if (!_isCanPlay || IsAdFree() || !ads::AdManager::I().bInterstitialAdOk()) return;
    Logs::Common().Info("LevelInterAd TryShow Success");
    // Cleared before the ad starts, so another call cannot show a second one without a new arming.
    _isCanPlay = false;
    DispatcherMgr::Emit("InGame_Interstitial_Start");
    Global::ShowInterstitial(Unowned([](const std::string&) {
                                 // The countdown's callback runs before listeners hear of the end.
                                 OnPlaySuc();
                                 DispatcherMgr::Emit("InGame_Interstitial_End");
                             }),
                             INTER_PLACE::AdGameInterstitial);
}

}  // namespace zindora
