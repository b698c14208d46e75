#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zindora::sdk {

/// The bridge to the phone's user-consent form. The form's answer comes back as the message
/// "OnUmpResult" to the persistent object "MorlapUtils": true exactly when it is "yes".
class MorlapUtils {
public:
    static constexpr std::string_view kClass = "com.dasket.ump.GoogleMobileAdsConsentWrapper";
    static constexpr std::string_view kReceiver = "MorlapUtils";

    static void CheckUmp(std::function<void(bool)> onResult);
    static void ResetUmp();
    /// This platform has no tracking prompt: the answer is "true" at once.
    static void CheckAtt(const std::function<void(const std::string&)>& onResult);
};

/// The game's own activity on the phone, for what the engine does not tell: the country of the
/// network or the SIM card.
class PlayerActivity {
public:
    static constexpr std::string_view kClass = "com.wolmo.zindora3d.mEnginePlayerActivity";

    /// Two letters, or the empty text when the device knows no country.
    [[nodiscard]] static std::string GetCountryZipCode();
};

/// The device's uptime, sleep included, from the platform.
class SuperTimer {
public:
    static constexpr std::string_view kClass = "com.gindle.andriodtime.TimeActivity";

    /// Whole seconds: the platform's milliseconds times 0.001 in single precision, rounded down.
    [[nodiscard]] static std::int64_t GetDeviceRunTime();
};

}  // namespace zindora::sdk
