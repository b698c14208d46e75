/*
 * Runs whole logins against the local service and checks what they leave behind in the player's
 * tables, the key-value store, the server and the log. A login goes through OwnServerLogin, whose
 * reply DataCenterLoginMgr::LoginFinish takes up. A guest's data is then uploaded, while a
 * platform account with a different save waits for ChooseCloud or ChooseLocal. Replies arrive only
 * while frames run, so the tests wait with RunUntil or RunServed before they look.
 */
#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "framework/logging/engine_log_adaptation.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/device_id.h"
#include "game/account/login_finish_listen.h"
#include "game/account/own_server_login.h"
#include "game/account/sdk_login.h"
#include "game/account/sdk_login_listener.h"
#include "services/server_config.h"
#include "unit/game/account/account_fixture.h"

namespace zindora::test {
namespace {

using account::DataCenterLoginMgr;
using account::GuestLoginState;
using account::OwnServerLogin;
using account::PlatformType;

constexpr GuestLoginState kStart = GuestLoginState::Start;
constexpr GuestLoginState kFail = GuestLoginState::Fail;
constexpr GuestLoginState kSuccess = GuestLoginState::Success;

void LogIn(PlatformType platform) {
    OwnServerLogin::Instance().Login(platform, {&DataCenterLoginMgr::I(), &DataCenterLoginMgr::LoginFinish});
}

// Reads the store itself, not DB::Account, because the two differ while a choice between saves is
// open. A missing entry reads as empty.
std::string StoredPlatform() {
    return std::string(KeyValueStore::Get().GetString("Account.loginPlatform").value_or(""));
}

bool HasDataPost(const std::vector<std::string>& requests) {
    for (const auto& line : requests) {
        if (line.starts_with("POST /data")) return true;
    }
    return false;
}

TEST_F(AccountTest, AGuestWhomTheServerDoesNotKnowUploadsTheLocalSave) {
    // Set before the login, so that the 12 found on the server at the end can only have come from
    // this device.
    DB::User->Maxlv = 12;
    DataCenterLoginMgr::I().Init();
    ASSERT_TRUE(DataCenterLoginMgr::I().bInitEnd);
    LogIn(PlatformType::Guest);
    ASSERT_TRUE(RunUntil([] { return !DB::Account->Token.Get().empty(); }));

    EXPECT_EQ(guestLogin, (std::vector<account::GuestLoginState>{kStart, kSuccess}));
    EXPECT_EQ(DB::Account->LoginPlatform.Get(), "guest");
    EXPECT_EQ(StoredPlatform(), "guest");
    EXPECT_EQ(DB::Account->Deviceid.Get(), account::DeviceId::Get());
    // The upload follows the login at some distance, so time has to pass before the requests are
    // looked at.
    RunServed(4.0);
    EXPECT_TRUE(HasDataPost(Requests()));
    EXPECT_EQ(ServerTables("guest", account::DeviceId::Get())["User"]["maxlv"], 12);
}

TEST_F(AccountTest, ASavedLoginComesBackAtTheNextStartWithoutARequest) {
    DataCenterLoginMgr::I().Init();
    LogIn(PlatformType::Guest);
    ASSERT_TRUE(RunUntil([] { return !DB::Account->Token.Get().empty(); }));
    DB::User->Maxlv = 3;
    const std::string userid = DB::Account->Userid.Get();
    // Lets the changed data settle, then the request list is emptied, so that what is counted at
    // the end was sent after the restart.
    Frame();
    (void)Requests();

    Restart();
    // The managers still hold the login in memory. They are dropped so that the login has to come
    // from what was saved, and DB::Init reads the tables before Init looks for it.
    DataManager::I().Destroy();
    DataCenterLoginMgr::I().Destroy();
    DB::Init();
    DataCenterLoginMgr::I().Init();
    EXPECT_TRUE(DataCenterLoginMgr::I().bInitEnd);
    EXPECT_TRUE(DataManager::I().bLogined());
    EXPECT_EQ(DataManager::I().sUid(), userid);
    RunServed(1.0);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(AccountTest, AReplyWithoutATokenOrWithoutItsUserLeavesTheStoredPlatformAlone) {
    // Writing the table's field also writes the store, which is why StoredPlatform() answers
    // "guest" below without any login.
    DB::Account->LoginPlatform = std::string("guest");
    struct Case {
        const char* reply;
        PlatformType platform;
    };
    // The Google case comes last because its message box stays open under `top`, where a guest
    // case after it would find it.
    for (const Case& test : {Case{R"({"code":1,"data":{"token":""}})", PlatformType::Guest},
                             Case{R"({"code":1,"data":{"token":"abc"}})", PlatformType::Guest},
                             Case{R"({"code":1,"data":{"token":"abc"}})", PlatformType::Google}}) {
        SCOPED_TRACE(test.reply);
        guestLogin.clear();
        // The reply is handed straight to LoginFinish, so neither the service nor a frame is
        // needed.
        DataCenterLoginMgr::I().LoginFinish(test.platform, 1, account::ServerInfo::Read(test.reply));
        EXPECT_EQ(DB::Account->LoginPlatform.Get(), "guest");
        EXPECT_EQ(StoredPlatform(), "guest");
        EXPECT_FALSE(DataManager::I().bLogined());
        // A platform's failure is told in a message; a guest's on the bus.
        EXPECT_EQ(top->FindChild("MsgBoxDialog") != nullptr, test.platform != PlatformType::Guest);
        EXPECT_EQ(guestLogin, test.platform == PlatformType::Guest
                                  ? std::vector<account::GuestLoginState>{kFail}
                                  : std::vector<account::GuestLoginState>{});
    }
}

TEST_F(AccountTest, NothingGoesToAPlatformAccountBeforeThePlayerHasChosenItsSave) {
    const std::string cloudToken = service.Login("google", "ann");
    // Gives the account a save of its own. Its level of 30 differs from the local 12, which makes
    // the login ask which one to keep.
    ASSERT_EQ(service.Post(cloudToken, R"({"User.maxlv":30,"Bag.prop.Money":500})").status, 200);
    WriteAsset("Templates/Login/LoginComparisonDialog.xml",
               R"(<Node name="LoginComparisonDialog"><InitUserInfoComparisonSet/></Node>)");
    // Answers the sign-in at once in place of the platform. The token "ann" is the id the service
    // was logged in with above, so both reach the same account.
    account::SdkLogin::SetActivity([](const std::string& method) {
        if (method == "GoogleLogin") OwnServerLogin::Instance().Listener().LoginCall("login|succ|google|ann");
    });
    DataCenterLoginMgr::I().Init();
    struct Case {
        bool cloud;
        int maxlv;
    };
    for (const Case& test : {Case{.cloud = true, .maxlv = 30}, Case{.cloud = false, .maxlv = 13}}) {
        SCOPED_TRACE(test.cloud ? "cloud kept" : "local kept");
        DB::User->Maxlv = 12;
        (void)Requests();
        LogIn(PlatformType::Google);
        ASSERT_TRUE(RunUntil([this] { return top->FindChild("LoginComparisonDialog") != nullptr; }));

        EXPECT_EQ(DB::Account->LoginPlatform.Get(), "google");
        EXPECT_EQ(StoredPlatform(), "");
        // Changes the local save while the choice is open. Nothing may be uploaded in the five
        // seconds that follow, and keeping the local save must later give 13, not the 12 from the
        // time of the login.
        DB::User->Maxlv = 13;
        RunServed(5.0);
        EXPECT_FALSE(HasDataPost(Requests()));

        if (test.cloud) {
            // The cloud's values replace the local ones, so the level goes from 13 to 30 and the
            // 500 Money arrives with it.
            listen->ChooseCloud();
            EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 500);
        } else {
            listen->ChooseLocal();
        }
        // The choice is made on the listener, not in the dialog, so a dialog may still be open.
        // Left there, it would end the next round's wait before its login had answered.
        if (Node* dialog = top->FindChild("LoginComparisonDialog")) dialog->Destroy();
        Frame();
        EXPECT_EQ(DB::User->Maxlv.Get(), test.maxlv);
        EXPECT_FALSE(DB::Account->Token.Get().empty());
        EXPECT_EQ(StoredPlatform(), "google");
        RunServed(5.0);
        EXPECT_EQ(ServerTables("google", "ann")["User"]["maxlv"], test.maxlv);
        // The next round starts from a device that has not linked the account.
        DataCenterLoginMgr::I().SignOut(false);
        // Puts the server back to 30, whichever save the round kept, so that the account again
        // differs from the local 12.
        ASSERT_EQ(service.Post(cloudToken, R"({"User.maxlv":30})").status, 200);
        Frame();
    }
    // The activity is set for the whole process, so it is taken back before other tests run.
    account::SdkLogin::SetActivity(nullptr);
}

TEST_F(AccountTest, ASignOutThatWipesKeepsWhatTheDeviceKeepsForGood) {
    DB::User->BMusic = false;
    DB::User->Maxlv = 5;
    DataCenterLoginMgr::I().SignOut(true);
    EXPECT_EQ(DB::User->Maxlv.Get(), 0);
    EXPECT_FALSE(DB::User->BMusic.Get());
}

TEST_F(AccountTest, TheLogNamesNoTokenSecretOrDevice) {
    Logs::Init();
    DB::User->Maxlv = 4;
    DataCenterLoginMgr::I().Init();
    LogIn(PlatformType::Guest);
    ASSERT_TRUE(RunUntil([] { return !DB::Account->Token.Get().empty(); }));
    RunServed(4.0);
    // Copied while the login still stands, because the log is searched for it after the sign-out.
    const std::string token = DB::Account->Token.Get();
    const std::string secret = ServerConfig::Get().clientSecret;

    // A refused token request logs the service's answer, which must not carry the form back.
    DataCenterLoginMgr::I().SignOut(false);
    ServerConfig config = ServerConfig::Get();
    // One added character is enough for the service to refuse the request. The altered secret
    // still contains the real one, so the search for `secret` below would find either of them in
    // the log.
    config.clientSecret = secret + "0";
    ServerConfig::Set(config);
    guestLogin.clear();
    LogIn(PlatformType::Guest);
    // Two states make a finished attempt, Start and then the outcome.
    ASSERT_TRUE(RunUntil([this] { return guestLogin.size() == 2; }));
    EXPECT_EQ(guestLogin.back(), kFail);

    const auto* appender = nuvok::EngineLogAdaptation::FileAppender();
    ASSERT_NE(appender, nullptr);
    const std::string written = ReadFile(appender->File()).value_or("");
    Logs::Destroy();
    // Shows that the refusal really was logged. An unreadable file gives an empty text, in which
    // the searches below would find nothing and pass.
    EXPECT_NE(written.find("Authentication HTTP Request: Server sent Error:"), std::string::npos) << written;
    for (const std::string& hidden : {token, secret, account::DeviceId::Get()}) {
        // An empty value would be found at the start of any text and say nothing about the log, so
        // the test stops here instead.
        ASSERT_FALSE(hidden.empty());
        EXPECT_EQ(written.find(hidden), std::string::npos) << hidden;
    }
}

}  // namespace
}  // namespace zindora::test
