/*
 * Connects the game to its servers and sets the folders it downloads into. Given a settings file,
 * the host reads that; otherwise it starts a GameService inside the process and reads the settings
 * file the service names. The result goes into process-wide state, which the destructor clears
 * again. ReportStart and Follow do nothing when no local service was started.
 */
#include "app/service_host.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/resources/load_mgr.h"
#include "game/account/data_center_login_mgr.h"
#include "game/ads/advertising_mgr.h"
#include "services/server_config.h"

namespace zindora::app {
namespace {

// Throws when the file can't be read, isn't valid JSON, or holds something other than an object,
// such as a bare array.
Json ReadSettings(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw Error("cannot read the settings {}", file.string());
    JsonError error;
    auto settings = TryParseJson(*text, &error);
    if (!settings || !settings->is_object())
        throw Error("the settings {} are no JSON object: {}", file.string(), error.Describe());
    return std::move(*settings);
}

/// A service of the player's own starts with what the build made for it, the house video it hands
/// out, unless its content folder already holds something. The test tool sets the content itself.
void ServeBuiltContent(server::GameService& service, const std::filesystem::path& serviceDir) {
    std::error_code error;
    const std::filesystem::path built = ZINDORA_BUILT_CONTENT;
    if (!std::filesystem::is_directory(built, error)) return;
    // The content folder has to exist by now: for a missing one is_empty sets the error, and the
    // function returns without setting content.
    if (!std::filesystem::is_empty(serviceDir / "content", error) || error) return;
    try {
        service.SetContent(built);
    } catch (const Error& fault) {
        // Content is optional, so an Error here costs only a warning and the service keeps
        // running.
        Log::Warning("the local game service serves no content: {}", fault.what());
    }
}

}  // namespace

std::filesystem::path ServiceHost::ServiceFolder(const std::filesystem::path& dataDir) {
    return dataDir / "service";
}

ServiceHost::ServiceHost(const Setup& setup) : _timing(setup.timing) {
    std::filesystem::path settingsFile;
    if (setup.settingsFile) {
        settingsFile = *setup.settingsFile;
    } else {
        _service = std::make_unique<server::GameService>(
            server::GameService::Setup{.dataDir = ServiceFolder(setup.dataDir),
                                       .timing = setup.timing,
                                       .start = setup.start,
                                       .setAsideDamagedDatabase = true});
        // Known only once the service has been constructed, so the service has to come before the
        // settings are read.
        settingsFile = _service->SettingsFile();
        if (setup.timing != server::ServiceTiming::Driven)
            ServeBuiltContent(*_service, ServiceFolder(setup.dataDir));
        Log::Info("The local game service answers on port {}", _service->Port());
    }
    // Bad settings throw before Set is reached. The destructor doesn't run for a constructor that
    // throws, so nothing process-wide may be set earlier than this.
    ServerConfig::Set(ServerConfig::FromJson(ReadSettings(settingsFile), ZINDORA_VERSION));
    SetGameDataDir(setup.dataDir);
}

void ServiceHost::SetGameDataDir(const std::filesystem::path& dataDir) {
    // Each game version gets its own folder here, while the advert videos share one across
    // versions.
    LoadMgr::SetVersionFolder(dataDir / ZINDORA_VERSION);
    ads::AdvertisingMgr::SetDownloadFolder(dataDir / "advertvideo");
}

ServiceHost::~ServiceHost() {
    // The body runs before the members are destroyed, so the settings are cleared while the local
    // service still exists.
    ServerConfig::Set({});
    LoadMgr::SetVersionFolder({});
    ads::AdvertisingMgr::SetDownloadFolder({});
}

void ServiceHost::ReportStart() {
    // The flag makes a second call do nothing, so a damaged database is logged once per host.
    if (_reported || !_service) return;
    _reported = true;
    if (const auto aside = _service->DamagedDatabaseSetAside()) {
        Log::Error(
            "The local service's database was damaged. It was set aside as {} and the service starts "
            "afresh; the saved game logs in again and its uploads fill it.",
            aside->filename().string());
        account::DataCenterLoginMgr::bServiceForgotAccounts = true;
    }
}

void ServiceHost::Follow(const DeviceTime& device) {
    // Only Driven timing takes its time from the caller; under any other the call has no effect.
    if (_service && _timing == server::ServiceTiming::Driven) _service->Follow(device);
}

}  // namespace zindora::app
