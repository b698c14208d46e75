/*
 * Starts a guest login and passes its state on to the screen's callback. `Login` answers at once
 * when the player is already logged in; otherwise it starts the login with
 * `DataCenterLoginMgr::LoginFinish` as the completion, and the screen hears states through the
 * "Guest_Login" event.
 */
#include "game/account/guest_login_control.h"

#include "data/sync/data_manager.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/own_server_login.h"

namespace zindora::account {

ZINDORA_COMPONENT(GuestLoginControl);

void GuestLoginControl::Declare(Declaration<GuestLoginControl>& /*declare*/) {}

void GuestLoginControl::Login() {
    if (DataManager::I().bLogined()) {
        onLogin(GuestLoginState::Success);
        return;
    }
    OwnServerLogin::Instance().Login(PlatformType::Guest,
                                     {&DataCenterLoginMgr::I(), &DataCenterLoginMgr::LoginFinish});
}

void GuestLoginControl::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off("Guest_Login", this, &GuestLoginControl::Login_);
    } else {
        DispatcherMgr::On("Guest_Login", this, &GuestLoginControl::Login_);
    }
}

void GuestLoginControl::Login_(GuestLoginState state) {
    onLogin(state);
}

}  // namespace zindora::account
