/*
 * Routes the game's native calls by class name to the desktop's simulated services. Ad and payment
 * calls go on to AdsStandin and BillingStandin, two small device calls are answered on the spot,
 * and analytics calls become JSON entries in the sink. A call that nothing here recognises gets an
 * empty result. Answers that the game awaits as messages go out through NativeInvoke::Send and not
 * as return values.
 */
#include "standins/native/desktop_platform.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/date_text.h"
#include "engine/core/date_time.h"
#include "game/store/iap_manager.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/device_bridges.h"
#include "standins/ads/ads_standin.h"
#include "standins/billing/billing_standin.h"

namespace zindora::standins {
namespace {

// A missing argument or one of another type gives empty text, so callers need not check the
// argument count.
std::string TextArg(const std::vector<sdk::NativeArg>& args, std::size_t index) {
    if (index >= args.size()) return {};
    const auto* text = std::get_if<std::string>(&args[index]);
    return text != nullptr ? *text : std::string();
}

/// A platform JSON object as the value it stands for; the null object is null.
Json ObjectArg(const std::vector<sdk::NativeArg>& args, std::size_t index) {
    // An absent argument, one that is not an object and text that does not parse all end as null,
    // which an entry can still hold as its params.
    if (index >= args.size()) return nullptr;
    const auto* object = std::get_if<sdk::NativeObject>(&args[index]);
    if (object == nullptr || !object->json) return nullptr;
    return TryParseJson(*object->json).value_or(Json());
}

/// Which service a platform class is, in the file's words.
std::string_view ServiceOf(std::string_view className) {
    if (className == sdk::ThinkingAnalyticsSDK::kClass) return "product";
    if (className == sdk::AppsflyerSDK::kClass) return "attribution";
    if (className == sdk::FirebaseSDK::kClass) return "firebase";
    if (className == sdk::FacebookSDK::kClass) return "appevents";
    // The empty name tells Invoke that the class is no analytics service, and nothing is written
    // for it.
    return {};
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataDir) : _sink(dataDir) {
    // Done at construction, before this platform can receive a call, so that purchases left
    // unconfirmed are loaded when the game's set-up asks for them.
    BillingStandin::KeepIn(dataDir / "billing.json");
}

DesktopPlatform* DesktopPlatform::Installed() {
    // The cast gives null when another kind of platform is installed, or none.
    return dynamic_cast<DesktopPlatform*>(sdk::NativeInvoke::Platform());
}

sdk::NativeResult DesktopPlatform::Invoke(std::string_view className, [[maybe_unused]] bool onInstance,
                                          std::string_view method, const std::vector<sdk::NativeArg>& args) {
    if (className == sdk::AdvertisingProxy::kClass) return Ads(method, args);
    if (className == store::IAPManager::kClass) return BillingStandin::Invoke(method, args);
    // No consent form on a desktop: consent is given; the uptime is the device's.
    if (className == sdk::MorlapUtils::kClass && method == "gatherConsent") {
        // The caller names the receiver and the message in its first two arguments, and the answer
        // goes to them.
        sdk::NativeInvoke::Send(TextArg(args, 0), TextArg(args, 1), "yes");
        return {};
    }
    // The uptime is given in whole thousandths, rounded down: 12.3456 becomes 12345.
    if (className == sdk::SuperTimer::kClass && method == "GetElapsedRealtime")
        return static_cast<std::int64_t>(std::floor(Clock::Get().Device().uptime * 1000.0));
    if (const std::string_view service = ServiceOf(className); !service.empty())
        Analytics(service, method, args);
    return {};
}

sdk::NativeResult DesktopPlatform::Ads(std::string_view method, const std::vector<sdk::NativeArg>& args) {
    if (method == "initialize") {
        AdsStandin::Initialize();
    } else if (method == "isReadyRewardAd" || method == "isReadyInterstitial") {
        // Both kinds share one answer, because the simulated stock is a single mode.
        return AdsStandin::IsReady();
    } else if (method == "showRewardAds" || method == "showInterstitialAds") {
        // The method's name alone tells the two kinds apart; the placement comes as the first
        // argument of either.
        AdsStandin::Show(method == "showRewardAds", TextArg(args, 0));
    } else if (method == "showBanner") {
        AdsStandin::ShowBanner();
    } else if (method == "hideBanner") {
        AdsStandin::HideBanner();
    }
    return {};
}

void DesktopPlatform::Analytics(std::string_view service, std::string_view method,
                                const std::vector<sdk::NativeArg>& args) {
    Json entry = Json::object();
    entry["at"] = FormatDateTime(DateTime::Now(), "s");
    entry["to"] = std::string(service);
    entry["call"] = std::string(method);
    if (method == "initialize") {
        // The services' keys and addresses are settings; none of them is written down.
        for (const auto& arg : args) {
            // The entry for this call holds none of these arguments; they are marked so that the
            // sink already knows them when later entries are written.
            if (const auto* text = std::get_if<std::string>(&arg)) _sink.MarkSecret(*text);
        }
        // The attribution service alone reports the end of its start, and does so from within this
        // call.
        if (service == "attribution")
            sdk::NativeInvoke::Send(std::string(sdk::AppsflyerSDK::kReceiver), "OnStartWithCompletion", "");
    } else if (method == "identify" || method == "setCustomerUserId" || method == "setAccoundId") {
        const std::string id = TextArg(args, 0);
        // Must come before the write at the end, because the entry itself carries the id.
        _sink.MarkSecret(id);
        entry["id"] = id;
    } else if (method == "track" || method == "sendEvent" || method == "logEvent") {
        entry["event"] = TextArg(args, 0);
        entry["params"] = ObjectArg(args, 1);
    } else if (method == "logAppEvent") {
        entry["event"] = TextArg(args, 0);
        // The call has two forms: event and params, or event, sum and params. The argument count
        // decides where the params stand, and a sum that is not a double is left out.
        if (args.size() == 2) entry["params"] = ObjectArg(args, 1);
        if (args.size() == 3) {
            if (const auto* sum = std::get_if<double>(&args[1])) entry["valueToSum"] = *sum;
            entry["params"] = ObjectArg(args, 2);
        }
    } else if (method == "timeEvent") {
        entry["event"] = TextArg(args, 0);
    } else if (method == "userSet" || method == "userSetOnce" || method == "userAdd" ||
               method == "setSuperProperties") {
        entry["params"] = ObjectArg(args, 0);
    } else if (method == "setUserProperty") {
        entry["name"] = TextArg(args, 0);
        entry["value"] = TextArg(args, 1);
    } else if (method == "enableAutoTrack" || method == "monitorConsentString") {
        // Nothing to say beyond the call.
    } else {
        // An unrecognised method leaves no entry at all, not even its name.
        return;
    }
    _sink.Write(std::move(entry));
}

}  // namespace zindora::standins
