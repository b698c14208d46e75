#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/singletons/singleton.h"
#include "game/ads/ad_places.h"

namespace zindora::sdk {
struct AdImpressionData;
}  // namespace zindora::sdk

namespace zindora::ads {

/// The game's face of the ad network: it starts it, shows and hides the banner, says whether a
/// rewarded video or an interstitial is ready, shows them by placement, and turns every impression
/// into the analytics reports and the ad-revenue report. While a network ad shows, house videos
/// wait. Features reach it through the ad gate of `Global`, which checks readiness and ad removal;
/// this class checks neither.
class AdManager : public Singleton<AdManager> {
public:
    /// Once, during the boot: the network starts with the mediation "Admob".
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    /// Nothing for a player who removed the ads.
    void ShowBanner();
    void HideBanner();
    [[nodiscard]] bool bRewardedVideoOk() const;
    [[nodiscard]] bool bInterstitialAdOk() const;
    /// `endCall` gets the network's result text: "succ" when watched to the end.
    void ShowRewardedVideo(Callback<std::string> endCall, REWARD_PLACE placement);
    void ShowInterstitial(Callback<std::string> callback, INTER_PLACE placement);

    /// True after the banner was asked to show, false after it was asked to hide.
    bool bFlagBannerShow = false;

    static void OnBannerImpression(const sdk::AdImpressionData& impression);
    static void OnInterstitialImpression(const sdk::AdImpressionData& impression);
    static void OnRewardedImpression(const sdk::AdImpressionData& impression);

private:
    bool _initialized = false;
};

/// The attribution service's ad-revenue module.
class AppsFlyerAdRevenueSDK {
public:
    /// Starts the module once.
    static void Init();
    static void Log(const sdk::AdImpressionData& impressionData);
    [[nodiscard]] static bool IsInit() { return isInit; }
    static void Reset() { isInit = false; }

private:
    static inline bool isInit = false;
};

}  // namespace zindora::ads
