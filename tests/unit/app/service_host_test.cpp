/*
 * Checks the two ways ServiceHost fills the shared ServerConfig. Without a settings file it starts
 * a service of its own and hands over that service's address and secret; with one it takes the
 * servers from the file and starts nothing.
 */
#include "app/service_host.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "framework/resources/load_mgr.h"
#include "services/server_config.h"
#include "unit/scratch_folder.h"

namespace zindora::app {
namespace {

class ServiceHostTest : public testing::Test {
protected:
    test::ScratchFolder scratch{"host"};
    // Refers into `scratch`, which must stay declared above it: members are initialised in the
    // order of their declaration.
    const std::filesystem::path& folder = scratch.Path();
};

TEST_F(ServiceHostTest, WithoutSettingsTheGameStartsItsOwnServiceAndTakesItsKeys) {
    {
        ServiceHost host({.dataDir = folder});
        ASSERT_NE(host.Service(), nullptr);
        const ServerConfig& config = ServerConfig::Get();
        EXPECT_EQ(config.serviceUrl, host.Service()->BaseUrl());
        EXPECT_EQ(config.contentUrl, host.Service()->BaseUrl());
        EXPECT_EQ(config.clientSecret, host.Service()->Settings().clientSecret);
        EXPECT_EQ(config.commonServiceToken.size(), 32U);
        EXPECT_FALSE(config.appVersion.empty());
        EXPECT_EQ(host.Service()->SettingsFile(), ServiceHost::ServiceFolder(folder) / "settings.json");
        EXPECT_EQ(LoadMgr::GetPath("Json/cf_const.json"), folder / config.appVersion / "Json/cf_const.json");
    }
    // The host is gone at the end of the block and must have emptied the shared configuration,
    // which would otherwise still name a stopped service.
    EXPECT_TRUE(ServerConfig::Get().serviceUrl.empty());
}

TEST_F(ServiceHostTest, ASettingsFileNamesTheServersAndStartsNoService) {
    const auto file = folder / "servers.json";
    std::ofstream(file) << R"({"service_url":"https://game.example","content_url":"https://cdn.example",
                               "client_secret":"s","common_service_token":"c","notice_token":"n"})";
    ServiceHost host({.dataDir = folder, .settingsFile = file});
    EXPECT_EQ(host.Service(), nullptr);
    EXPECT_EQ(ServerConfig::Get().serviceUrl, "https://game.example");
    EXPECT_EQ(ServerConfig::Get().contentUrl, "https://cdn.example");
    EXPECT_EQ(ServerConfig::Get().noticeToken, "n");
    EXPECT_FALSE(std::filesystem::exists(ServiceHost::ServiceFolder(folder)));

    std::ofstream(file) << "not settings";
    // A file that does not parse and one that does not exist both throw, so a wrong path cannot
    // end in the game quietly starting its own service.
    EXPECT_THROW(ServiceHost({.dataDir = folder, .settingsFile = file}), Error);
    EXPECT_THROW(ServiceHost({.dataDir = folder, .settingsFile = folder / "missing.json"}), Error);
}

}  // namespace
}  // namespace zindora::app
