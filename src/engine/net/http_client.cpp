/*
 * Runs HTTP requests side by side on one curl multi handle. `Send` registers a transfer and either
 * starts it or completes it at once with an error; `Update` moves the data, applies time-outs and
 * calls back. A transfer stays in `_transfers` until just before its callback runs, and
 * `_completed` lists those that have a result. With wall timing curl measures the limits and
 * replies go out as they complete; on the engine's clock the client measures them and delivers in
 * the order of `_transfers`.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <array>
#include <span>

#include <curl/curl.h>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/net/url_check.h"

namespace zindora {
namespace {

constexpr long kMaxRedirects = 5;

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// For curl 0 means that no limit was set, so a tiny positive time is raised to one millisecond:
// 0.0004 s gives 1, 1.5 s gives 1500, and zero or less gives 0.
long Milliseconds(double seconds) {
    return seconds > 0.0 ? std::max(1L, static_cast<long>(seconds * 1000.0)) : 0L;
}

// Curl hands the body over in pieces, without a closing zero. Returning anything but the number of
// bytes received would make it abort the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* result) {
    static_cast<HttpResult*>(result)->body.append(data, size * count);
    return size * count;
}

// A redirect or an interim "100 Continue" starts a new response; only the last one's headers count.
size_t WriteHeader(char* data, size_t size, size_t count, void* result) {
    const std::string_view line(data, size * count);
    auto& response = *static_cast<HttpResult*>(result);
    auto& headers = response.headers;
    const size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
        headers.clear();
        // "HTTP/1.1 404 Not Found": what follows the code, if the server says anything.
        const size_t code = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the text starts at 13;
        // trimming takes off the line end.
        const size_t text = code == std::string_view::npos ? code : line.find(' ', code + 1);
        response.statusText = text == std::string_view::npos ? "" : std::string(Trim(line.substr(text + 1)));
    } else if (colon != std::string_view::npos) {
        // Only the first colon divides, so "X: 10:20" gives "X" and "10:20". A header sent twice
        // gives two entries.
        headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

// curl leaves out a header given with an empty value unless it is written with a semicolon.
std::string HeaderLine(const HttpHeader& header) {
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

curl_slist* HeaderList(std::span<const HttpHeader> headers, bool upload) {
    curl_slist* list = nullptr;
    // Curl copies each line, so the temporary string may go at once.
    for (const HttpHeader& header : headers) list = curl_slist_append(list, HeaderLine(header).c_str());
    // Servers answer without this round trip; waiting for a "100 Continue" only delays big uploads.
    if (upload) list = curl_slist_append(list, "Expect:");
    return list;
}

void SetSafety(CURL* easy, bool loopback) {
    // The certificate must lead to a trusted root, and the 2 below demands that it names the host
    // as well.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect could lead anywhere, so it is followed over HTTPS only.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy would carry loopback traffic off this machine, unencrypted.
    if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

void SetMethod(CURL* easy, HttpMethod method, const std::optional<std::string>& upload) {
    switch (method) {
        case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Post: curl_easy_setopt(easy, CURLOPT_POST, 1L); break;
        // This changes only the word in the request line; a body, if there is one, is attached
        // below.
        case HttpMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    }
    if (upload) {
        // Curl keeps the pointer and makes no copy, so the string must stay unchanged until the
        // transfer ends. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload->data());
    } else if (method == HttpMethod::Post) {
        // A POST without a body has to say that its length is 0, or curl would ask its read
        // callback for data.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    }
}

}  // namespace

// One request, from `Send` until its callback has run. Curl holds raw pointers to this object and
// to its error text, body and result, so it lives on the heap and must not move while the transfer
// runs.
struct HttpClient::Transfer {
    HttpRequestId id;
    Done done;
    bool loopback = false;
    // True while the easy handle is attached to the multi handle; `Finish` may be called only
    // then.
    bool running = false;
    // A reading of `Now`, so it stays 0 with wall timing.
    double sentAt = 0.0;
    double timeout = 0.0;
    double connectTimeout = 0.0;
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::unique_ptr<curl_slist, ListFree> headers;
    std::optional<std::string> upload;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    HttpResult result;
};

void HttpClient::MultiCleanup::operator()(void* multi) const {
    curl_multi_cleanup(multi);
}

HttpClient::HttpClient(HttpTiming timing) : _timing(timing) {
    // Being static, curl's global set-up runs once per process however many clients are made, and
    // a failure is remembered for the later ones.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) _multi.reset(curl_multi_init());
    if (!_multi) throw Error("cannot start the network client");
}

HttpClient::~HttpClient() {
    for (const auto& [id, transfer] : _transfers) {
        // Curl wants easy handles detached before they or the multi handle are cleaned up. The
        // callbacks of these transfers never run.
        if (transfer->running) curl_multi_remove_handle(_multi.get(), transfer->easy.get());
    }
}

HttpRequestId HttpClient::Send(HttpRequest request, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = HttpRequestId{++_lastId};
    transfer->done = std::move(done);
    transfer->result.id = transfer->id;
    Transfer& started = *transfer;
    // Registered before anything can fail, so that a refusal too reaches the caller through
    // `Deliver` and never from inside this call. Moving the pointer into the map leaves `started`
    // valid.
    _transfers.emplace(started.id, std::move(transfer));

    if (auto refusal = request.Refusal()) {
        started.result.outcome = HttpOutcome::Refused;
        started.result.error = std::move(*refusal);
        _completed.push_back(started.id);
    } else {
        Start(started, std::move(request));
    }
    return started.id;
}

void HttpClient::Start(Transfer& transfer, HttpRequest request) {
    transfer.easy.reset(curl_easy_init());
    transfer.loopback = CheckUrl(request.url).loopback;
    transfer.sentAt = Now();
    transfer.timeout = request.timeout;
    transfer.connectTimeout = request.connectTimeout;
    // A GET loses its body here. Otherwise the transfer takes it over, since curl reads it long
    // after the request is gone.
    if (request.method != HttpMethod::Get) transfer.upload = std::move(request.body);
    CURL* easy = transfer.easy.get();
    if (easy == nullptr) {
        transfer.result.error = "out of memory";
        // A failed start has its result already, and its callback runs in a later `Update`.
        _completed.push_back(transfer.id);
        return;
    }

    // Curl copies the URL, so `request` need not outlive this call.
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets `Pump` get from a finished easy handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.result);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer.result);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, request.keepAlive ? 0L : 1L);
    // On the engine's clock curl is given neither limit, and `ExpireByClock` applies both.
    if (_timing == HttpTiming::Wall) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
    }
    SetSafety(easy, transfer.loopback);
    SetMethod(easy, request.method, transfer.upload);
    // Curl only borrows the list, so the transfer owns it.
    transfer.headers.reset(HeaderList(request.headers, transfer.upload.has_value()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());

    if (curl_multi_add_handle(_multi.get(), easy) != CURLM_OK) {
        transfer.result.error = "cannot start the transfer";
        _completed.push_back(transfer.id);
        return;
    }
    transfer.running = true;
}

// The callback still runs, later and with the outcome `Aborted`. An id that is unknown or already
// delivered is ignored.
void HttpClient::Abort(HttpRequestId id) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return;
    Transfer& transfer = *found->second;
    if (transfer.running) {
        Finish(transfer, HttpOutcome::Aborted, "aborted");
        return;
    }
    // The answer came but the caller has not seen it: it asked not to.
    transfer.result = HttpResult{.id = id, .outcome = HttpOutcome::Aborted, .error = "aborted"};
}

void HttpClient::Update() {
    if (_transfers.empty()) return;
    Pump();
    // Comes after `Pump`, so that a reply which has just completed wins over a limit reached in
    // the same frame.
    if (_timing == HttpTiming::EngineClock) ExpireByClock();
    Deliver();
}

int HttpClient::LoopbackInFlight() const {
    return static_cast<int>(std::ranges::count_if(
        _transfers, [](const auto& entry) { return entry.second->running && entry.second->loopback; }));
}

// Blocks until no more than `held()` loopback transfers are running, or none when `held` is empty;
// false when the limit passes first. It only moves data: callbacks wait for `Update`, and limits
// on the engine's clock are not checked here.
bool HttpClient::WaitForLoopback(std::chrono::milliseconds limit, const std::function<int()>& held) {
    constexpr std::chrono::milliseconds kSlice{50};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Pump();
        if (LoopbackInFlight() <= (held ? held() : 0)) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // Wakes early when a socket stirs. The slice caps the sleep at 50 ms, so that `held` is
        // asked again even if nothing arrives.
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(std::min(left, kSlice).count()), nullptr);
    }
}

void HttpClient::Pump() {
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied out now, because removing the handle in `Finish` makes the message invalid.
        const CURLcode code = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            transfer->result.status = static_cast<int>(status);
            // A 404 ends up here too: `Finished` means that a whole response came, whatever its
            // status.
            Finish(*transfer, HttpOutcome::Finished);
        } else {
            // The buffer has the more exact text, but curl does not fill it for every error.
            const std::string why =
                transfer->errorText[0] != '\0' ? transfer->errorText.data() : curl_easy_strerror(code);
            Finish(*transfer, code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed,
                   why);
        }
    }
}

// Detaches the transfer and queues it for delivery; the transfer itself stays in the map. It must
// be running, or its id would be queued twice.
void HttpClient::Finish(Transfer& transfer, HttpOutcome outcome, std::string error) {
    curl_multi_remove_handle(_multi.get(), transfer.easy.get());
    transfer.running = false;
    transfer.result.outcome = outcome;
    if (outcome != HttpOutcome::Finished) {
        // Half a reply may have come in before the failure, and the caller must not take it for a
        // whole one.
        transfer.result.status = 0;
        transfer.result.headers.clear();
        transfer.result.body.clear();
        transfer.result.error = std::move(error);
    }
    _completed.push_back(transfer.id);
}

void HttpClient::ExpireByClock() {
    const double now = Now();
    // `Finish` leaves the map as it is, so calling it within this loop is allowed.
    for (const auto& [id, transfer] : _transfers) {
        if (!transfer->running) continue;
        const double waited = now - transfer->sentAt;
        curl_off_t connected = 0;
        curl_easy_getinfo(transfer->easy.get(), CURLINFO_CONNECT_TIME_T, &connected);
        const bool late = transfer->timeout > 0.0 && waited >= transfer->timeout;
        // A connect time of 0 is taken as not connected yet. With limits of 5 s to connect and 30
        // s in all, an unconnected transfer ends at 5 s and a connected one at 30 s.
        const bool unreached =
            transfer->connectTimeout > 0.0 && connected == 0 && waited >= transfer->connectTimeout;
        if (late || unreached) {
            Finish(*transfer, HttpOutcome::TimedOut, fmt::format("no answer after {} s", waited));
        }
    }
}

std::vector<HttpRequestId> HttpClient::DeliverableNow() const {
    // A copy, since callbacks may add to `_completed` while `Deliver` goes through the list.
    if (_timing == HttpTiming::Wall) return _completed;
    std::vector<HttpRequestId> ready;
    for (const auto& [id, transfer] : _transfers) {
        // A reply waits for those before it: with the first done, the second running and the third
        // done, only the first goes out. The speed of the network thus cannot change the order of
        // callbacks.
        if (transfer->running) break;
        ready.push_back(id);
    }
    return ready;
}

void HttpClient::Deliver() {
    for (const HttpRequestId id : DeliverableNow()) {
        const auto found = _transfers.find(id);
        // The list is a snapshot, and an earlier callback may have led to this id being delivered.
        if (found == _transfers.end()) continue;
        const std::unique_ptr<Transfer> transfer = std::move(found->second);
        // Taken out before the callback runs, so that it may send or abort freely; aborting its
        // own id then finds nothing. The local pointer keeps the result alive until the callback
        // returns.
        _transfers.erase(found);
        std::erase(_completed, id);
        Guarded("network reply", [&] { transfer->done(transfer->result); });
    }
}

double HttpClient::Now() const {
    // Without an engine clock each reading is 0, so no waiting time builds up.
    return _timing == HttpTiming::EngineClock && Clock::Exists() ? Clock::Get().RealTime() : 0.0;
}

}  // namespace zindora
