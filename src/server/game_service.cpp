/*
 * Runs the HTTP service on the loopback address with libmicrohttpd and lets a test tool disturb
 * it. The daemon calls `Answer` until a request's body is complete; `Finish` then applies the
 * faults set for its path, asks the routes for a reply, and `Send` queues and records it. A
 * delayed request is suspended and listed in `_held` until the releaser thread or `Follow` finds
 * it due, after which the daemon calls `Answer` for it again. `_mutex` guards the fault tables,
 * the held list, the record and the daemon pointer, which is null while the service is down.
 */
#include "server/game_service.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/exchange.h"
#include "server/service_routes.h"
#include "server/service_store.h"
#include "server/social_service.h"

namespace zindora::server {
namespace {

constexpr unsigned kConnectionTimeoutSeconds = 60;
constexpr std::size_t kMaxRecords = 10'000;
constexpr auto kReleaseTick = std::chrono::milliseconds(5);

MHD_Result Result(int value) {
    return value == MHD_YES ? MHD_YES : MHD_NO;
}

/// Only this machine may talk to the service, whatever address it was reached by.
MHD_Result AcceptLoopback(void*, const sockaddr* address, socklen_t) {
    if (address->sa_family == AF_INET) {
        const auto* ip = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(ip->sin_addr.s_addr) >> 24U) == 127 ? MHD_YES : MHD_NO;
    }
    if (address->sa_family == AF_INET6) {
        const auto* ip = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&ip->sin6_addr) ? MHD_YES : MHD_NO;
    }
    return MHD_NO;
}

// Names are lowered here because `Exchange::Header` compares exactly. Returning `MHD_YES` keeps
// the iteration going to the next header.
MHD_Result AddValue(void* values, MHD_ValueKind, const char* name, const char* value) {
    std::string key(name != nullptr ? name : "");
    std::ranges::transform(key, key.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    static_cast<std::multimap<std::string, std::string>*>(values)->emplace(std::move(key),
                                                                           value != nullptr ? value : "");
    return MHD_YES;
}

// Unlike header names, query names keep their case. An argument without a value, as in "?a", is
// stored with an empty text.
MHD_Result AddArgument(void* values, MHD_ValueKind, const char* name, const char* value) {
    static_cast<std::multimap<std::string, std::string>*>(values)->emplace(name != nullptr ? name : "",
                                                                           value != nullptr ? value : "");
    return MHD_YES;
}

/// Makes a file that only its owner can read before anyone else writes into it.
void MakeOwnerOnlyFile(const std::filesystem::path& file) {
    // Without `O_TRUNC` an existing database keeps its content, and the mode applies only when the
    // file is created here. `O_NOFOLLOW` makes a symbolic link at this name an error.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) throw Error("cannot make {}: {}", file.string(), std::strerror(errno));
    close(fd);
}

}  // namespace

// What is kept for one request between the daemon's calls. `Answer` makes it at the first call and
// the completion callback in `Listen` frees it; `_held` only borrows it. `due` is in seconds on
// the scale of `_clock.Elapsed()`, and `wasHeld` stays true after the release so that a request
// waits only once.
struct GameService::Connection {
    MHD_Connection* connection = nullptr;
    std::string body;
    bool tooLarge = false;
    bool wasHeld = false;
    double due = 0.0;
};

// One line for each request, the optional parts last: a GET of /a answered with 200 for user 7
// reads "GET /a 200 user 7".
std::string ServiceRequest::Text() const {
    std::string text = fmt::format("{} {} {}", method, path, status);
    if (user) text += fmt::format(" user {}", *user);
    if (!members.empty()) text += fmt::format(" {}", fmt::join(members, " "));
    return text;
}

