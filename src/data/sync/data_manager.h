#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/sync/abs_dispatch_servlet.h"
#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/net/http_result.h"
#include "framework/singletons/singleton.h"

namespace zindora {

/// The client of the data server and the registry of the player tables: the login state whose token
/// every server client sends, the bulk steps over all tables in the order of `DB::Init`, the download
/// of the player's document and the post of one queue entry to "/data".
///
/// Per run: `SetUrl`, `DB::Init`, `LoadLocalData`, `Logined` when a token is saved, then (after any
/// start-up download) `DequeueEnabled`. Main thread only.
class DataManager : public AbsDispatchServlet, public Object, public Singleton<DataManager> {
public:
    using DocumentDone = Callback<const std::optional<JsonDoc>&>;

    [[nodiscard]] const std::string& Token() const { return _sToken; }
    void SetUrl(std::string url) { _urlHot = std::move(url); }
    [[nodiscard]] const std::string& Url() const { return _urlHot; }
    /// Sent as "client-version".
    void SetVersion(std::string version) { _version = std::move(version); }

    void Logined(std::string token, std::string userid);
    void Logout();
    void DequeueEnabled();
    void DequeueDisable();

    /// Downloads the player's document; `cbFinish` gets the map of table name to server copy, or
    /// nothing when the reply is missing, unreadable or not a success.
    HttpRequestId HttpGet(DocumentDone cbFinish);
    HttpRequestId Post(std::string_view dbname, const DataInfo& info, PostDone cbFinish) override;
    void Abort(HttpRequestId request) override;

    /// The body of a post: every change key of the entry after the table's name and a point.
    [[nodiscard]] static std::string PostBody(std::string_view dbname, const DataInfo& info);
    /// Whether a reply is the server's success envelope (code 1); nothing is passed for a failure.
    [[nodiscard]] static std::optional<DataInfo> ReadEnvelope(const HttpResult* result);

private:
    [[nodiscard]] HttpRequest Request(HttpMethod method) const;

    std::string _sToken;
    std::string _urlHot;
    std::string _version;
};

/// The data requests' one way out through the engine's client: the completion gets the response
/// only for a finished request with a success status; every other outcome is logged.
class HttpManager {
public:
    using Done = Callback<const HttpResult*>;

    static HttpRequestId Request(HttpRequest request, Done callback);
    /// Logs the outcome as the data layer reports it; true for a success.
    static bool Classify(const HttpResult& result);
};

}  // namespace zindora
