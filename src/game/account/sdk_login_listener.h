#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "game/account/platform_type.h"

namespace zindora::account {

/// Hears the platform's sign-in answer, one text of fields joined by "|": "login|succ|google|TOKEN",
/// "login|fail|facebook", or for Apple a fifth field with the display name. The login in progress
/// sets `onFinished`; without it the answer goes nowhere.
class SdkLoginListener : public Component {
public:
    static constexpr const char* kAppleNameKey = "Apple_user_displayName";

    /// Whether the sign-in succeeded, for which platform, and its token (empty on failure).
    Callback<bool, PlatformType, std::string> onFinished;

    /// A text of fewer than three fields is no answer and is dropped; a success without its token
    /// counts as a failure of that platform.
    void LoginCall(std::string_view param);
};

}  // namespace zindora::account
