/*
 * Turns questions about consent, country and uptime into platform calls by class and method name.
 * The consent answer arrives later as a message to a NativeReceiver, the others before the call
 * returns.
 */
#include "services/sdk/device_bridges.h"

#include <cmath>
#include <string>
#include <utility>

#include "services/sdk/native_invoke.h"

namespace zindora::sdk {

void MorlapUtils::CheckUmp(std::function<void(bool)> onResult) {
    // The handler is in place before the form is asked for, so the answer finds it; a second check
    // replaces the callback of the first.
    NativeReceiver::Ensure(kReceiver).On("OnUmpResult",
                                         [onResult = std::move(onResult)](const std::string& text) {
                                             if (onResult) onResult(text == "yes");
                                         });
    NativeInvoke::CallStatic(kClass, "gatherConsent", {std::string(kReceiver), std::string("OnUmpResult")});
}

void MorlapUtils::ResetUmp() {
    NativeInvoke::CallStatic(kClass, "reset");
}

void MorlapUtils::CheckAtt(const std::function<void(const std::string&)>& onResult) {
    if (onResult) onResult("true");
}

std::string PlayerActivity::GetCountryZipCode() {
    return NativeInvoke::AsText(NativeInvoke::CallInstance(kClass, "getCountryZipCode"));
}

std::int64_t SuperTimer::GetDeviceRunTime() {
    // 1999 ms gives 1; a missing result, or one that is no whole number, counts as 0 ms.
    const std::int64_t milliseconds =
        NativeInvoke::AsInt64(NativeInvoke::CallStatic(kClass, "GetElapsedRealtime"));
    return static_cast<std::int64_t>(std::floor(static_cast<float>(milliseconds) * 0.001f));
}

}  // namespace zindora::sdk
