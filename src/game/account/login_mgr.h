#pragma once

#include <string_view>

#include "engine/core/date_time.h"

namespace zindora::player {
class Login;
}

namespace zindora::account {

/// When the game invites a player who has spent money to link a platform account, so that the
/// purchases cannot be lost with the phone: after a purchase on the home screen at once, after one
/// in a level on the way back home, a few times a day at most and never once the player said no
/// more.
class LoginMgr {
public:
    static constexpr const char* kDialog = "Templates/Login/LoginDialog";

    [[nodiscard]] static LoginMgr& I();

    /// After a purchase has been granted.
    void Cost();
    /// Opens the invitation when it is due; true when it opened.
    bool ShowLoginGuide();
    void SetNotRemindAgainLoginState(bool value);

    /// Whether today still has an invitation left; a new day starts the count again. A saved day
    /// that does not read counts as today.
    static bool JudgeCanGuideLogin_(player::Login& login, const DateTime& today, int perDay);
};

}  // namespace zindora::account
