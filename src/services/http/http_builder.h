#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/net/http_request.h"
#include "engine/net/http_result.h"
#include "services/http/request_result.h"

namespace zindora {

/// What the request builders of the two keyed request stacks share: one request to the game service,
/// filled in step by step, sent through the engine's client, its outcome made into a `ResultInfo`.
/// The "client-version" header goes on at once. Owned through `std::shared_ptr`: the manager and the
/// caller both hold it, and a completion for a builder that is gone is dropped.
class HttpBuilder : public std::enable_shared_from_this<HttpBuilder> {
public:
    using Finished = Callback<const ResultInfo&>;

    HttpBuilder(HttpMethod type, std::string url, Finished callback);
    virtual ~HttpBuilder() = default;
    HttpBuilder(const HttpBuilder&) = delete;
    HttpBuilder& operator=(const HttpBuilder&) = delete;

    std::string Key;
    std::any Tag;
    /// Seconds the manager gives the request before it reports a failure itself.
    float CustomTimeout = 100.0f;

    /// Where the outcome goes; a manager sets it once it holds the builder.
    void SetCallback(Finished callback) { _callback = std::move(callback); }

    /// Aborts the request in flight and forgets it, so that its outcome is never reported: for a
    /// manager that has reported the request itself already.
    void Abandon();

    [[nodiscard]] HttpMethod Type() const { return _request.method; }
    [[nodiscard]] bool IsRequesting() const { return _inFlight.IsSet(); }
    [[nodiscard]] const HttpRequest& Request() const { return _request; }

protected:
    void PutHeader(std::string name, std::string value);
    void PutBody(std::string body);
    /// A form field; the form becomes the body once `attach` has been asked for once.
    void PutField(std::string name, std::string value, bool attach);
    void SetTimeouts(std::optional<double> timeout, std::optional<double> connectTimeout);
    void SetKeepAlive(bool value) { _isKeepAlive = value; }
    void SetDisableCache(bool value) { _disableCache = value; }
    void SendNow();
    /// Whether the outcome belongs to the send in flight rather than an earlier one.
    [[nodiscard]] bool IsCurrent(const HttpResult& result) const { return result.id == _inFlight; }
    void AbortNow();
    /// Makes the outcome and hands it to the callback; a builder may first check its own state.
    virtual void OnFinished(const HttpResult& result);
    void Report(const HttpResult& result);

private:
    HttpRequest _request;
    std::vector<std::pair<std::string, std::string>> _encodedForm;
    bool _formAttached = false;
    bool _isKeepAlive = false;
    /// There is no cache under the client; kept so that callers may say it.
    bool _disableCache = true;
    double _timeout = 60.0;
    double _connectTimeout = 20.0;
    HttpRequestId _inFlight;
    Finished _callback;
};

}  // namespace zindora
