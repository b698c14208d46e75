/*
 * Sends a form post or a GET through the HTTP client and reduces the result to one callback. Both
 * calls go through `Send`, which stores the callback and names `Completed` as the client's
 * receiver; `Completed` passes a 2xx reply on and turns every other outcome into a log line and
 * null.
 */
#include "game/account/http_mgr.h"

#include "engine/net/http_client.h"
#include "framework/logging/logs.h"

namespace zindora::account {
namespace {

constexpr const char* kPrefix = "Authentication HTTP Request: ";

std::string Outcome(const HttpResult& result) {
    switch (result.outcome) {
        case HttpOutcome::Finished:
            // Reached only for a status outside 200 to 299, as `Completed` returns earlier on
            // success. Status 404 with body "x" reads "Server sent Error:404--x".
            return "Server sent Error:" + std::to_string(result.status) + "-" + "-" + result.body;
        case HttpOutcome::Failed:
        case HttpOutcome::Refused: return "Error:" + result.error + "\nNo Exception";
        case HttpOutcome::Aborted: return "Request Aborted!";
        case HttpOutcome::TimedOut: return "Connection Timed Out!";
    }
    return "Unknown error!";
}

}  // namespace

HttpRequestId HttpMgr::Post(const std::string& url, const std::vector<HttpHeader>& headers,
                            const Form& parameters, Done done) {
    HttpRequest request{.method = HttpMethod::Post, .url = url, .headers = headers};
    if (!parameters.empty()) request.body = FormBody(parameters);
    return Send(std::move(request), std::move(done));
}

HttpRequestId HttpMgr::Git(const std::string& url, Done done) {
    return Send({.method = HttpMethod::Get, .url = url}, std::move(done));
}

void HttpMgr::Abort(HttpRequestId request) const {
    if (HttpClient::Exists()) HttpClient::Get().Abort(request);
}

HttpRequestId HttpMgr::Send(HttpRequest request, Done done) {
    // The slot is filled before the request goes out, so even an immediate completion finds this
    // callback.
    _cback = std::move(done);
    request.keepAlive = false;
    Logs::Net().Info("{0}{1}", kPrefix, request.url);
    return HttpClient::Get().Send(std::move(request), {this, &HttpMgr::Completed});
}

void HttpMgr::Completed(const HttpResult& result) {
    if (result.outcome == HttpOutcome::Finished && result.status >= 200 && result.status <= 299) {
        _cback(&result);
        return;
    }
    Logs::Net().Info("{0}{1}", kPrefix, Outcome(result));
    _cback(nullptr);
}

}  // namespace zindora::account
