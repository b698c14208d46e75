/*
 * Turns the platform's answer text into one onFinished call with success, platform and token. An
 * Apple display name is stored on the way, for OwnServerLogin to read when the token reply
 * arrives.
 */
#include "game/account/sdk_login_listener.h"

#include <vector>

#include "engine/core/strings.h"
#include "framework/logging/logs.h"
#include "framework/resources/storage_mgr.h"

namespace zindora::account {
namespace {

constexpr std::size_t kStateField = 1;
constexpr std::size_t kPlatformField = 2;
constexpr std::size_t kTokenField = 3;
constexpr std::size_t kNameField = 4;

PlatformType PlatformOf(std::string_view name) {
    if (name == "facebook") return PlatformType::Facebook;
    if (name == "google") return PlatformType::Google;
    // Apple is the fallback for every name other than the two above, not just for "apple".
    return PlatformType::Apple;
}

}  // namespace

void SdkLoginListener::LoginCall(std::string_view param) {
    const std::vector<std::string_view> fields = Split(param, '|');
    // Makes the state and platform fields readable below: "login|fail" splits into two fields and
    // is dropped.
    if (fields.size() <= kPlatformField) {
        Logs::Net().Warning("Authentication SDK Login: an answer without its platform is dropped");
        return;
    }
    const PlatformType platform = PlatformOf(fields[kPlatformField]);
    const bool success =
        fields[kStateField] == "succ" && fields.size() > kTokenField && !fields[kTokenField].empty();
    // Stored only when a name came along, so an answer without one leaves an earlier name in
    // place.
    if (success && platform == PlatformType::Apple && fields.size() > kNameField &&
        !fields[kNameField].empty())
        StorageMgr::SetString(kAppleNameKey, fields[kNameField]);
    if (!onFinished) return;
    // The fields are views into `param`, so the token is copied into a string of its own.
    onFinished(success, platform, success ? std::string(fields[kTokenField]) : std::string());
}

}  // namespace zindora::account
