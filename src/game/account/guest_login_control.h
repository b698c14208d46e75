#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component_type.h"
#include "game/account/platform_type.h"

namespace zindora::account {

/// Lets a screen that needs a login (teams, rankings) start a silent guest login when it opens and
/// hear how it goes. A player who is logged in already hears `Success` at once.
class GuestLoginControl : public Component {
public:
    static void Declare(Declaration<GuestLoginControl>& declare);

    /// Set by the screen that owns the control.
    Callback<GuestLoginState> onLogin;

    void Login();
    /// Subscribes to "Guest_Login", or leaves it when `isOff`.
    void EventOperation(bool isOff);

protected:
    void Created() override { EventOperation(false); }
    void Destroyed() override { EventOperation(true); }

private:
    void Login_(GuestLoginState state);
};

}  // namespace zindora::account
