#include "services/sdk/advertising_proxy.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/sdk/native_invoke.h"

namespace zindora::sdk {
namespace {

struct Listeners {
    std::vector<AdvertisingProxy::Loaded> loaded;
    std::vector<AdvertisingProxy::Impression> impression;
};

struct ProxyState {
    AdmobAdConfig admob;
    AdvertisingProxy::Close rewardClose;
    AdvertisingProxy::Close interstitialClose;
    std::vector<std::function<void()>> initFinish;
    Listeners reward;
    Listeners interstitial;
    Listeners banner;
};

ProxyState& State() {
    static ProxyState state;
    return state;
}

std::string Text(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

void CallLoaded(const Listeners& listeners, const std::string& id) {
    const auto copy = listeners.loaded;
    for (const auto& listener : copy) {
        if (listener) listener(id);
    }
}

/// The ad kinds' names as the game reports them.
std::string NormalType(const std::string& type) {
    if (type == "rewarded_video") return "Rewarded";
    if (type == "interstitial") return "Interstitial";
    if (type == "banner") return "Banner";
    return type;
}

void CallImpression(const Listeners& listeners, const std::string& payload) {
    const auto json = TryParseJson(payload);
    if (!json || !json->is_object()) {
        Log::Error("AdvertisingProxy: an impression that is no JSON object: {}", payload);
        return;
    }
    AdImpressionData data = AdImpressionData::FromJson(*json);
    data.AdsType = NormalType(data.AdsType);
    const auto copy = listeners.impression;
    for (const auto& listener : copy) {
        if (listener) listener(data);
    }
}

void CallClose(AdvertisingProxy::Close& slot, const std::string& payload) {
    const auto json = TryParseJson(payload);
    const AdResponseConfig response =
        json && json->is_object() ? AdResponseConfig::FromJson(*json) : AdResponseConfig{};
    AdvertisingProxy::Close close = std::exchange(slot, nullptr);
    if (close) close(response.Status);
}

/// The mediation's own impression format, turned into ours and handled as that kind's impression.
void ImpressionSuccess(const std::string& payload) {
    if (payload.empty()) return;
    try {
        const Json json = ParseJson(payload);
        AdImpressionData data;
        data.AdsType = Text(json, "adUnit");
        data.Mediation = Text(json, "adNetwork");
        data.AdUnit = Text(json, "instanceName");
        data.Value = json.contains("revenue") ? JsonToFloat(json["revenue"]).value_or(0.0f) : 0.0f;
        data.Precision = Text(json, "precision");
        data.Placement = Text(json, "placement");
        data.CurrencyCode = json.contains("currency") ? Text(json, "currency") : "USD";
        const std::string again = JsonText(data.ToJson());
        if (data.AdsType == "rewarded_video") {
            CallImpression(State().reward, again);
        } else if (data.AdsType == "interstitial") {
            CallImpression(State().interstitial, again);
        } else if (data.AdsType == "banner") {
            CallImpression(State().banner, again);
        }
    } catch (const std::exception& error) {
        Log::Warning("AdvertisingProxy OnImpressionSuccess: {}", error.what());
    }
}

void Wire(NativeReceiver& receiver) {
    receiver.On("OnInitFinish", [](const std::string&) {
        Log::Error("AdvertisingProxy OnInitFinish");
        const auto copy = State().initFinish;
        for (const auto& action : copy) {
            if (action) action();
        }
    });
    receiver.On("OnRewardAdLoaded", [](const std::string& id) { CallLoaded(State().reward, id); });
    receiver.On("OnInterstitialAdLoaded",
                [](const std::string& id) { CallLoaded(State().interstitial, id); });
    receiver.On("OnBannerLoaded", [](const std::string& id) { CallLoaded(State().banner, id); });
    receiver.On("OnRewardAdShow", [](const std::string&) {});
    receiver.On("OnInterstitialAdShow", [](const std::string&) {});
    receiver.On("OnRewardAdClose", [](const std::string& text) { CallClose(State().rewardClose, text); });
    receiver.On("OnInterstitialAdClose",
                [](const std::string& text) { CallClose(State().interstitialClose, text); });
    receiver.On("OnRewardAdImpression",
                [](const std::string& text) { CallImpression(State().reward, text); });
    receiver.On("OnInterstitialAdImpression",
                [](const std::string& text) { CallImpression(State().interstitial, text); });
    receiver.On("OnBannerImpression", [](const std::string& text) { CallImpression(State().banner, text); });
    receiver.On("OnImpressionSuccess", &ImpressionSuccess);
}

}  // namespace

AdImpressionData AdImpressionData::FromJson(const Json& json) {
    AdImpressionData data;
    data.AdsType = Text(json, "AdsType");
    data.Mediation = Text(json, "Mediation");
    data.AdUnit = Text(json, "AdUnit");
    if (const auto value = json.find("Value"); value != json.end())
        data.Value = JsonToFloat(*value).value_or(0.0f);
    data.Precision = Text(json, "Precision");
    data.Placement = Text(json, "Placement");
    data.CurrencyCode = Text(json, "CurrencyCode");
    return data;
}

Json AdImpressionData::ToJson() const {
    Json json = Json::object();
    json["AdsType"] = AdsType;
    json["Mediation"] = Mediation;
    json["AdUnit"] = AdUnit;
    json["Value"] = JsonFloat(Value);
    json["Precision"] = Precision;
    json["Placement"] = Placement;
    json["CurrencyCode"] = CurrencyCode;
    return json;
}

AdResponseConfig AdResponseConfig::FromJson(const Json& json) {
    return {Text(json, "Placement"), Text(json, "Status"), Text(json, "Mediation")};
}

void AdvertisingProxy::Instance() {
    NativeReceiver& receiver = NativeReceiver::Ensure(kReceiver);
    if (!receiver.HasHandlers()) Wire(receiver);
}

void AdvertisingProxy::SetAdmobSetting(AdmobAdConfig setting) {
    State().admob = std::move(setting);
}

void AdvertisingProxy::Initialize(std::string_view adsNative) {
    Instance();
    Json params = Json::object();
    if (adsNative == AdsNative::Admob) {
        const AdmobAdConfig& admob = State().admob;
        params["AppID"] = admob.AppID;
        params["RewardUnitID"] = admob.RewardUnitID;
        params["InterstitialID"] = admob.InterstitialID;
        params["BannerID"] = admob.BannerID;
    } else if (adsNative == AdsNative::Ironsource) {
        params["AppID"] = "";
    }
    NativeInvoke::CallInstance(kClass, "initialize", {JsonText(params), std::string(adsNative)});
}

void AdvertisingProxy::ShowRewardAds(Close callfunc, const std::string& placement) {
    Instance();
    State().rewardClose = std::move(callfunc);
    NativeInvoke::CallInstance(kClass, "showRewardAds", {placement});
}

bool AdvertisingProxy::IsReadyRewardAd() {
    Instance();
    return NativeInvoke::AsBool(NativeInvoke::CallInstance(kClass, "isReadyRewardAd"));
}

void AdvertisingProxy::ShowInterstitialAds(Close callfunc, const std::string& placement) {
    Instance();
    State().interstitialClose = std::move(callfunc);
    NativeInvoke::CallInstance(kClass, "showInterstitialAds", {placement});
}

bool AdvertisingProxy::IsReadyInterstitial() {
    Instance();
    return NativeInvoke::AsBool(NativeInvoke::CallInstance(kClass, "isReadyInterstitial"));
}

void AdvertisingProxy::ShowBanner() {
    Instance();
    NativeInvoke::CallInstance(kClass, "showBanner");
}

void AdvertisingProxy::HideBanner() {
    Instance();
    NativeInvoke::CallInstance(kClass, "hideBanner");
}

void AdvertisingProxy::RegisterOnInitFinish(std::function<void()> action) {
    State().initFinish.push_back(std::move(action));
}

void AdvertisingProxy::RegisterRewardListener(Loaded onLoaded, Impression onImpression) {
    State().reward.loaded.push_back(std::move(onLoaded));
    State().reward.impression.push_back(std::move(onImpression));
}

void AdvertisingProxy::RegisterInterstitialListener(Loaded onLoaded, Impression onImpression) {
    State().interstitial.loaded.push_back(std::move(onLoaded));
    State().interstitial.impression.push_back(std::move(onImpression));
}

void AdvertisingProxy::RegisterBannerListener(Loaded onLoaded, Impression onImpression) {
    State().banner.loaded.push_back(std::move(onLoaded));
    State().banner.impression.push_back(std::move(onImpression));
}

void AdvertisingProxy::Reset() {
    AdmobAdConfig admob = std::move(State().admob);
    State() = ProxyState{};
    State().admob = std::move(admob);
}

}  // namespace zindora::sdk
