/*
 * Plays an ad network by opening cards and a banner node and sending the bridge's messages itself.
 * Show opens a card, takes the focus hold, then reports the show and the impression; the card's
 * end comes back through Finished, which gives up the hold and sends the close. The mode and the
 * banner's reference sit in one function-local static that the methods share.
 */
#include "standins/ads/ads_standin.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_mgr.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/native_invoke.h"
#include "standins/ads/ad_card.h"
#include "standins/native/focus_hold.h"

namespace zindora::standins {
namespace {

constexpr const char* kBannerTemplate = "Templates/Standins/AdBanner";
/// What each simulated impression earns, in US dollars.
constexpr float kRewardedValue = 0.012f;
constexpr float kInterstitialValue = 0.006f;
// A thousand banner impressions come to 0.40 dollars, against 12 for a thousand rewarded ads.
constexpr float kBannerValue = 0.0004f;
constexpr const char* kMediation = "Admob";

struct StandinState {
    AdsMode mode = AdsMode::ready;
    Ref<Node> banner;
};

StandinState& State() {
    static StandinState state;
    return state;
}

void Send(const std::string& message, const std::string& text) {
    sdk::NativeInvoke::Send(std::string(sdk::AdvertisingProxy::kReceiver), message, text);
}

}  // namespace

void AdsStandin::SetMode(AdsMode mode) {
    State().mode = mode;
}

AdsMode AdsStandin::Mode() {
    return State().mode;
}

// The skip mode counts as ready, since its ad does open before it is skipped.
bool AdsStandin::IsReady() {
    return State().mode != AdsMode::none;
}

void AdsStandin::Initialize() {
    Send("OnInitFinish", "");
}

void AdsStandin::Show(bool rewarded, const std::string& placement) {
    // With no stock, no card opens and no hold is taken, but the request still gets its close
    // message, with the status "fail".
    if (!IsReady()) {
        Json close = Json::object();
        close["Placement"] = placement;
        close["Status"] = "fail";
        close["Mediation"] = kMediation;
        Send(rewarded ? "OnRewardAdClose" : "OnInterstitialAdClose", JsonText(close));
        return;
    }
    AdCard* card = nullptr;
    try {
        // Finished goes along as the card's callback, so the close message is sent from there and
        // not from this method.
        card = &AdCard::Open(rewarded, placement, &AdsStandin::Finished);
    } catch (const std::exception& error) {
        Log::Error("the simulated ad could not open: {}", error.what());
        Finished(rewarded, placement, "fail");
        return;
    }
    // The hold must be taken before the skip below can end the card: Finished gives up one hold,
    // and a release that came first would find none and leave the game frozen.
    Freeze(true);
    Send(rewarded ? "OnRewardAdShow" : "OnInterstitialAdShow", placement);
    Impression(rewarded ? "OnRewardAdImpression" : "OnInterstitialAdImpression",
               rewarded ? "rewarded_video" : "interstitial", placement,
               rewarded ? kRewardedValue : kInterstitialValue);
    // The player who skips does so once the card is up.
    if (State().mode == AdsMode::skip) card->ClickSkip();
}

void AdsStandin::Finished(bool rewarded, const std::string& placement, const std::string& status) {
    Freeze(false);
    Json close = Json::object();
    close["Placement"] = placement;
    close["Status"] = status;
    close["Mediation"] = kMediation;
    Send(rewarded ? "OnRewardAdClose" : "OnInterstitialAdClose", JsonText(close));
}

void AdsStandin::Impression(const std::string& message, const std::string& type, const std::string& placement,
                            float value) {
    sdk::AdImpressionData data;
    data.AdsType = type;
    data.Mediation = kMediation;
    // For a rewarded ad this gives "simulated-rewarded_video".
    data.AdUnit = "simulated-" + type;
    data.Value = value;
    data.Precision = "estimated";
    data.Placement = placement;
    data.CurrencyCode = "USD";
    Send(message, JsonText(data.ToJson()));
}

// FocusHold counts its holders, so each freeze needs one matching unfreeze.
void AdsStandin::Freeze(bool frozen) {
    if (frozen) {
        FocusHold::Take();
    } else {
        FocusHold::Release();
    }
}

void AdsStandin::ShowBanner() {
    StandinState& state = State();
    if (state.banner) return;
    // Beneath every dialog: a dialog opened while it shows takes the taps and covers it, so the
    // banner never lies over a button the player must tap.
    Node* root = SceneMgr::tfTopRoot.Get();
    // Without a root no impression is reported, and the reference stays empty, so a later call can
    // try again.
    if (root == nullptr) return;
    state.banner = &Instantiate(kBannerTemplate, *root);
    state.banner->SetAsFirstSibling();
    Impression("OnBannerImpression", "banner", "Banner", kBannerValue);
}

void AdsStandin::HideBanner() {
    if (Node* banner = State().banner.Get()) banner->Destroy();
    // Cleared at once, so that IsBannerShowing and the next ShowBanner do not depend on when the
    // node really goes.
    State().banner = nullptr;
}

bool AdsStandin::IsBannerShowing() {
    return static_cast<bool>(State().banner);
}

void AdsStandin::Reset() {
    // The network is outside the game: what it has outlives a restart.
    const AdsMode mode = State().mode;
    State() = StandinState{};
    State().mode = mode;
}

}  // namespace zindora::standins
