/*
 * Holds one process-wide hook that answers with the country code, filled through Init and asked
 * anew on each GetCountryCode call, with no caching here.
 */
#include "framework/device/native_platform.h"

#include "engine/core/hook.h"

namespace zindora::NativePlatform {
namespace {

Hook<std::string()>& CountryCode() {
    static Hook<std::string()> countryCode{"NativePlatform::Helper::countryCode"};
    return countryCode;
}

}  // namespace

void Helper::Init(std::function<std::string()> countryCode) {
    // The first source stays: once the hook is filled, later calls change nothing.
    if (!CountryCode()) CountryCode() = std::move(countryCode);
}

std::string Helper::GetCountryCode() {
    return CountryCode() ? CountryCode()() : std::string();
}

}  // namespace zindora::NativePlatform
