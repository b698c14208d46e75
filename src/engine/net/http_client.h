#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/current.h"
#include "engine/net/http_request.h"
#include "engine/net/http_result.h"

namespace zindora {

/// How the client keeps time and order.
enum class HttpTiming {
    /// Time-outs in real seconds; each completion as soon as it comes.
    Wall,
    /// For runs on a virtual clock: time-outs in the engine clock's real time, and completions in the
    /// order the requests were sent, so that a run repeats exactly.
    EngineClock,
};

/// The game's one way to the network, for every request layer above it. Requests run beside the
/// game; their completions, aborts and refusals included, arrive on the main thread in a later
/// `Update`, never inside the call that sent or aborted them, so a caller always finishes its own
/// step first. Certificates are checked; plain HTTP goes only to this machine.
///
/// Main thread only. The engine calls `Update` once a frame, before the game's own updates.
class HttpClient : public Current<HttpClient> {
public:
    using Done = Callback<const HttpResult&>;

    explicit HttpClient(HttpTiming timing = HttpTiming::Wall);
    /// Drops whatever is still in flight without calling back.
    ~HttpClient();

    /// Starts the request, or refuses it with a result in the next update. `done` is called once,
    /// unless its owner has gone by then.
    HttpRequestId Send(HttpRequest request, Done done);
    /// The request then completes as `Aborted`, unless it had been delivered already.
    void Abort(HttpRequestId id);

    /// Moves the transfers on and delivers what has completed.
    void Update();

    /// For the test tool, which holds its clock while the local service is still answering.
    [[nodiscard]] bool HasLoopbackInFlight() const { return LoopbackInFlight() > 0; }
    [[nodiscard]] int LoopbackInFlight() const;
    /// Blocks until no more loopback requests are in flight than `held` says the service holds on
    /// purpose (a reply it delays until its clock moves on), for at most `limit` of real time.
    /// Delivers nothing. False when the limit ran out first.
    bool WaitForLoopback(std::chrono::milliseconds limit, const std::function<int()>& held = {});

private:
    struct Transfer;
    struct MultiCleanup {
        void operator()(void* multi) const;
    };

    void Start(Transfer& transfer, HttpRequest request);
    void Pump();
    void Finish(Transfer& transfer, HttpOutcome outcome, std::string error = {});
    void ExpireByClock();
    void Deliver();
    [[nodiscard]] std::vector<HttpRequestId> DeliverableNow() const;
    [[nodiscard]] double Now() const;

    HttpTiming _timing;
    std::unique_ptr<void, MultiCleanup> _multi;
    std::uint64_t _lastId = 0;
    /// By id, which is also the order of sending.
    std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
    /// Completed ones not yet delivered, in the order they completed.
    std::vector<HttpRequestId> _completed;
};

}  // namespace zindora
