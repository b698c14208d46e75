#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "server/garbage_reply.h"
#include "server/service_clock.h"
#include "server/service_settings.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace zindora::server {

class ServiceRoutes;
class ServiceStore;
class SocialService;

/// One request the service answered, for the test tool's "requests". No body, token or key.
struct ServiceRequest {
    std::string method;
    std::string path;
    unsigned status = 0;
    std::optional<std::int64_t> user;
    /// The dotted names of a data post, in body order.
    std::vector<std::string> members;
    /// For `Driven` timing, how many times the test tool's clock had moved when it was answered:
    /// requests that share it were in flight together, so their order is the network's.
    std::uint64_t step = 0;

    /// "POST /data 200 user 1000001 User.maxlv Bag.prop.Money".
    [[nodiscard]] std::string Text() const;
};

/// The local game service: the game's server, on this machine only. It answers the game's requests
/// over real HTTP on 127.0.0.1 and keeps its users and their tables in SQLite in its data folder. The
/// game starts one inside its own process on a free port; `zindora-server` runs one alone for
/// several games. Its controls for the test tool are calls in the process, never requests.
///
/// Requests are answered one after another on the service's own thread; the controls may be called
/// from any thread.
class GameService {
public:
    struct Setup {
        std::filesystem::path dataDir;
        /// The settings file; `dataDir`/settings.json when not given.
        std::optional<std::filesystem::path> settingsFile;
        /// 0 takes a free port.
        std::uint16_t port = 0;
        ServiceTiming timing = ServiceTiming::Wall;
        /// For `Driven` timing: the device clocks at the start.
        DeviceTime start{};
        /// A game's own service sets a damaged database aside and starts afresh, as the game's save
        /// fills it again; a service on its own fails rather than lose its players.
        bool setAsideDamagedDatabase = false;
    };

    /// The largest request body the service reads; a larger one gets 413.
    static constexpr std::size_t kMaxBodyBytes = 1U << 20U;

    /// Makes the data folder (owner-only) and its settings at the first start, opens the database and
    /// listens. Throws `Error` when any of that fails.
    explicit GameService(const Setup& setup);
    /// Stops listening; replies still held are dropped with their connections.
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    [[nodiscard]] std::uint16_t Port() const { return _port; }
    /// Where the damaged database went when the service started afresh in its place.
    [[nodiscard]] std::optional<std::filesystem::path> DamagedDatabaseSetAside() const;
    /// "http://127.0.0.1:PORT": the game service's base address, the content server's and the web
    /// pages'.
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] const ServiceSettings& Settings() const { return _settings; }
    [[nodiscard]] const std::filesystem::path& SettingsFile() const { return _settingsFile; }

    /// For `Driven` timing, once a frame with the game's device clocks: dates and held replies move on.
    void Follow(const DeviceTime& device);

    /// The test tool's controls. Down stops listening, so connections are refused, and drops held
    /// replies; up listens again on the same port.
    void SetDown(bool down);
    [[nodiscard]] bool IsDown() const;
    /// Requests to exactly this path wait `seconds` of the service's clock before they are handled;
    /// 0 ends the delay.
    void SetDelay(const std::string& path, double seconds);
    /// Requests to exactly this path fail with 500 and change nothing, until switched off.
    void SetFailing(const std::string& path, bool failing);
    /// Replies to exactly this path are spoilt so, after the request is handled as ever (what it
    /// changes stays changed), until switched off with nothing.
    void SetGarbage(const std::string& path, std::optional<Garbage> kind);
    /// Ends every delay, failure and garbage.
    void ClearFaults();
    /// The service's date reads `wall` from now on, and runs on from there.
    void SetClock(WallTime wall);
    /// The main pass's seasons from now on, kept in the settings; none goes back to rolling seasons.
    void SetPassSeasons(const std::vector<PassSeason>& seasons);
    /// The notices the service publishes from now on: the JSON text of a list of notices, written
    /// whole to the notices file of its folder; nothing publishes none.
    void SetNotices(const std::optional<std::string>& notices);
    /// The content folder the service serves from now on: a copy of `folder`, or none.
    void SetContent(const std::optional<std::filesystem::path>& folder);
    /// What the service keeps for a user: each table by name as its JSON text. For checks of the
    /// test tool; call it while no request is being answered.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> StoredTables(std::int64_t user);
    /// One action of the simulated team mates of the user (of the player who last asked for team
    /// data when none is given) at once; gives what happened, throws `Error` when it cannot happen.
    std::string MateAct(const std::string& action, std::optional<std::int64_t> user);
    /// A server mail to the user with (prop id, count) rewards, open for `lifetimeSeconds`; gives
    /// its id.
    std::string SendMail(std::int64_t user, const std::string& title, const std::string& content,
                         const std::vector<std::pair<int, int>>& rewards, std::int64_t lifetimeSeconds);
    /// The requests answered since the last call, in the order they were answered.
    [[nodiscard]] std::vector<ServiceRequest> TakeRequests();
    /// Requests whose reply a delay holds right now.
    [[nodiscard]] int HeldCount() const;

private:
    struct Connection;

    void Listen();
    void StopListening();
    void ReleaseLoop();
    /// Resumes the held replies whose time has come; the caller holds `_mutex`.
    void ReleaseDue();
    int Answer(MHD_Connection* connection, const char* url, const char* method, const char* upload,
               std::size_t* uploadSize, void** state);
    int Finish(MHD_Connection* connection, Connection& pending, const char* url, const char* method);
    int Send(MHD_Connection* connection, const ServiceRequest& record, const struct Reply& reply);
    void Record(ServiceRequest record);

    std::filesystem::path _dataDir;
    std::filesystem::path _settingsFile;
    ServiceSettings _settings;
    ServiceClock _clock;
    std::unique_ptr<PassSchedule> _passes;
    std::unique_ptr<ServiceStore> _store;
    std::unique_ptr<SocialService> _social;
    std::unique_ptr<ServiceRoutes> _routes;
    std::uint16_t _port = 0;

    /// Guards the daemon, the controls, the held replies and the record.
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    MHD_Daemon* _daemon = nullptr;
    std::atomic<bool> _stopping = false;
    bool _quit = false;
    std::map<std::string, double> _delays;
    std::set<std::string> _failing;
    std::map<std::string, Garbage> _garbage;
    std::vector<Connection*> _held;
    std::deque<ServiceRequest> _record;
    std::uint64_t _steps = 0;
    std::thread _releaser;
};

}  // namespace zindora::server
