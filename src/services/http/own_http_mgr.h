#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/net/http_request.h"
#include "engine/net/http_result.h"
#include "engine/scene/component.h"
#include "services/http/server_data_root.h"

namespace zindora {

/// The fields of a URL-encoded form, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The shared client of the feature requests (teams, energy, red dots, rankings, notices, account
/// deletion). A key names each request; while one with a key is in flight, a second with the same key
/// is refused and its callback dropped, so a double tap never sends twice. The callback gets the
/// response of a success (200 to 299, 304), or null for any failure; an aborted request calls nothing.
/// One instance for the run, main thread only.
class OwnHttpMgr {
public:
    /// Gets the response, or null.
    using Done = Callback<const HttpResult*>;

    [[nodiscard]] static OwnHttpMgr& I();

    /// These apply to requests sent afterwards.
    void IsKeepAlive(bool value) { _isKeepAlive = value; }
    /// There is no cache under the client, so this is kept for callers only.
    void DisableCache(bool value) { _disableCache = value; }
    void Timeout(double seconds) { _timeout = seconds; }
    void ConnectTimeout(double seconds) { _connectTimeout = seconds; }

    /// Nothing (an unset id) when the key is in flight already.
    HttpRequestId SendGet(std::string url, std::span<const HttpHeader> headers, Done cback,
                          std::string_view key);
    /// A form body only when there are fields; else no body.
    void SendPost(std::string url, std::span<const HttpHeader> headers, const FormFields& parameters,
                  Done cback, std::string_view key);
    /// The JSON text as the body.
    void SendPost(std::string url, std::span<const HttpHeader> headers, std::string body, Done cback,
                  std::string_view key);
    /// The text as the body when it is not empty; else no body.
    void SendDelete(std::string url, std::span<const HttpHeader> headers, std::string body, Done cback,
                    std::string_view key);

    /// Whether a request with this key is in flight.
    [[nodiscard]] bool IsInFlight(std::string_view key) const;

private:
    struct HttpInfo {
        std::string key;
        Done onCallback;
    };

    HttpRequestId Send(HttpMethod method, std::string url, std::span<const HttpHeader> headers,
                       std::optional<std::string> body, Done cback, std::string_view key);
    static void OnFinished(const HttpResult& result);

    bool _isKeepAlive = false;
    bool _disableCache = false;
    double _timeout = 60.0;
    double _connectTimeout = 20.0;
    /// Requests in flight that carry a key.
    std::map<HttpRequestId, HttpInfo> _allRequests;
};

/// Base of the feature clients that live on a scene object (notices, account deletion, red dots...):
/// the headers each request is built with, and the three reads of its reply. A client that wants to
/// announce its replies overrides `Parsed`.
class HttpMgrBase : public Component {
public:
    /// Cleared and filled again before each request.
    std::vector<HttpHeader> headers;

    [[nodiscard]] ServerDataRootBase SendInfo(std::string_view key, const HttpResult* resp) {
        auto root = EnvelopeParse::Base(resp, key);
        Parsed(key, root);
        return root;
    }
    template <class T>
    [[nodiscard]] ServerDataRoot<T> SendInfo(std::string_view key, const HttpResult* resp) {
        auto root = EnvelopeParse::Root<T>(resp, key);
        Parsed(key, root);
        return root;
    }
    template <class T>
    [[nodiscard]] ServerDataListRoot<T> SendListInfo(std::string_view key, const HttpResult* resp) {
        auto root = EnvelopeParse::ListRoot<T>(resp, key);
        Parsed(key, root);
        return root;
    }

protected:
    /// Each reply read under the request's key; nothing by default.
    virtual void Parsed(std::string_view key, const ServerDataRootBase& envelope);
};

/// The reads of a reply for code that holds no client of its own, and the game service's address.
class RequestMgr {
public:
    /// The game service's base address, without a trailing "/".
    [[nodiscard]] static const std::string& ServerUrl();

    [[nodiscard]] static ServerDataRootBase SendInfo(const HttpResult* resp) {
        return EnvelopeParse::Base(resp);
    }
    template <class T>
    [[nodiscard]] static ServerDataRoot<T> SendInfo(const HttpResult* resp) {
        return EnvelopeParse::Root<T>(resp);
    }
    template <class T>
    [[nodiscard]] static ServerDataListRoot<T> SendListInfo(const HttpResult* resp) {
        return EnvelopeParse::ListRoot<T>(resp);
    }
};

}  // namespace zindora
