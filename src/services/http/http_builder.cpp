/*
 * Gathers the parts of one request, sends it and hands the outcome to the callback as a
 * `ResultInfo`. `SendNow` keeps the handle of the running request, which the abort methods use and
 * `Report` clears.
 */
#include "services/http/http_builder.h"

#include "engine/net/http_client.h"
#include "services/server_config.h"

namespace zindora {

HttpBuilder::HttpBuilder(HttpMethod type, std::string url, Finished callback)
    : _callback(std::move(callback)) {
    _request.method = type;
    _request.url = std::move(url);
    _request.headers.push_back({"client-version", ServerConfig::Get().appVersion});
}

void HttpBuilder::PutHeader(std::string name, std::string value) {
    _request.headers.push_back({std::move(name), std::move(value)});
}

// The form fields gathered so far are kept, so a later attached field replaces this body with the
// whole form.
void HttpBuilder::PutBody(std::string body) {
    _request.body = std::move(body);
    _formAttached = false;
}

// Once one field attaches, all do: a=1 unattached leaves the body alone, then b=2 attached builds
// it from both.
void HttpBuilder::PutField(std::string name, std::string value, bool attach) {
    _encodedForm.emplace_back(std::move(name), std::move(value));
    _formAttached = _formAttached || attach;
    if (_formAttached) _request.body = FormBody(_encodedForm);
}

void HttpBuilder::SetTimeouts(std::optional<double> timeout, std::optional<double> connectTimeout) {
    if (timeout) _timeout = *timeout;
    if (connectTimeout) _connectTimeout = *connectTimeout;
}

void HttpBuilder::SendNow() {
    _request.keepAlive = _isKeepAlive;
    _request.timeout = _timeout;
    _request.connectTimeout = _connectTimeout;
    // The request holds no ownership: if the builder is gone by then, the result is dropped. The
    // builder must itself be owned by a `shared_ptr`, or the lock finds nothing.
    std::weak_ptr<HttpBuilder> self = weak_from_this();
    _inFlight = HttpClient::Get().Send(_request, Unowned([self](const HttpResult& result) {
                                           if (const auto builder = self.lock()) builder->OnFinished(result);
                                       }));
}

void HttpBuilder::AbortNow() {
    if (_inFlight.IsSet()) HttpClient::Get().Abort(_inFlight);
}

void HttpBuilder::Abandon() {
    AbortNow();
    _inFlight = {};
}

void HttpBuilder::OnFinished(const HttpResult& result) {
    Report(result);
}

void HttpBuilder::Report(const HttpResult& result) {
    // Cleared before the callback runs, and only for the matching request, so a late result cannot
    // wipe the handle of a newer one.
    if (result.id == _inFlight) _inFlight = {};
    ResultInfo info{Key, Tag, StateOf(result), std::make_shared<const HttpResult>(result)};
    // The copy keeps the running function alive even if the callback changes the member.
    const Finished callback = _callback;
    callback(info);
}

}  // namespace zindora
