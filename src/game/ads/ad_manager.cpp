/*
 * Forwards the game's ad requests to sdk::AdvertisingProxy and spreads each impression over the
 * analytics services. Initialize registers the three impression listeners, after which the static
 * handlers run whenever the proxy reports. A full-screen request marks AdvertisingMgr as waiting,
 * and the result callback built by Closing lifts that mark before the feature hears the result.
 * bFlagBannerShow keeps the last accepted banner request, and AdvertisingMgr reads it to bring the
 * banner back after a house video.
 */
#include "game/ads/ad_manager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "game/ads/advertising_mgr.h"
#include "services/analytics/log_event.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/native_invoke.h"

namespace zindora::ads {
namespace {

/// One network ad's close: house videos may play again, then the caller hears the result.
sdk::AdvertisingProxy::Close Closing(Callback<std::string> callback) {
    // The waiting mark is lifted first, so a callback that asks for a house video is not refused
    // on its account.
    return [callback = std::move(callback)](const std::string& result) {
        AdvertisingMgr::I().DisableWaiting();
        callback(result);
    };
}

}  // namespace

void AdManager::Initialize() {
    _initialized = true;
    sdk::AdvertisingProxy::Initialize(sdk::AdsNative::Admob);
    sdk::AdvertisingProxy::RegisterBannerListener(nullptr, &AdManager::OnBannerImpression);
    sdk::AdvertisingProxy::RegisterInterstitialListener(nullptr, &AdManager::OnInterstitialImpression);
    sdk::AdvertisingProxy::RegisterRewardListener(nullptr, &AdManager::OnRewardedImpression);
    // Starts the cool-down at boot, so a player who leaves and returns right afterwards gets no
    // house video yet.
    AdvertisingMgr::I().UpdateAdvertisingCd();
}

// For a player without ads the flag stays as it was, since the test comes before it is set.
void AdManager::ShowBanner() {
    if (DB::User->AdFree) return;
    bFlagBannerShow = true;
    sdk::AdvertisingProxy::ShowBanner();
}

void AdManager::HideBanner() {
    bFlagBannerShow = false;
    sdk::AdvertisingProxy::HideBanner();
}

bool AdManager::bRewardedVideoOk() const {
    return sdk::AdvertisingProxy::IsReadyRewardAd();
}

bool AdManager::bInterstitialAdOk() const {
    return sdk::AdvertisingProxy::IsReadyInterstitial();
}

void AdManager::ShowRewardedVideo(Callback<std::string> endCall, REWARD_PLACE placement) {
    // Must come before the proxy call: were the result to arrive during it, Closing would clear
    // the mark first and it would then stay set.
    AdvertisingMgr::I().EnableWaiting();
    sdk::AdvertisingProxy::ShowRewardAds(Closing(std::move(endCall)), EnumName(placement));
}

// Readiness is the caller's to check; the gate in global_ads.cpp asks bInterstitialAdOk first.
void AdManager::ShowInterstitial(Callback<std::string> callback, INTER_PLACE placement) {
    AdvertisingMgr::I().EnableWaiting();
    sdk::AdvertisingProxy::ShowInterstitialAds(Closing(std::move(callback)), EnumName(placement));
}

void AdManager::OnBannerImpression(const sdk::AdImpressionData& impression) {
    LogEvent::Ads_Impression_FireBase(&impression);
    LogEvent::Ads_Impression_ThinkingAnalytics(&impression);
    // The counter rises before the event is built, so Times includes this impression: a stored 4
    // is sent as 5.
    DB::Track->AdsNumBanner = DB::Track->AdsNumBanner + 1;
    LogEvent::I()
        .Track("Ads_Banner")
        .Add("Times", DB::Track->AdsNumBanner.Get())
        .Add("Value", impression.Value)
        .Send();
    AppsFlyerAdRevenueSDK::Log(impression);
    LogEvent::FaceBook_AdValueReport(&impression);
}

void AdManager::OnInterstitialImpression(const sdk::AdImpressionData& impression) {
    LogEvent::Ads_Interstitial(impression);
    LogEvent::Ads_Impression_FireBase(&impression);
    LogEvent::Ads_Impression_ThinkingAnalytics(&impression);
    LogEvent::AB_InsertionAd(impression.Value);
    AppsFlyerAdRevenueSDK::Log(impression);
    LogEvent::FaceBook_AdValueReport(&impression);
}

// Covers the impression alone; whether the video was watched comes separately, as the result text
// passed to the close callback.
void AdManager::OnRewardedImpression(const sdk::AdImpressionData& impression) {
    LogEvent::Ads_Suc(impression);
    LogEvent::Ads_Impression_FireBase(&impression);
    LogEvent::Ads_Impression_ThinkingAnalytics(&impression);
    LogEvent::AB_AdRewardAd(impression.Value);
    AppsFlyerAdRevenueSDK::Log(impression);
    LogEvent::FaceBook_AdValueReport(&impression);
}

void AppsFlyerAdRevenueSDK::Init() {
    // std::exchange sets the flag and returns its old value: the first call gets false and goes
    // on, later ones get true and leave, until Reset clears it.
    if (std::exchange(isInit, true)) return;
    zindora::Log::Info("AppsFlyerAdRevenueSDK Init");
    sdk::NativeInvoke::CallInstance("com.morlap.sdk.appsflyer.AppsflyerAdRevenue", "start");
}

void AppsFlyerAdRevenueSDK::Log(const sdk::AdImpressionData& impressionData) {
    Json parameters = Json::object();
    parameters["AdsType"] = impressionData.AdsType;
    parameters["Mediation"] = impressionData.Mediation;
    parameters["AdUnit"] = impressionData.AdUnit;
    // The revenue travels twice: as text in this table, and as a double among the call's arguments
    // below.
    parameters["Value"] = FloatText(impressionData.Value);
    parameters["Precision"] = impressionData.Precision;
    parameters["Placement"] = impressionData.Placement;
    parameters["CurrencyCode"] = impressionData.CurrencyCode;
    sdk::NativeInvoke::CallInstance(
        "com.morlap.sdk.appsflyer.AppsflyerAdRevenue", "logAdRevenue",
        {impressionData.Mediation, std::string("GoogleAdMob"), static_cast<double>(impressionData.Value),
         impressionData.CurrencyCode, sdk::NativeInvoke::ConvertDictionaryToJsonObject(&parameters)});
    zindora::Log::Info("AppsFlyerAdRevenueSDK impressionData adNetwork:{} revenue:{} revenueCurrency:{}",
                       impressionData.Mediation, impressionData.Value, impressionData.CurrencyCode);
}

}  // namespace zindora::ads
