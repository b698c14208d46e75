#pragma once

#include <functional>
#include <string>

namespace zindora::NativePlatform {

/// What the game asks of the platform outside the engine: the device's country, for the player's
/// region in user groups and analytics.
class Helper {
public:
    /// The app hands in the platform's answer; without one the country is unknown.
    static void Init(std::function<std::string()> countryCode);
    /// The device's country code, or the empty text when the device reports none.
    [[nodiscard]] static std::string GetCountryCode();
};

}  // namespace zindora::NativePlatform
