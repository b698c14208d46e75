#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "framework/singletons/singleton.h"
#include "game/account/http_mgr.h"
#include "game/account/platform_type.h"
#include "game/account/server_info.h"

namespace zindora::player {
class Account;
}

namespace zindora::account {

/// Ties a login to the player's tables. At boot it loads the local save and logs the saved account
/// in again; after a token reply it logs the data server in with the new token, downloads the
/// player's tables and hands them to the reconciliation ("LoginFinishReadData"), which accepts the
/// login through `RefreshAccount`. It also signs out and tells the player when a login failed.
///
/// A platform account is logged in to the data server only for its download until the login is
/// accepted, so that nothing is queued for it, let alone posted, before the player has said which
/// save to keep. Its sign-in platform is kept in memory meanwhile and reaches the disk with the
/// token. Main thread only.
class DataCenterLoginMgr : public Object, public Singleton<DataCenterLoginMgr> {
public:
    /// The token and user of the login being signed in.
    std::optional<ServerInfo::Data> pAuth;
    /// The boot's data set-up is done; once per process.
    bool bInitEnd = false;
    /// After every sign-in whose download succeeded; the boot sets it.
    Callback<> onLoginAndGetDataSuccess;
    /// The sign-in's download in flight.
    std::optional<TaggedRequest> signReq;
    /// The game's own service started afresh from a damaged database and knows no saved token: the
    /// boot then logs in anew and the local save fills the service again. Outlives the boot's fresh
    /// instance; the next `Init` reads and clears it.
    static inline bool bServiceForgotAccounts = false;

    /// Loads the local save and logs a saved account in; a logged-in player without progress takes
    /// the server's copy first. Ends with `bInitEnd` and the upload queues draining.
    void Init();
    /// The login's result: code 1 means a token reply was read.
    void LoginFinish(PlatformType platform, int code, const std::optional<ServerInfo>& info);
    /// Signs the data server in with `pAuth`; `platform` is the lower-case provider name.
    void SignIn(const std::string& platform);
    void AbortSignIn();
    /// Tells the player, or a guest's screens, that the login failed.
    void LoginFail_(bool isJudge = false);
    /// The reconciliation accepts the login: the account takes the token, user and device id, and
    /// a platform account is logged in to the data server for good.
    void RefreshAccount();
    /// With `clear` the local save is wiped too; what is kept for good on the device reads back.
    void SignOut(bool clear);

    /// 0 Facebook, 1 Google, 2 Apple, -1 a guest or nobody; the live account when none is given.
    [[nodiscard]] static int GetPlatformID(const player::Account* account = nullptr);
    /// Tells every screen that the player's data changed.
    static void UpdateDataAll();

private:
    void InitDataArrived(const std::optional<JsonDoc>& tables);
    void SignInDataArrived(const std::optional<JsonDoc>& tables);
    void InitEnd();
    static void ShowLoginFailed();

    std::string _signInPlatform;
    /// The sign-in platform on the disk while a new one is tried in memory.
    std::optional<std::string> _storedPlatform;
};

}  // namespace zindora::account