GameService::GameService(const Setup& setup)
    : _dataDir(setup.dataDir),
      _settingsFile(setup.settingsFile.value_or(setup.dataDir / "settings.json")),
      _clock(setup.timing),
      _port(setup.port) {
    _clock.Follow(setup.start);
    std::error_code error;
    // True only when a folder was made, so the permissions of a folder that was already there are
    // left alone. The test below covers a failure of either call.
    if (std::filesystem::create_directories(_dataDir, error)) {
        std::filesystem::permissions(_dataDir, std::filesystem::perms::owner_all, error);
    }
    if (error) throw Error("cannot make {}: {}", _dataDir.string(), error.message());
    std::filesystem::create_directories(_dataDir / "content", error);
    _settings = ServiceSettings::LoadOrCreate(_settingsFile);
    const std::filesystem::path database = _dataDir / "service.db";
    // Before the store opens the database, so that a new file has its narrow mode before any data
    // is in it.
    MakeOwnerOnlyFile(database);
    _store = std::make_unique<ServiceStore>(database, setup.setAsideDamagedDatabase
                                                          ? ServiceStore::Damaged::SetAside
                                                          : ServiceStore::Damaged::Fail);
    _social = std::make_unique<SocialService>(database, _settings, _clock);
    _passes = std::make_unique<PassSchedule>(_settings.passSeasons, _settings.passSeasonDays);
    // Last of the parts, since it is handed the store, the social service and the passes; and
    // before `Listen`, because a request may arrive as soon as the daemon runs.
    _routes = std::make_unique<ServiceRoutes>(*_store, *_social, *_passes, _settings, _clock, _dataDir);
    Listen();
    try {
        // Only after `Listen`, which replaces a requested port of 0 with the real one.
        ServiceSettings::WriteAddress(_settingsFile, _port);
        _releaser = std::thread([this] { ReleaseLoop(); });
    } catch (...) {
        // No destructor runs for a service half made, and the daemon must not outlive it.
        StopListening();
        throw;
    }
    Log::Info("service: listening on {}", BaseUrl());
}

std::optional<std::filesystem::path> GameService::DamagedDatabaseSetAside() const {
    return _store->SetAsideAs();
}

GameService::~GameService() {
    {
        // The lock is given up again before the join, because `ReleaseLoop` needs it to come out
        // of its wait and see `_quit`.
        const std::scoped_lock lock(_mutex);
        _quit = true;
    }
    _wake.notify_all();
    _releaser.join();
    StopListening();
    Log::Info("service: stopped");
}

std::string GameService::BaseUrl() const {
    return fmt::format("http://127.0.0.1:{}", _port);
}

void GameService::Listen() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(_port);
    // `MHD_ALLOW_SUSPEND_RESUME` is what permits `Finish` to suspend a delayed request.
    const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_AUTO | MHD_ALLOW_SUSPEND_RESUME;
    const auto answer = +[](void* service, MHD_Connection* connection, const char* url, const char* method,
                            const char*, const char* upload, size_t* uploadSize, void** state) {
        return Result(
            static_cast<GameService*>(service)->Answer(connection, url, method, upload, uploadSize, state));
    };
    const auto completed = +[](void* service, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        auto* pending = static_cast<Connection*>(*state);
        // A connection can end before `Answer` has made its state.
        if (pending == nullptr) return;
        auto& self = *static_cast<GameService*>(service);
        {
            const std::scoped_lock lock(self._mutex);
            // Must come before the delete: a request that ends while held would otherwise leave
            // `ReleaseDue` a dangling pointer.
            std::erase(self._held, pending);
        }
        delete pending;  // NOLINT: the daemon's handle for the connection, made in Answer
    };
    MHD_Daemon* daemon =
        MHD_start_daemon(flags, _port, &AcceptLoopback, nullptr, answer, this, MHD_OPTION_SOCK_ADDR, &address,
                         MHD_OPTION_NOTIFY_COMPLETED, completed, this, MHD_OPTION_CONNECTION_TIMEOUT,
                         kConnectionTimeoutSeconds, MHD_OPTION_END);
    if (daemon == nullptr) throw Error("the service cannot listen on 127.0.0.1:{}", _port);
    // With port 0 the system chooses one. Keeping the number means `BaseUrl` is right and a later
    // `SetDown(false)` listens on the same port again.
    _port = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    const std::scoped_lock lock(_mutex);
    _daemon = daemon;
}

