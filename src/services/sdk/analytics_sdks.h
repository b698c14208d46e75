#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

/// The bridges to the phone's analytics services. Each names its platform class and calls its
/// methods by name, with a parameter dictionary passed as a platform JSON object; nothing waits
/// for or checks an answer.
namespace zindora::sdk {

/// The product analytics service: events, their durations and user properties.
class ThinkingAnalyticsSDK {
public:
    static constexpr std::string_view kClass = "com.morlap.sdk.thinkingAnalytics.ThinkingAnalyticsSDK";

    /// The service's key and address are settings of the build; the device id identifies the player.
    static void Initialize(const std::string& appKey, const std::string& serverUrl,
                           const std::string& deviceId);
    static void Identify(const std::string& distinctId);
    static void SetAccoundId(const std::string& accoundId);
    static void EnableAutoTrack();
    static void SetSuperProperties(const Json& properties);
    static void TimeEvent(const std::string& eventName);
    static void Track(const std::string& eventName, const Json* properties = nullptr);
    static void UserSet(const Json& properties);
    static void UserSetOnce(const Json& properties);
    static void UserAdd(const Json& properties);
    static void UserAdd(const std::string& property, double value);
};

/// The attribution service. Its start finishing and its conversion data come back as messages to
/// the object "AppsflyerSDK".
class AppsflyerSDK {
public:
    static constexpr std::string_view kClass = "com.morlap.sdk.appsflyer.AppsflyerSDK";
    static constexpr std::string_view kReceiver = "AppsflyerSDK";

    /// The four answers of the conversion data, in this order.
    struct ConversionDelegate {
        std::function<void(const std::string&)> OnConversionDataSuccess;
        std::function<void(const std::string&)> OnConversionDataFail;
        std::function<void(const std::string&)> OnAppOpenAttribution;
        std::function<void(const std::string&)> OnAppOpenAttributionFailure;
    };

    static void Initialize(ConversionDelegate conversionDelegate, std::function<void()> initFinishAction,
                           const std::string& appKey, const std::string& deviceId);
    static void SetCustomerUserId(const std::string& id);
    static void SendEvent(const std::string& eventName, const Json& eventValues);
};

/// Firebase Analytics and its crash keys.
class FirebaseSDK {
public:
    static constexpr std::string_view kClass = "com.dasket.firebase.FirebaseSDK";

    static void Initialize();
    static void SetUserProperty(const std::string& name, const std::string& property);
    static void LogEvent(const std::string& eventName, const Json& eventValues);
    static void LogCrashCustomKey(const std::string& key, const std::string& stack);
    static void MonitorConsentString();
};

/// The app-events service.
class FacebookSDK {
public:
    static constexpr std::string_view kClass = "com.morlap.sdk.facebook.FacebookSDK";
    static constexpr std::string_view kReceiver = "FacebookSDK";

    static void Initialize();
    static void LogAppEvent(const std::string& eventName);
    static void LogAppEvent(const std::string& eventName, const Json& parameters);
    static void LogAppEvent(const std::string& eventName, double valueToSum, const Json& parameters);
};

}  // namespace zindora::sdk
