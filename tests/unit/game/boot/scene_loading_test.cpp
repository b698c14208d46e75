/*
 * Boots the loading scene against a served account service and measures how long the progress bar
 * takes to fill. Enter builds a minimal scene and keeps its bar; UntilFull then advances frames
 * and serves requests until that bar is full. The cases differ in what is prepared before Enter:
 * nothing saved, a service that is down, a saved login, or an entry after an account deletion.
 * They compare the time taken with the scene's own budget constants and check which guest login
 * states were reported.
 */
#include "game/boot/scene_loading.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/words/text_filter.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/platform_type.h"
#include "unit/game/account/account_fixture.h"

namespace zindora::test {
namespace {

using account::GuestLoginState;
using boot::SceneLoading;

class BootTest : public AccountTest {
public:
    /// The loading scene without its looks: the bar and the component.
    SceneLoading& Enter() {
        WriteAsset("_SceneTemplates/LoadingScene.xml", R"(<Node name="LoadingScene">
            <SceneLoading imgProgress="#Fill"/>
            <Node name="Fill"><Image type="Filled" fillMethod="Horizontal" fillAmount="0"/></Node>
        </Node>)");
        Node& scene =
            World::Get().Templates().Instantiate("_SceneTemplates/LoadingScene", World::Get().Root());
        // UntilFull reads this pointer, so Enter has to be called first.
        fill = scene.FindChild("Fill")->GetComponent<Image>();
        return *scene.GetComponent<SceneLoading>();
    }

    /// Seconds until the bar is full.
    double UntilFull() {
        double seconds = 0.0;
        // The 20 second cap ends the loop when the bar never fills, and the time returned then
        // fails the upper bounds the tests set.
        while (fill->FillAmount() < 1.0f && seconds < 20.0) {
            RunServed(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    Image* fill = nullptr;
};

constexpr GuestLoginState kStart = GuestLoginState::Start;
constexpr GuestLoginState kFail = GuestLoginState::Fail;
constexpr GuestLoginState kSuccess = GuestLoginState::Success;

TEST_F(BootTest, AFirstStartLogsInAsTheGuestWithinTheBudgetAndFillsTheBarAtTheEnd) {
    // The two words end in different line breaks, and both must be found afterwards, so a carriage
    // return may not stay attached to the first.
    WriteAsset("WordsBlock.txt", "grumbleweed\r\nsnarkle\n");
    SceneLoading& loading = Enter();
    const double seconds = UntilFull();
    EXPECT_FLOAT_EQ(loading.fMax, 13.0f);
    // The configuration check, with no content server to ask, ended the animation early.
    EXPECT_LT(loading.usedTime, SceneLoading::kAnimationSeconds);
    EXPECT_FLOAT_EQ(loading.fCur, loading.fMax);
    EXPECT_LT(seconds, SceneLoading::kSharedBudget);
    EXPECT_EQ(guestLogin, (std::vector<account::GuestLoginState>{kStart, kSuccess}));
    EXPECT_EQ(DB::Account->LoginPlatform.Get(), "guest");
    EXPECT_TRUE(DataManager::I().bLogined());
    EXPECT_TRUE(TextFilterCenter::Default().CheckWord("a snarkle here"));
    EXPECT_TRUE(TextFilterCenter::Default().CheckWord("grumbleweed"));
}

TEST_F(BootTest, WithTheServiceDownTheBootWaitsOutItsBudgetAndGoesOnWithoutALogin) {
    service.Service().SetDown(true);
    SceneLoading& loading = Enter();
    const double seconds = UntilFull();
    EXPECT_GE(seconds, SceneLoading::kSharedBudget);
    // The lower and upper bounds together show that the boot waits for the whole budget and then
    // goes on within a second.
    EXPECT_LT(seconds, SceneLoading::kSharedBudget + 1.0);
    // The last frame of the wait may pass the budget; the bar stops at full.
    EXPECT_GE(loading.fCur, loading.fMax);
    EXPECT_EQ(guestLogin, (std::vector<account::GuestLoginState>{kStart, kFail}));
    EXPECT_FALSE(DataManager::I().bLogined());
}

TEST_F(BootTest, ASavedLoginTakesTheWholeLeftBudgetAtOnce) {
    DB::Account->Userid = std::string("1000001");
    DB::Account->Token = std::string("token");
    DB::User->Maxlv = 3;
    // Requests made so far are taken out before the scene is entered, leaving the loop at the end
    // to look at those of the boot.
    Frame();
    (void)Requests();
    SceneLoading& loading = Enter();
    const double seconds = UntilFull();
    EXPECT_TRUE(DataManager::I().bLogined());
    EXPECT_LT(seconds, SceneLoading::kAnimationSeconds + 1.0);
    EXPECT_FLOAT_EQ(loading.fCur, loading.fMax);
    EXPECT_TRUE(guestLogin.empty());
    // A saved user id and token must be enough: no new token is requested, and no guest login
    // state is reported either.
    for (const std::string& request : Requests())
        EXPECT_EQ(request.find("/connect/token"), std::string::npos);
}

TEST_F(BootTest, TheEntryAfterADeletionKeepsTheTablesAndLeavesTheWordListOut) {
    account::DataCenterLoginMgr::I().bInitEnd = true;
    DB::User->Maxlv = 4;
    // The marker is handed over before Enter, for the scene to pick up as it starts; one frame
    // later IsClearAccount reports it. fMax is then 12 rather than the 13 of a first start.
    SceneMgr::SetData(SceneLoading::kClearAccount);
    SceneLoading& loading = Enter();
    RunServed(kFrame);
    EXPECT_TRUE(loading.IsClearAccount());
    EXPECT_FLOAT_EQ(loading.fMax, 12.0f);
    EXPECT_EQ(DB::User->Maxlv.Get(), 4);
    UntilFull();
    EXPECT_EQ(guestLogin, (std::vector<account::GuestLoginState>{kStart, kSuccess}));
}

}  // namespace
}  // namespace zindora::test
