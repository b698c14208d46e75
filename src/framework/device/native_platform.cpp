#include "framework/device/native_platform.h"

namespace zindora::NativePlatform {
namespace {

std::function<std::string()>& CountryCode() {
    static std::function<std::string()> countryCode;
    return countryCode;
}

}  // namespace

void Helper::Init(std::function<std::string()> countryCode) {
    if (!CountryCode()) CountryCode() = std::move(countryCode);
}

std::string Helper::GetCountryCode() {
    return CountryCode() ? CountryCode()() : std::string();
}

}  // namespace zindora::NativePlatform