void GameService::StopListening() {
    MHD_Daemon* daemon = nullptr;
    {
        const std::scoped_lock lock(_mutex);
        if (_daemon == nullptr) return;
        // Held connections are let go first; the handler then closes them without a reply.
        _stopping = true;
        for (Connection* pending : _held) MHD_resume_connection(pending->connection);
        _held.clear();
        // Cleared under the lock, so `IsDown` is true from here on and a second call returns at
        // once.
        daemon = std::exchange(_daemon, nullptr);
    }
    // Outside the lock: this waits for the daemon's threads, and their handlers take `_mutex`, so
    // holding it here could deadlock.
    MHD_stop_daemon(daemon);
    // Reset so that requests are answered after a new `Listen`.
    _stopping = false;
}

// Holds `_mutex` except while waiting. The wait has a time limit because the clock can pass a due
// time without anyone notifying; waking early does no harm, as `ReleaseDue` checks each request's
// time.
void GameService::ReleaseLoop() {
    std::unique_lock lock(_mutex);
    while (!_quit) {
        _wake.wait_for(lock, kReleaseTick);
        ReleaseDue();
    }
}

// The caller must hold `_mutex`. A request held at 10 s with a delay of 2.5 s has `due` 12.5 and
// goes at the first call where `now` is at least that.
void GameService::ReleaseDue() {
    const double now = _clock.Elapsed();
    std::erase_if(_held, [&](Connection* pending) {
        if (pending->due > now) return false;
        MHD_resume_connection(pending->connection);
        return true;
    });
}

int GameService::Answer(MHD_Connection* connection, const char* url, const char* method, const char* upload,
                        std::size_t* uploadSize, void** state) {
    // The first call for a request brings only its headers, so the state is made here and the body
    // follows in later calls.
    if (*state == nullptr) {
        *state = new Connection{.connection = connection};  // NOLINT: freed when the connection completes
        const char* length =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        // A body of exactly `kMaxBodyBytes` is let in. A request without this header passes too
        // and is measured as it arrives.
        if (length != nullptr && std::strtoull(length, nullptr, 10) > kMaxBodyBytes) {
            // Refused before the body is read; the connection closes after the reply.
            return Send(connection, {.method = method, .path = url},
                        Reply::Refusal(413, "the body is too large"));
        }
        return MHD_YES;
    }
    auto& pending = *static_cast<Connection*>(*state);
    // A piece of the body: it is taken whole, and setting the size to 0 tells the daemon so. The
    // call that finds 0 here marks the end of the body.
    if (*uploadSize != 0) {
        // Once over the limit, what was gathered is freed and later pieces are dropped; `Finish`
        // refuses the request when the body ends.
        if (!pending.tooLarge && pending.body.size() + *uploadSize > kMaxBodyBytes) {
            pending.tooLarge = true;
            pending.body.clear();
        }
        if (!pending.tooLarge) pending.body.append(upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }
    // Reached by held requests that `StopListening` resumed; `MHD_NO` closes the connection.
    if (_stopping) return MHD_NO;
    return Finish(connection, pending, url, method);
}

// Runs twice for a delayed request, first to suspend it and again after its release. Failing and
// garbage are looked up each time, so the faults in force at the release are the ones that count.
// A failing path never reaches the routes, while a garbage one does, and only its reply is spoilt.
int GameService::Finish(MHD_Connection* connection, Connection& pending, const char* url,
                        const char* method) {
    ServiceRequest record{.method = method, .path = url};
    bool failing = false;
    std::optional<Garbage> garbage;
    {
        const std::scoped_lock lock(_mutex);
        failing = _failing.contains(record.path);
        if (const auto spoilt = _garbage.find(record.path); spoilt != _garbage.end())
            garbage = spoilt->second;
        const auto delay = _delays.find(record.path);
        // `wasHeld` lets the second pass through; without it a delayed path would be held again
        // and again.
        if (!pending.wasHeld && delay != _delays.end()) {
            pending.wasHeld = true;
            pending.due = _clock.Elapsed() + delay->second;
            _held.push_back(&pending);
            // Listed and suspended under one lock, so that `ReleaseDue` cannot resume the
            // connection before it is suspended.
            MHD_suspend_connection(connection);
            return MHD_YES;
        }
    }
    if (failing) return Send(connection, record, Reply::Refusal(500, "the service is failing on purpose"));
    if (pending.tooLarge) return Send(connection, record, Reply::Refusal(413, "the body is too large"));

    Exchange exchange{
        .method = method, .path = url, .headers = {}, .query = {}, .body = std::move(pending.body)};
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &AddValue, &exchange.headers);
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &AddArgument, &exchange.query);
    Reply reply;
    // No exception may pass into the C library that called us, so a route's failure becomes a 500.
    try {
        reply = _routes->Handle(exchange);
    } catch (const std::exception& failure) {
        Log::Error("service: {} {} failed: {}", record.method, record.path, failure.what());
        reply = Reply::Refusal(500, "the service failed");
    }
    if (garbage) {
        // `Send` would pass a file on untouched, so its bytes are loaded into the body to be
        // spoilt. A file that cannot be read counts as empty.
        if (reply.file) {
            reply.body = ReadFile(*reply.file).value_or("");
            reply.file.reset();
        }
        reply.body = Spoil(reply.body, *garbage);
    }
    return Send(connection, record, reply);
}

