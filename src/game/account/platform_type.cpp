/*
 * Builds the provider text by lower-casing the enumerator's own name, so renaming an enumerator
 * changes what the token endpoint receives.
 */
#include "game/account/platform_type.h"

#include <algorithm>
#include <cctype>

namespace zindora::account {

std::string ProviderName(PlatformType platform) {
    std::string name = EnumName(platform);
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return name;
}

}  // namespace zindora::account
