/*
 * Decides when a paying player sees the login invitation. A purchase in the play scene only leaves
 * IsCostInGameScene set in the Login table, while one in the home scene calls ShowLoginGuide at
 * once. That method passes the opt-out, the daily count and the login state in turn before it
 * counts and opens the dialog.
 */
#include "game/account/login_mgr.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/login.h"
#include "data/sync/data_manager.h"
#include "framework/extend/date_time_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/login_dialog.h"

namespace zindora::account {
namespace {

constexpr std::string_view kPlayScene = "GameScene";
constexpr std::string_view kHomeScene = "MainScene";

}  // namespace

LoginMgr& LoginMgr::I() {
    static LoginMgr manager;
    return manager;
}

void LoginMgr::Cost() {
    if (SceneMgr::sCurSceneName == kPlayScene) {
        DB::Login->IsCostInGameScene = true;
    } else if (SceneMgr::sCurSceneName == kHomeScene) {
        ShowLoginGuide();
    }
}

bool LoginMgr::ShowLoginGuide() {
    player::Login& login = *DB::Login;
    // Cleared before the checks, so a purchase remembered from a level is used up even when no
    // invitation opens.
    login.IsCostInGameScene = false;
    if (login.IsNotRemindAgainLogin.Get()) return false;
    // This check also writes: on a new day it sets ShowNumber to 0, so it has to come before the
    // increment below.
    if (!JudgeCanGuideLogin_(login, DateTime::Today(), cf_const::DailyLoginGuidePopTimes)) return false;
    if (DataCenterLoginMgr::GetPlatformID() != -1 && DataManager::I().bLogined()) return false;
    login.ShowNumber = login.ShowNumber.Get() + 1;
    SceneMgr::AddTopNode<LoginDialog>(kDialog);
    return true;
}

void LoginMgr::SetNotRemindAgainLoginState(bool value) {
    DB::Login->IsNotRemindAgainLogin = value;
}

bool LoginMgr::JudgeCanGuideLogin_(player::Login& login, const DateTime& today, int perDay) {
    const std::string& last = login.LastRefreshTime.Get();
    const DateTime lastDay = DateTimeExtend::ParseFull(today, last, true);
    // An empty text needs its own test, because a day that does not read parses as today and would
    // never look a day old. Saved at noon, the count starts again from noon the next day, at a
    // difference of 1.0.
    if (last.empty() || (today - lastDay).TotalDays() >= 1.0) {
        login.LastRefreshTime = DateTimeExtend::ToStringFull(today);
        login.ShowNumber = 0;
        return true;
    }
    // With perDay 3, counts 0, 1 and 2 pass and 3 is refused until the reset.
    return login.ShowNumber.Get() < perDay;
}

}  // namespace zindora::account
