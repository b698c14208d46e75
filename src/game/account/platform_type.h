#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace zindora::account {

/// The kind of a login: a platform account, the device's guest, none running, or a guest request
/// that was called off. The lower-case name is what the token endpoint reads as `provider` and what
/// the account keeps as its sign-in platform.
ZINDORA_ENUM(PlatformType, Facebook = 0, Google = 1, Apple = 2, Guest = 3, None = 4, Abort = 5);

/// What "Guest_Login" tells the screens that wait for a login.
ZINDORA_ENUM(GuestLoginState, Start = 0, Fail = 1, Success = 2);

/// "facebook", "google", "apple", "guest"; the others have no provider and give their lower-case
/// names too.
[[nodiscard]] std::string ProviderName(PlatformType platform);

}  // namespace zindora::account