// Every reply goes out here, refusals included, so each one is recorded. The result goes back to
// the daemon, which closes the connection on `MHD_NO`.
int GameService::Send(MHD_Connection* connection, const ServiceRequest& record, const Reply& reply) {
    MHD_Response* response = nullptr;
    if (reply.file) {
        const int fd = open(reply.file->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat status {};
        // The check is made on the open descriptor and not on the path, so the file checked is the
        // file sent. From here the response owns `fd` and closes it; the branch below closes one
        // that was not handed over.
        if (fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
            response = MHD_create_response_from_fd(static_cast<std::uint64_t>(status.st_size), fd);
        } else if (fd >= 0) {
            close(fd);
        }
        // Goes one level deep at most, since a refusal carries no file.
        if (response == nullptr) return Send(connection, record, Reply::Refusal(404, "not found"));
    } else {
        // Copied, because the daemon may still be sending after `reply` is gone.
        response = MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                                   MHD_RESPMEM_MUST_COPY);
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    // Every answer is fresh: the content folder never answers 304.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    ServiceRequest done = record;
    {
        // Taken before the reply leaves: once the game has it, the test tool's clock may move on.
        const std::scoped_lock lock(_mutex);
        done.step = _steps;
    }
    const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
    // Gives up only our own reference; a queued response lives until the daemon has sent it.
    MHD_destroy_response(response);

    done.status = reply.status;
    done.user = reply.user;
    done.members = reply.members;
    if (done.status >= 400) Log::Info("service: {} {} answered {}", done.method, done.path, done.status);
    Record(std::move(done));
    return queued;
}

// Takes `_mutex` itself, so it must be called without it. At 10,000 records the next one pushes
// out the oldest.
void GameService::Record(ServiceRequest record) {
    const std::scoped_lock lock(_mutex);
    _record.push_back(std::move(record));
    if (_record.size() > kMaxRecords) _record.pop_front();
}

void GameService::Follow(const DeviceTime& device) {
    _clock.Follow(device);
    // At once rather than on the releaser's next turn: a reply that is due no longer counts as held,
    // so the test tool waits for it before its clock moves on, and a run repeats.
    const std::scoped_lock lock(_mutex);
    // `Send` stamps each record with this count, which tells between which two clock moves a reply
    // was made.
    ++_steps;
    ReleaseDue();
}

void GameService::SetDown(bool down) {
    if (down) {
        StopListening();
    } else if (!IsDown()) {
        return;
    } else {
        Listen();
    }
}

bool GameService::IsDown() const {
    const std::scoped_lock lock(_mutex);
    return _daemon == nullptr;
}

// Applies to requests that reach `Finish` from now on; one already held keeps its due time. Zero
// or less removes the delay.
void GameService::SetDelay(const std::string& path, double seconds) {
    const std::scoped_lock lock(_mutex);
    if (seconds > 0)
        _delays[path] = seconds;
    else
        _delays.erase(path);
}

void GameService::SetFailing(const std::string& path, bool failing) {
    const std::scoped_lock lock(_mutex);
    if (failing)
        _failing.insert(path);
    else
        _failing.erase(path);
}

void GameService::SetGarbage(const std::string& path, std::optional<Garbage> kind) {
    const std::scoped_lock lock(_mutex);
    if (kind)
        _garbage.insert_or_assign(path, *kind);
    else
        _garbage.erase(path);
}

// Requests already held are not let go by this; they still wait until they are due.
void GameService::ClearFaults() {
    const std::scoped_lock lock(_mutex);
    _delays.clear();
    _failing.clear();
    _garbage.clear();
}

void GameService::SetClock(WallTime wall) {
    _clock.Set(wall);
}

void GameService::SetPassSeasons(const std::vector<PassSeason>& seasons) {
    // Written first, so that if this throws the running schedule stays as it was.
    ServiceSettings::WritePassSeasons(_settingsFile, seasons);
    _passes->Set(seasons);
}

void GameService::SetNotices(const std::optional<std::string>& notices) {
    const std::filesystem::path file = _dataDir / "notices.json";
    std::error_code error;
    if (!notices) {
        // Removing a file that is not there is no error, so clearing twice is fine.
        std::filesystem::remove(file, error);
        if (error) throw Error("cannot remove the notices: {}", error.message());
        return;
    }
    // Beside it first and renamed over, so that a request being answered never reads half of it.
    const std::filesystem::path temporary = _dataDir / "notices.json.new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << *notices;
        // Flushed inside the block so that a failed write shows before the rename, and the stream
        // is closed by then.
        if (!out.flush()) throw Error("cannot write the notices");
    }
    std::filesystem::rename(temporary, file, error);
    if (error) throw Error("cannot write the notices: {}", error.message());
}

