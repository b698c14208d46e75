#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_sink.h"
#include "services/sdk/native_invoke.h"

namespace zindora::standins {

/// The desktop's side of the phone's services. The ads service is the simulated network of
/// `AdsStandin`, the payment service the simulated billing of `BillingStandin`; the analytics services write
/// each call as a JSON line to the data folder's `AnalyticsSink`, with the services' keys and the device id
/// masked. Nothing leaves the machine; the other services take their calls and do nothing.
class DesktopPlatform : public sdk::INativePlatform {
public:
    explicit DesktopPlatform(const std::filesystem::path& dataDir);

    sdk::NativeResult Invoke(std::string_view className, bool onInstance, std::string_view method,
                             const std::vector<sdk::NativeArg>& args) override;

    [[nodiscard]] AnalyticsSink& Sink() { return _sink; }

    /// The platform the app installed, when it is this desktop's.
    [[nodiscard]] static DesktopPlatform* Installed();

private:
    sdk::NativeResult Ads(std::string_view method, const std::vector<sdk::NativeArg>& args);
    void Analytics(std::string_view service, std::string_view method,
                   const std::vector<sdk::NativeArg>& args);

    AnalyticsSink _sink;
};

}  // namespace zindora::standins
