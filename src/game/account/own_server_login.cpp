/*
 * Runs one login at a time and reports it to a single stored callback. A guest goes straight to
 * the token request with the device id, while a platform login first waits for SdkLoginListener's
 * answer and sends the token it brings. Both meet in OnLoginRequestFinished, which reads the
 * reply. _type marks the login in progress and must return to None before the next can start.
 */
#include "game/account/own_server_login.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/singletons/g_utils.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/device_id.h"
#include "game/account/new_login_cfg.h"
#include "game/account/sdk_login.h"
#include "game/account/sdk_login_listener.h"

namespace zindora::account {
namespace {

constexpr const char* kObjectName = "LoginManager";

}  // namespace

OwnServerLogin& OwnServerLogin::Instance() {
    // Created sets _instance, so the object is looked up or made only while no login component is
    // registered.
    if (OwnServerLogin* made = _instance.Get()) return *made;
    return GUtils::GetDontDestroyObject(kObjectName).GetOrAddComponent<OwnServerLogin>();
}

void OwnServerLogin::Created() {
    _instance = Ref<OwnServerLogin>(this);
    // The three helpers sit on the same node as this component, which is why plain pointers to
    // them are kept.
    _httpMgr = &GetNode().GetOrAddComponent<HttpMgr>();
    _sdkLogin = &GetNode().GetOrAddComponent<SdkLogin>();
    _sdkLoginListener = &GetNode().GetOrAddComponent<SdkLoginListener>();
    _signReqGuest.reset();
    _type = PlatformType::None;
}

void OwnServerLogin::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void OwnServerLogin::Login(PlatformType type, LoginCallback loginCallback) {
    // Tested before the callback is stored, so a refused call cannot replace the callback of the
    // login that is running.
    if (_type != PlatformType::None) return;
    _onLoginCallback = std::move(loginCallback);
    if (type == PlatformType::Guest) {
        _type = PlatformType::Guest;
        LoginGuest();
        return;
    }
    AbortGuestSignIn();
    SceneMgr::OpenWaiting(kSignInSeconds, kSpinnerDelay, {this, &OwnServerLogin::SignInTimedOut});
    _type = type;
    _sdkLoginListener->onFinished = {this, &OwnServerLogin::SignInFinished};
    if (type == PlatformType::Google) {
        _sdkLogin->GoogleLogin();
    } else if (type == PlatformType::Facebook) {
        _sdkLogin->FacebookLogin();
    }
}

void OwnServerLogin::AbortGuestSignIn() {
    DataCenterLoginMgr::I().AbortSignIn();
    if (!_signReqGuest) return;
    _httpMgr->Abort(_signReqGuest->id);
    // OnLoginRequestFinished reads this tag to report PlatformType::Abort, so the caller can tell
    // a cancelled request from a failed one.
    _signReqGuest->tag = TaggedRequest::kAbortTag;
}

void OwnServerLogin::LoginGuest() {
    DispatcherMgr::Emit("Guest_Login", GuestLoginState::Start);
    SendTokenRequest(DeviceId::Get(), PlatformType::Guest);
}

void OwnServerLogin::SendTokenRequest(const std::string& externalToken, PlatformType platform) {
    // The external token is the device id for a guest and the platform's own token otherwise;
    // `provider` tells the endpoint which kind it is getting.
    const HttpMgr::Form form = {{"grant_type", "external"},
                                {"scope", "all.full_access"},
                                {"client_id", NewLoginCfg::OwnClientId()},
                                {"client_secret", NewLoginCfg::OwnClientSecrets()},
                                {"external_token", externalToken},
                                {"provider", ProviderName(platform)}};
    const HttpRequestId id = _httpMgr->Post(NewLoginCfg::OwnServerUrl(),
                                            {{"Content-Type", "application/x-www-form-urlencoded"},
                                             {"client-version", NewLoginCfg::AppVersion()},
                                             {"Cache-Control", "no-cache"}},
                                            form, {this, &OwnServerLogin::OnLoginRequestFinished});
    // Only a guest request is remembered, so only that one can be called off or reported as
    // aborted.
    if (platform == PlatformType::Guest) _signReqGuest = TaggedRequest{.id = id, .tag = {}};
}

// The platform's overlay gave up: a late answer is no longer heard, and the next login may start.
void OwnServerLogin::SignInTimedOut() {
    _sdkLoginListener->onFinished = nullptr;
    _type = PlatformType::None;
}

void OwnServerLogin::SignInFinished(bool isSuccess, PlatformType platform, std::string token) {
    // An answer for a platform other than the one in progress is ignored: a Facebook answer during
    // a Google login changes nothing, and neither does one that comes while _type is None.
    if (platform != _type) return;
    if (isSuccess) {
        // Opened without a timeout handler: from here the login ends with the token request's
        // result, not with SignInTimedOut.
        SceneMgr::OpenWaiting(-1.0f, 0.0f);
        SendTokenRequest(token, platform);
        return;
    }
    SceneMgr::CloseWaiting();
    _onLoginCallback(_type, 0, std::nullopt);
    _type = PlatformType::None;
}

void OwnServerLogin::OnLoginRequestFinished(const HttpResult* response) {
    // Must be read before the reset on the next line, which discards the tag.
    const bool isAbort = _signReqGuest && _signReqGuest->IsAborted();
    _signReqGuest.reset();
    // The type is copied and released before any callback runs, so a callback may start the next
    // login at once and still learn which one ended.
    const PlatformType type = _type;
    _type = PlatformType::None;
    // A null response means that the request brought no reply, whether it failed or was called
    // off.
    if (response == nullptr) {
        SceneMgr::CloseWaiting();
        _onLoginCallback(isAbort ? PlatformType::Abort : type, 0, std::nullopt);
        return;
    }
    std::optional<ServerInfo> info = ServerInfo::Read(response->body);
    if (!info) {
        Log::Warning("The login reply is no JSON object; the login fails");
        _onLoginCallback(type, 0, std::nullopt);
        return;
    }
    // The name for an Apple account comes from local storage, where SdkLoginListener put it, and
    // replaces the one in the reply. A reply without a user has nowhere to hold it.
    if (type == PlatformType::Apple && info->data && info->data->user)
        info->data->user->DisplayName = StorageMgr::GetString(SdkLoginListener::kAppleNameKey);
    // Code 1 says only that the body was a JSON object. A body of "{}" arrives here with no
    // `data`, so the callback has to check for a token itself.
    _onLoginCallback(type, 1, info);
}

}  // namespace zindora::account
