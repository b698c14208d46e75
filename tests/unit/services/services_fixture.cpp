/*
 * Starts a game service in a scratch folder and points the process-wide configuration at it, then
 * takes both away again at the end.
 */
#include "unit/services/services_fixture.h"

#include <fstream>

#include "framework/resources/load_mgr.h"
#include "services/server_config.h"

namespace zindora::test {

ServicesTest::ServicesTest() {
    _service = std::make_unique<server::GameService>(server::GameService::Setup{.dataDir = _serviceDir});
    ServerConfig config;
    // The service must already be running, as its address and tokens are read from it.
    config.serviceUrl = config.contentUrl = config.webUrl = _service->BaseUrl();
    config.clientSecret = _service->Settings().clientSecret;
    config.commonServiceToken = _service->Settings().commonServiceToken;
    config.noticeToken = _service->Settings().noticeToken;
    config.appVersion = "1.2.0";
    ServerConfig::Set(config);
    LoadMgr::SetVersionFolder(DataFolder() / config.appVersion);
}

ServicesTest::~ServicesTest() {
    _service.reset();
    ServerConfig::Set({});
}

void ServicesTest::Settle() {
    // A callback may send a further request, as the update check does for its tables after the
    // manifest; three rounds carry a chain of three.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(GetEngine().Http().WaitForLoopback(std::chrono::seconds(10)));
        Frame();
    }
}

void ServicesTest::WriteContent(const std::string& path, const std::string& text) const {
    const auto file = _serviceDir / "content" / path;
    // An ofstream makes no folders, so those on the way are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace zindora::test