void GameService::SetContent(const std::optional<std::filesystem::path>& folder) {
    const std::filesystem::path content = _dataDir / "content";
    const std::filesystem::path fresh = _dataDir / "content.new";
    std::error_code error;
    // Clears what an interrupted earlier call may have left, which would otherwise mix with the
    // new copy or stop it.
    std::filesystem::remove_all(fresh, error);
    // Copied beside it first, so that a request finds the old folder or the new one, not a part.
    if (folder) std::filesystem::copy(*folder, fresh, std::filesystem::copy_options::recursive, error);
    if (error) throw Error("cannot copy the content {}: {}", folder->string(), error.message());
    std::filesystem::remove_all(content, error);
    // Without a folder the old content is removed and nothing takes its place.
    if (!error && folder) std::filesystem::rename(fresh, content, error);
    if (error) throw Error("cannot replace the content: {}", error.message());
}

std::vector<std::pair<std::string, std::string>> GameService::StoredTables(std::int64_t user) {
    return _store->Documents(user);
}

std::string GameService::MateAct(const std::string& action, std::optional<std::int64_t> user) {
    return _social->MateAct(action, user);
}

std::string GameService::SendMail(std::int64_t user, const std::string& title, const std::string& content,
                                  const std::vector<std::pair<int, int>>& rewards,
                                  std::int64_t lifetimeSeconds) {
    return _social->SendMail(user, title, content, rewards, lifetimeSeconds);
}

// Copies and clears under one lock, so a request recorded meanwhile lands in this batch or the
// next, never in both or neither.
std::vector<ServiceRequest> GameService::TakeRequests() {
    const std::scoped_lock lock(_mutex);
    std::vector<ServiceRequest> taken(_record.begin(), _record.end());
    _record.clear();
    return taken;
}

int GameService::HeldCount() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_held.size());
}

}  // namespace zindora::server
