#include "services/http/own_http_mgr.h"

#include <algorithm>

#include "engine/net/http_client.h"
#include "services/server_config.h"

namespace zindora {

OwnHttpMgr& OwnHttpMgr::I() {
    static OwnHttpMgr instance;
    return instance;
}

bool OwnHttpMgr::IsInFlight(std::string_view key) const {
    return !key.empty() && std::any_of(_allRequests.begin(), _allRequests.end(),
                                       [key](const auto& entry) { return entry.second.key == key; });
}

HttpRequestId OwnHttpMgr::SendGet(std::string url, std::span<const HttpHeader> headers, Done cback,
                                  std::string_view key) {
    return Send(HttpMethod::Get, std::move(url), headers, std::nullopt, std::move(cback), key);
}

void OwnHttpMgr::SendPost(std::string url, std::span<const HttpHeader> headers, const FormFields& parameters,
                          Done cback, std::string_view key) {
    std::optional<std::string> body;
    if (!parameters.empty()) body = FormBody(parameters);
    Send(HttpMethod::Post, std::move(url), headers, std::move(body), std::move(cback), key);
}

void OwnHttpMgr::SendPost(std::string url, std::span<const HttpHeader> headers, std::string body, Done cback,
                          std::string_view key) {
    Send(HttpMethod::Post, std::move(url), headers, std::move(body), std::move(cback), key);
}

void OwnHttpMgr::SendDelete(std::string url, std::span<const HttpHeader> headers, std::string body,
                            Done cback, std::string_view key) {
    std::optional<std::string> sent;
    if (!body.empty()) sent = std::move(body);
    Send(HttpMethod::Delete, std::move(url), headers, std::move(sent), std::move(cback), key);
}

HttpRequestId OwnHttpMgr::Send(HttpMethod method, std::string url, std::span<const HttpHeader> headers,
                               std::optional<std::string> body, Done cback, std::string_view key) {
    if (IsInFlight(key)) return {};
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers.assign(headers.begin(), headers.end());
    request.headers.push_back({"client-version", ServerConfig::Get().appVersion});
    request.body = std::move(body);
    request.keepAlive = _isKeepAlive;
    request.timeout = _timeout;
    request.connectTimeout = _connectTimeout;
    const HttpRequestId id = HttpClient::Get().Send(std::move(request), &OwnHttpMgr::OnFinished);
    if (!key.empty()) _allRequests[id] = {std::string(key), std::move(cback)};
    return id;
}

void OwnHttpMgr::OnFinished(const HttpResult& result) {
    auto& self = I();
    const auto entry = self._allRequests.find(result.id);
    if (entry == self._allRequests.end()) return;
    // The key stays registered while its callback runs, so the callback cannot send it again.
    if (result.outcome != HttpOutcome::Aborted) {
        const Done callback = entry->second.onCallback;
        callback(result.IsSuccess() ? &result : nullptr);
    }
    self._allRequests.erase(result.id);
}

void HttpMgrBase::Parsed(std::string_view /*key*/, const ServerDataRootBase& /*envelope*/) {}

const std::string& RequestMgr::ServerUrl() {
    return ServerConfig::Get().serviceUrl;
}

}  // namespace zindora
