/*
 * Brings the outside services up at boot, reports the start once they stand, and drops their state
 * when a game ends. SdkStart must come before LogStart, as the boot's start and end steps arrange;
 * both name the device by the same hashed id.
 */
#include "game/ads/sdk_start.h"

#include <utility>

#include "engine/core/secrets.h"
#include "game/account/device_id.h"
#include "game/account/new_login_cfg.h"
#include "game/ads/ad_manager.h"
#include "game/ads/advertising_mgr.h"
#include "game/ads/global_ads.h"
#include "services/analytics/log_event.h"
#include "services/analytics/start_up_analytics.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/native_invoke.h"

namespace zindora::ads {
namespace {

#if defined(_WIN32)
constexpr const char* kOperatingSystem = "Windows";
#elif defined(__APPLE__)
constexpr const char* kOperatingSystem = "macOS";
#else
constexpr const char* kOperatingSystem = "Linux";
#endif

}  // namespace

std::string AnalyticsDeviceId() {
    // The prefix makes this differ from a plain hash of the same id. Of the 64 hex digits the
    // first 32 are kept, which is 128 bits.
    return Sha256Hex("analytics|" + account::DeviceId::Get()).substr(0, 32);
}

void SdkStart(bool isClearAccount) {
    const std::string deviceId = AnalyticsDeviceId();
    // The services' keys are settings of a phone build; the desktop has none.
    sdk::AppsflyerSDK::Initialize(
        {}, [] { AppsFlyerAdRevenueSDK::Init(); }, {}, deviceId);
    // The boot runs again after an account deletion, so a manager that is already initialised is
    // left as it is.
    if (!AdManager::I().IsInitialized()) AdManager::I().Initialize();
    sdk::FacebookSDK::Initialize();
    sdk::FirebaseSDK::Initialize();
    if (!isClearAccount) LogEvent::Init({}, {}, deviceId);
}

void LogStart() {
    StartUpFacts facts;
    facts.appVersion = account::NewLoginCfg::AppVersion();
    facts.deviceId = AnalyticsDeviceId();
    facts.operatingSystem = kOperatingSystem;
    facts.deviceModel = "Desktop";
    LogEventLogin::Init(facts);
    LogEvent::AF_FirstLogin();
}

void ResetAdsAndAnalytics() {
    // Asking first keeps the reset from calling on a manager that does not exist.
    if (AdManager::Exists()) AdManager::I().Destroy();
    if (AdvertisingMgr::Exists()) AdvertisingMgr::I().Destroy();
    AppsFlyerAdRevenueSDK::Reset();
    Global::ResetAdGate();
    LogEvent::Reset();
    sdk::AdvertisingProxy::Reset();
    sdk::NativeInvoke::Reset();
}

}  // namespace zindora::ads
