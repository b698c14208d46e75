#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "server/game_service.h"

namespace zindora::app {

/// The game's servers for one run. Given a settings file, the addresses and keys come from it; given
/// none, a local game service starts inside the process on a free loopback port, with its data in the
/// game's data folder, and its own settings stand. Either way the request layers read the result
/// (`ServerConfig`), and downloaded tables go to the data folder's version folder.
class ServiceHost {
public:
    struct Setup {
        std::filesystem::path dataDir;
        std::optional<std::filesystem::path> settingsFile;
        /// The test tool drives the local service's clock with the game's.
        server::ServiceTiming timing = server::ServiceTiming::Wall;
        DeviceTime start{};
    };

    /// Throws `Error` when the settings cannot be read or the service cannot start.
    explicit ServiceHost(const Setup& setup);
    ~ServiceHost();
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    /// The local service, or null when a settings file named the servers.
    [[nodiscard]] server::GameService* Service() { return _service.get(); }
    /// Once a frame with the game's device clocks, for a driven local service.
    void Follow(const DeviceTime& device);
    /// Once the game's log is open: writes what the service's start did that the player should know
    /// of (a damaged database set aside), once.
    void ReportStart();

    /// The game runs on another data folder from now on, as a second install of the game would: its
    /// downloaded tables go to that folder's version folder. The servers stay as they are.
    static void SetGameDataDir(const std::filesystem::path& dataDir);

    /// Where the local service keeps its data inside the game's data folder.
    [[nodiscard]] static std::filesystem::path ServiceFolder(const std::filesystem::path& dataDir);

private:
    std::unique_ptr<server::GameService> _service;
    server::ServiceTiming _timing;
    bool _reported = false;
};

}  // namespace zindora::app
