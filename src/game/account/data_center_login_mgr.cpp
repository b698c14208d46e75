/*
 * Carries a login from the platform's reply to the loaded tables, and takes it back on failure or
 * sign-out. `Init` restores the local data and a saved login, and ends in `InitEnd` with or
 * without a request. `LoginFinish` keeps the reply in `pAuth`, `SignIn` requests the tables with
 * it, and `SignInDataArrived` announces them or signs out. `RefreshAccount` then makes the login
 * the saved one, and needs `pAuth` still set. Until then `_storedPlatform` remembers the platform
 * from before the attempt.
 */
#include "game/account/data_center_login_mgr.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/core/log.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "game/account/device_id.h"
#include "services/analytics/log_event.h"

namespace zindora::account {
namespace {

constexpr const char* kGuestProvider = "guest";

DataManager& Data() {
    return DataManager::I();
}

}  // namespace

void DataCenterLoginMgr::Init() {
    signReq.reset();
    Data().LoadLocalData();
    // This must follow `LoadLocalData`, which brings the saved token, and precede the check below,
    // which would log in with it. The exchange clears the flag, so the token is dropped once.
    if (std::exchange(bServiceForgotAccounts, false) && !DB::Account->Token.Get().empty()) {
        Log::Info("The local service no longer knows the saved login; the game logs in again");
        DB::Account->Token = std::string();
    }
    if (!DB::Account->Token.Get().empty())
        Data().Logined(DB::Account->Token.Get(), DB::Account->Userid.Get());
    // The tables are fetched here only for a login whose local level is 0; `InitEnd` then waits
    // for the reply.
    if (DB::User->Maxlv.Get() == 0 && Data().bLogined()) {
        Data().HttpGet({this, &DataCenterLoginMgr::InitDataArrived});
        return;
    }
    InitEnd();
}

void DataCenterLoginMgr::InitDataArrived(const std::optional<JsonDoc>& tables) {
    // A failed or empty reply leaves the local data as it is, and the start still comes to its
    // end.
    if (tables && tables->Root().is_object() && !tables->Root().empty())
        Data().LoadRemoteData(tables->Root());
    InitEnd();
}

void DataCenterLoginMgr::InitEnd() {
    bInitEnd = true;
    Data().DequeueEnabled();
}

void DataCenterLoginMgr::LoginFinish(PlatformType platform, int code, const std::optional<ServerInfo>& info) {
    if (code == 1 && info) {
        pAuth = info->data;
        SignIn(ProviderName(platform));
        return;
    }
    pAuth.reset();
    SceneMgr::CloseWaiting();
    // These two close the waiting display without a message; a failed guest login is told by an
    // event, and the rest by a box.
    if (platform == PlatformType::None || platform == PlatformType::Abort) return;
    if (platform == PlatformType::Guest) {
        DispatcherMgr::Emit("Guest_Login", GuestLoginState::Fail);
        return;
    }
    ShowLoginFailed();
}

void DataCenterLoginMgr::SignIn(const std::string& platform) {
    // Only the first attempt stores the platform. If a guest tries google and then apple before
    // `RefreshAccount`, the stored one stays guest and not google.
    if (!_storedPlatform) _storedPlatform = DB::Account->LoginPlatform.Get();
    DB::Account->LoginPlatform.Mutable() = platform;
    if (!pAuth || !pAuth->HasToken()) {
        Log::Warning("The login reply holds no token with its user; the login fails");
        SceneMgr::CloseWaiting();
        LoginFail_();
        // The old platform comes back only after `LoginFail_`, which reads `LoginPlatform` to
        // choose between the box and the guest event and must see the one just tried.
        DB::Account->LoginPlatform.Mutable() = *std::exchange(_storedPlatform, std::nullopt);
        return;
    }
    _signInPlatform = platform;
    Data().Logined(pAuth->token, pAuth->user->UserId);
    signReq = TaggedRequest{.id = Data().HttpGet({this, &DataCenterLoginMgr::SignInDataArrived}), .tag = {}};
    // For a provider other than guest the login is lifted once the request is made;
    // `RefreshAccount` sets it again.
    if (platform != kGuestProvider) Data().Logout();
}

void DataCenterLoginMgr::SignInDataArrived(const std::optional<JsonDoc>& tables) {
    // The abort tag is read first, because the reset drops it with the request.
    const bool isAbort = signReq && signReq->IsAborted();
    signReq.reset();
    if (tables && tables->Root().is_object()) {
        DispatcherMgr::Emit("LoginFinishReadData", tables->Root());
        onLoginAndGetDataSuccess();
        LogEvent::I().Track("LogIn_Finish").Add("LogInType", _signInPlatform).CommonAttr(true).Send(false);
        return;
    }
    SignOut(false);
    SceneMgr::CloseWaiting();
    // An aborted request signs out like a failed one but reports no failure.
    if (!isAbort) LoginFail_();
}

void DataCenterLoginMgr::AbortSignIn() {
    if (!signReq) return;
    Data().Abort(signReq->id);
    signReq->tag = TaggedRequest::kAbortTag;
}

void DataCenterLoginMgr::LoginFail_(bool /*isJudge*/) {
    if (GetPlatformID() != -1) {
        ShowLoginFailed();
        return;
    }
    DispatcherMgr::Emit("Guest_Login", GuestLoginState::Fail);
}

void DataCenterLoginMgr::RefreshAccount() {
    if (!pAuth || !pAuth->HasToken()) return;
    if (_signInPlatform != kGuestProvider) {
        Data().Logined(pAuth->token, pAuth->user->UserId);
        Data().DequeueEnabled();
    }
    const player::LoginResult login = pAuth->ToLoginResult();
    // `SignIn` has already overwritten `LoginPlatform`, so the platform from before comes from
    // `_storedPlatform` if it is set.
    const std::string previous = _storedPlatform.value_or(DB::Account->LoginPlatform.Get());
    // The guest's id is kept when the new login belongs to another user: from guest 7 to google
    // user 9, `GuestUserid` becomes 7. It has to be read before the account takes over the new
    // login below.
    if (previous == kGuestProvider && _signInPlatform != kGuestProvider &&
        DB::Account->Userid.Get() != pAuth->user->UserId)
        DB::Account->GuestUserid = DB::Account->Userid.Get();
    DB::Account->RefreshAccount(&login, DeviceId::Get());
    DB::Account->LoginPlatform.Save();
    _storedPlatform.reset();
}

void DataCenterLoginMgr::SignOut(bool clear) {
    DB::Account->Token = std::string();
    pAuth.reset();
    Data().Logout();
    // The event reports the platform, so it is built before `LoginPlatform` is emptied.
    LogEvent::I()
        .Track("LogIn_Out")
        .Add("LogInType", DB::Account->LoginPlatform.Get())
        .CommonAttr(true)
        .Send(false);
    DB::Account->LoginPlatform = std::string();
    _storedPlatform.reset();
    // Without `clear` the local tables stay, as after a sign-in whose data did not arrive.
    if (!clear) return;
    Data().InitLocalDataAll();
    Data().DelLocalDataAll();
    // What is kept for good (the sound switches, the language) stayed on the disk; so it must in play.
    Data().LoadLocalData();
    // Listeners are told last, so that they read the reloaded values.
    UpdateDataAll();
}

int DataCenterLoginMgr::GetPlatformID(const player::Account* account) {
    // Null means the saved account. Guest, an empty platform and any unknown name all give -1.
    const player::Account& from = account != nullptr ? *account : *DB::Account;
    const std::string& platform = from.LoginPlatform.Get();
    if (platform == "facebook") return 0;
    if (platform == "google") return 1;
    if (platform == "apple") return 2;
    return -1;
}

void DataCenterLoginMgr::UpdateDataAll() {
    if (AudioMgr* audio = AudioMgr::I()) audio->Init();
    DispatcherMgr::Emit("Update_UserData");
    DispatcherMgr::Emit("Update_Account");
    DispatcherMgr::Emit("Update_User_Name");
}

void DataCenterLoginMgr::ShowLoginFailed() {
    auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    box.Show({}, nullptr, false);
    box.SetMsg("Language124");
}

}  // namespace zindora::account
