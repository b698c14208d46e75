/*
 * Builds the surroundings the account tests run in and takes them down again. The constructor
 * clears the singletons, points the configuration at the local service, writes small dialog
 * templates and hangs up the scene roots before the login listener is added. Tests then move time
 * forward with RunUntil or RunServed, which let the service answer between frames, and look at the
 * outcome through the recorded guest states, the request lines and the tables on the server.
 */
#include "unit/game/account/account_fixture.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/net/http_client.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/login_finish_listen.h"
#include "game/account/new_login_cfg.h"

namespace zindora::test {
namespace {

/// The waiting overlay as the scene manager sees it, without its looks.
class QuietWaitingOverlay : public Component, public IWaitingOverlay {
public:
    static void Declare(Declaration<QuietWaitingOverlay>& /*declare*/) {}
    // The callback is dropped, so code that passes one here never hears back.
    void Show(float /*destroyTime*/, float /*showTime*/, Callback<> /*callback*/, bool /*destroy*/) override {
    }
    void ShowIAPLoading(float /*destroyTime*/, float /*showTime*/, Callback<> /*callback*/,
                        bool /*destroy*/) override {}
    void SetOnIAPLoadingSuc(Callback<> /*ready*/) override {}
    void Progress(float /*va*/) override {}
    void Destroy_() override { GetNode().Destroy(); }
};

// Registers the component so that the WaitingDialog template below can name it as a tag.
ZINDORA_COMPONENT(QuietWaitingOverlay);

}  // namespace

void AccountTest::Listener::Heard(account::GuestLoginState state) {
    states->push_back(state);
}

AccountTest::AccountTest() {
    // The managers are singletons and outlive a single test, so they are cleared before anything
    // is set up on them.
    DataManager::I().Destroy();
    account::DataCenterLoginMgr::I().Destroy();
    ServerConfig config;
    config.serviceUrl = service.Service().BaseUrl();
    config.clientSecret = service.Service().Settings().clientSecret;
    config.appVersion = "1.0.0";
    ServerConfig::Set(config);
    DataManager::I().SetUrl(account::NewLoginCfg::OwnDataUrl());
    DB::Init();
    WriteAsset("Template/WaitingDialog.xml", R"(<Node name="WaitingDialog"><QuietWaitingOverlay/></Node>)");
    WriteAsset("Templates/MsgBoxDialog.xml", R"(<Node name="MsgBoxDialog"><MsgBoxDialog/></Node>)");
    top = &World::Get().Root().AddChild("Top");
    SceneMgr::tfMainRoot = Ref<Node>(&World::Get().Root().AddChild("Main"));
    SceneMgr::tfTopRoot = Ref<Node>(top);
    _listener.states = &guestLogin;
    DispatcherMgr::OnG("Guest_Login", Callback<account::GuestLoginState>(&_listener, &Listener::Heard));
    listen = &World::Get().Root().AddChild("Listen").AddComponent<account::LoginFinishListen>();
    Frame();
}

AccountTest::~AccountTest() {
    ServerConfig::Set({});
    SceneMgr::Reset();
    // The bus is global and its callback points into this fixture, so it has to come off before
    // the members are gone.
    DispatcherMgr::OffG("Guest_Login");
    DispatcherMgr::OffG("LoginFinishReadData");
    account::DataCenterLoginMgr::I().Destroy();
    DataManager::I().Destroy();
}

bool AccountTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += kFrame) {
        if (done()) return true;
        RunServed(kFrame);
    }
    // Asked once more because the last frame may have brought the result. With zero seconds no
    // frame runs and this is the only check.
    return done();
}

void AccountTest::RunServed(double seconds) {
    // Half a frame of slack absorbs the rounding of the summed doubles: a call with kFrame runs
    // exactly one frame, never two.
    for (double waited = 0.0; waited < seconds - kFrame / 2; waited += kFrame) {
        HttpClient::Get().WaitForLoopback(std::chrono::seconds(5));
        Frame();
    }
}

std::vector<std::string> AccountTest::Requests() {
    std::vector<std::string> lines;
    for (const auto& request : service.Service().TakeRequests()) lines.push_back(request.Text());
    return lines;
}

Json AccountTest::ServerTables(const std::string& provider, const std::string& externalId) const {
    return ParseJson(service.Tables(service.Login(provider, externalId)));
}

}  // namespace zindora::test
