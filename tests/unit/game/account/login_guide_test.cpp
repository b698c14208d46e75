#include <gtest/gtest.h>

#include "data/player/db.h"
#include "data/player/modules/login.h"
#include "framework/extend/date_time_extend.h"
#include "game/account/login_mgr.h"
#include "unit/game/account/account_fixture.h"

namespace zindora::test {
namespace {

using account::LoginMgr;

class LoginGuideTest : public AccountTest {};

// Two invitations a day: the third is refused, the next day starts the count again, and a saved
// day that does not read counts as today.
TEST_F(LoginGuideTest, ADayHoldsSoManyInvitationsAndTheNextStartsAgain) {
    player::Login& login = *DB::Login;
    const DateTime monday = DateTime(2027, 3, 1, 0, 0, 0, 0, DateKind::Local);
    const auto shown = [&](const DateTime& day) {
        if (!LoginMgr::JudgeCanGuideLogin_(login, day, 2)) return false;
        login.ShowNumber = login.ShowNumber.Get() + 1;
        return true;
    };
    EXPECT_TRUE(shown(monday));
    EXPECT_EQ(login.LastRefreshTime.Get(), "20270301000000");
    EXPECT_TRUE(shown(monday));
    EXPECT_FALSE(shown(monday));
    const DateTime tuesday = monday.AddDays(1);
    EXPECT_TRUE(shown(tuesday));
    EXPECT_EQ(login.ShowNumber.Get(), 1);
    EXPECT_EQ(login.LastRefreshTime.Get(), "20270302000000");

    login.LastRefreshTime = std::string("not a day");
    login.ShowNumber = 2;
    EXPECT_FALSE(LoginMgr::JudgeCanGuideLogin_(login, tuesday, 2));
}

// Switched off for good, no invitation ever comes, though a purchase in a level is still settled.
TEST_F(LoginGuideTest, NotRemindingAgainStillClearsThePurchaseOwedFromALevel) {
    LoginMgr::I().SetNotRemindAgainLoginState(true);
    DB::Login->IsCostInGameScene = true;
    EXPECT_FALSE(LoginMgr::I().ShowLoginGuide());
    EXPECT_FALSE(DB::Login->IsCostInGameScene.Get());
    EXPECT_EQ(DB::Login->ShowNumber.Get(), 0);
}

}  // namespace
}  // namespace zindora::test
