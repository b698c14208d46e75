#include "services/sdk/analytics_sdks.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "services/sdk/native_invoke.h"

namespace zindora::sdk {
namespace {

NativeObject Object(const Json* dictionary) {
    return NativeInvoke::ConvertDictionaryToJsonObject(dictionary);
}

void Keep(NativeReceiver& receiver, const std::string& message,
          std::function<void(const std::string&)> handler) {
    receiver.On(message, [handler = std::move(handler)](const std::string& text) {
        if (handler) handler(text);
    });
}

}  // namespace

void ThinkingAnalyticsSDK::Initialize(const std::string& appKey, const std::string& serverUrl,
                                      const std::string& deviceId) {
    NativeInvoke::CallInstance(kClass, "initialize", {appKey, serverUrl});
    Identify(deviceId);
    EnableAutoTrack();
}

void ThinkingAnalyticsSDK::Identify(const std::string& distinctId) {
    NativeInvoke::CallInstance(kClass, "identify", {distinctId});
}

void ThinkingAnalyticsSDK::SetAccoundId(const std::string& accoundId) {
    NativeInvoke::CallInstance(kClass, "setAccoundId", {accoundId});
}

void ThinkingAnalyticsSDK::EnableAutoTrack() {
    NativeInvoke::CallInstance(kClass, "enableAutoTrack");
}

void ThinkingAnalyticsSDK::SetSuperProperties(const Json& properties) {
    NativeInvoke::CallInstance(kClass, "setSuperProperties", {Object(&properties)});
}

void ThinkingAnalyticsSDK::TimeEvent(const std::string& eventName) {
    NativeInvoke::CallInstance(kClass, "timeEvent", {eventName});
}

void ThinkingAnalyticsSDK::Track(const std::string& eventName, const Json* properties) {
    NativeInvoke::CallInstance(kClass, "track", {eventName, Object(properties)});
}

void ThinkingAnalyticsSDK::UserSet(const Json& properties) {
    NativeInvoke::CallInstance(kClass, "userSet", {Object(&properties)});
}

void ThinkingAnalyticsSDK::UserSetOnce(const Json& properties) {
    NativeInvoke::CallInstance(kClass, "userSetOnce", {Object(&properties)});
}

void ThinkingAnalyticsSDK::UserAdd(const Json& properties) {
    NativeInvoke::CallInstance(kClass, "userAdd", {Object(&properties)});
}

void ThinkingAnalyticsSDK::UserAdd(const std::string& property, double value) {
    Json properties = Json::object();
    properties[property] = value;
    UserAdd(properties);
}

void AppsflyerSDK::Initialize(ConversionDelegate conversionDelegate, std::function<void()> initFinishAction,
                              const std::string& appKey, const std::string& deviceId) {
    NativeReceiver& receiver = NativeReceiver::Ensure(kReceiver);
    Keep(receiver, "OnConversionDataSuccess", std::move(conversionDelegate.OnConversionDataSuccess));
    Keep(receiver, "OnConversionDataFail", std::move(conversionDelegate.OnConversionDataFail));
    Keep(receiver, "OnAppOpenAttribution", std::move(conversionDelegate.OnAppOpenAttribution));
    Keep(receiver, "OnAppOpenAttributionFailure", std::move(conversionDelegate.OnAppOpenAttributionFailure));
    receiver.On("OnStartWithCompletion", [action = std::move(initFinishAction)](const std::string&) {
        if (action) action();
    });
    SetCustomerUserId(deviceId);
    NativeInvoke::CallInstance(kClass, "initialize", {appKey});
}

void AppsflyerSDK::SetCustomerUserId(const std::string& id) {
    NativeInvoke::CallInstance(kClass, "setCustomerUserId", {id});
}

void AppsflyerSDK::SendEvent(const std::string& eventName, const Json& eventValues) {
    NativeInvoke::CallInstance(kClass, "sendEvent", {eventName, Object(&eventValues)});
}

void FirebaseSDK::Initialize() {
    NativeInvoke::CallInstance(kClass, "initialize");
}

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& property) {
    NativeInvoke::CallInstance(kClass, "setUserProperty", {name, property});
}

void FirebaseSDK::LogEvent(const std::string& eventName, const Json& eventValues) {
    NativeInvoke::CallInstance(kClass, "logEvent", {eventName, Object(&eventValues)});
}

void FirebaseSDK::LogCrashCustomKey(const std::string& key, const std::string& stack) {
    NativeInvoke::CallInstance(kClass, "logCrash", {key, stack});
}

void FirebaseSDK::MonitorConsentString() {
    NativeInvoke::CallInstance(kClass, "monitorConsentString");
}

void FacebookSDK::Initialize() {
    NativeReceiver::Ensure(kReceiver);
    NativeInvoke::CallInstance(kClass, "initialize");
}

void FacebookSDK::LogAppEvent(const std::string& eventName) {
    NativeInvoke::CallInstance(kClass, "logAppEvent", {eventName});
}

void FacebookSDK::LogAppEvent(const std::string& eventName, const Json& parameters) {
    NativeInvoke::CallInstance(kClass, "logAppEvent", {eventName, Object(&parameters)});
}

void FacebookSDK::LogAppEvent(const std::string& eventName, double valueToSum, const Json& parameters) {
    NativeInvoke::CallInstance(kClass, "logAppEvent", {eventName, valueToSum, Object(&parameters)});
}

}  // namespace zindora::sdk
