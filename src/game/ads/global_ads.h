#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "game/ads/ad_places.h"

/// The single gate in front of every banner, rewarded video and interstitial a feature asks for.
/// The gate decides whether an ad may show now, holds taps back for a moment, pauses the music,
/// shows the ad-break notice before an interstitial, asks the ad manager and hands the result text
/// back: "succ" when the ad was watched to its end (the reward is earned), anything else when not.
/// It also refills the player's daily allowances of rewarded ads. Main thread only.
namespace zindora::Global {

inline constexpr const char* kAdWatched = "succ";

void ShowBanner();
void HideBanner();
/// "fail" and the message box when no video is ready.
void ShowRewardedVideo(Callback<std::string> callback, REWARD_PLACE pLACE);
/// At once, unchecked: callers check.
void ShowInterstitial(Callback<std::string> callback, INTER_PLACE pLACE);
/// Gated by the interval, the unlock level, ad removal and readiness; a refusal is "fail".
void ShowLvInterstitial(Callback<std::string> callback, INTER_PLACE pLACE);
void ShowUserLevelInterstitial(Callback<std::string> callback, INTER_PLACE pLACE);
/// As `ShowLvInterstitial`, with the "next" interval and the given 0-based level.
void ShowNextInterstitial(Callback<std::string> callback, int lv, INTER_PLACE pLACE);
/// Restarts the interstitial cool-down and the house videos' one.
void InterstitialcdCooling();
/// Once a day: the rewarded-ad allowances back to the tuning's numbers.
void ResetAdNum();

/// When the interstitial cool-down last restarted; the gate's first use sets it.
[[nodiscard]] DateTime Interstitialcd();
/// Forgets the cool-down: a new game within the process.
void ResetAdGate();

}  // namespace zindora::Global
