#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace zindora::sdk {

/// One ad impression as the game sees it; `Value` is its revenue in `CurrencyCode`.
struct AdImpressionData {
    std::string AdsType;
    std::string Mediation;
    std::string AdUnit;
    float Value = 0.0f;
    std::string Precision;
    std::string Placement;
    std::string CurrencyCode;

    [[nodiscard]] static AdImpressionData FromJson(const Json& json);
    [[nodiscard]] Json ToJson() const;
};

/// What a show or close message of the ads service carries.
struct AdResponseConfig {
    std::string Placement;
    std::string Status;
    std::string Mediation;

    [[nodiscard]] static AdResponseConfig FromJson(const Json& json);
};

/// The mediation names the ads service accepts.
namespace AdsNative {
inline constexpr std::string_view Admob = "Admob";
inline constexpr std::string_view Ironsource = "Ironsource";
}  // namespace AdsNative

/// The ad unit ids of one platform: settings of the build, empty unless configured.
struct AdmobAdConfig {
    std::string AppID;
    std::string RewardUnitID;
    std::string InterstitialID;
    std::string BannerID;
};

/// The bridge to the phone's ad mediation: banner, rewarded videos and interstitials. Results and
/// impressions come back as messages to the persistent object "AdvertisingProxy". A close callback
/// is one-shot: the close message calls it once and forgets it.
class AdvertisingProxy {
public:
    static constexpr std::string_view kClass = "com.morlap.sdk.ads.common.AdvertisingProxy";
    static constexpr std::string_view kReceiver = "AdvertisingProxy";

    using Close = std::function<void(const std::string&)>;
    using Loaded = std::function<void(const std::string&)>;
    using Impression = std::function<void(const AdImpressionData&)>;

    /// Makes the receiver object on first use; every operation below does so too.
    static void Instance();

    /// The unit ids that `Initialize` passes for "Admob"; a setting, empty by default.
    static void SetAdmobSetting(AdmobAdConfig setting);

    static void Initialize(std::string_view adsNative);
    static void ShowRewardAds(Close callfunc, const std::string& placement);
    [[nodiscard]] static bool IsReadyRewardAd();
    static void ShowInterstitialAds(Close callfunc, const std::string& placement);
    [[nodiscard]] static bool IsReadyInterstitial();
    static void ShowBanner();
    static void HideBanner();

    static void RegisterOnInitFinish(std::function<void()> action);
    /// Adds listeners; either may be empty.
    static void RegisterRewardListener(Loaded onLoaded, Impression onImpression);
    static void RegisterInterstitialListener(Loaded onLoaded, Impression onImpression);
    static void RegisterBannerListener(Loaded onLoaded, Impression onImpression);

    /// Forgets callbacks and listeners: a new game starts without them.
    static void Reset();
};

}  // namespace zindora::sdk
