#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/net/http_result.h"
#include "engine/scene/component.h"
#include "game/account/http_mgr.h"
#include "game/account/platform_type.h"
#include "game/account/server_info.h"

namespace zindora::account {

class SdkLogin;
class SdkLoginListener;

/// Gets the player a token of the game service, one login at a time: as the device's guest, or
/// through the platform's sign-in and then the token endpoint. It lives on the run's "LoginManager"
/// object with its HTTP client and the platform bridge. The result goes to the caller's callback,
/// in practice `DataCenterLoginMgr::LoginFinish`, with code 1 when a reply record was read.
class OwnServerLogin : public Component {
public:
    using LoginCallback = Callback<PlatformType, int, const std::optional<ServerInfo>&>;

    /// How long the platform's sign-in may take before its overlay gives up, and how soon the overlay
    /// shows its spinner.
    static constexpr float kSignInSeconds = 45.0f;
    static constexpr float kSpinnerDelay = 1.0f;

    /// The run's login, made with its object on first use.
    [[nodiscard]] static OwnServerLogin& Instance();
    [[nodiscard]] static bool Exists() { return static_cast<bool>(_instance); }

    /// Starts a login; one that is running already makes this call do nothing, and its callback is
    /// never called. Apple's sign-in has no flow on this platform, so an Apple login waits out its
    /// overlay.
    void Login(PlatformType type, LoginCallback loginCallback);
    /// Calls off the sign-in download and a guest token request in flight; both end in silence.
    void AbortGuestSignIn();

    [[nodiscard]] PlatformType Type() const { return _type; }
    [[nodiscard]] SdkLoginListener& Listener() const { return *_sdkLoginListener; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void LoginGuest();
    void SendTokenRequest(const std::string& externalToken, PlatformType platform);
    void SignInFinished(bool isSuccess, PlatformType platform, std::string token);
    void SignInTimedOut();
    void OnLoginRequestFinished(const HttpResult* response);

    static inline Ref<OwnServerLogin> _instance;

    HttpMgr* _httpMgr = nullptr;
    SdkLogin* _sdkLogin = nullptr;
    SdkLoginListener* _sdkLoginListener = nullptr;
    LoginCallback _onLoginCallback;
    PlatformType _type = PlatformType::None;
    std::optional<TaggedRequest> _signReqGuest;
};

}  // namespace zindora::account
