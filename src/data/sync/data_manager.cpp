/*
 * Talks to the data service for the logged-in player: it builds the requests, sends them through
 * HttpManager and reads the replies. HttpManager reduces each outcome to a result or null, and
 * ReadEnvelope then turns that into an envelope or nothing. Post and HttpGet therefore report a
 * failed connection, an HTTP error, unreadable JSON and a refusing envelope in the same way.
 * Logined and Logout switch the session state that the requests and the tables' queues depend on.
 */
#include "data/sync/data_manager.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/player/i_assemble_db.h"
#include "data/sync/data_analytics.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace zindora {
namespace {

constexpr int kSuccessCode = 1;

}  // namespace

void DataManager::Logined(std::string token, std::string userid) {
    _bLogined = true;
    _sToken = std::move(token);
    _sUid = std::move(userid);
    // Runs after _sUid is set, because each table's queue is initialised with the new player's id.
    for (const auto& table : DictCls()) table->InitQueueDispatch(_sUid);
    DataAnalytics::SetUserProperty("LoginUser",
                                   DB::Account.Get() != nullptr ? DB::Account->LoginPlatform.Get() : "");
}

void DataManager::Logout() {
    // Has to come before _bLogined is cleared, since DequeueDisable does nothing when nobody is
    // logged in.
    DequeueDisable();
    _bLogined = false;
    _sToken.clear();
    _sUid.clear();
    DataAnalytics::SetUserProperty("LoginUser", "Null");
}

void DataManager::DequeueEnabled() {
    if (!_bLogined) return;
    for (const auto& table : DictCls()) table->DequeueEnabled();
}

void DataManager::DequeueDisable() {
    if (!_bLogined) return;
    for (const auto& table : DictCls()) table->DequeueDisable();
}

// The token is copied in when the request is built, so a request built earlier keeps the old one
// after a new login or a logout.
HttpRequest DataManager::Request(HttpMethod method) const {
    HttpRequest request;
    request.method = method;
    request.url = _urlHot;
    request.headers = {{"client-version", _version},
                       {"Content-Type", "application/json"},
                       {"Authorization", "Bearer " + _sToken}};
    return request;
}

// Prefixes each key with the table's name: the change "lv" of table "User" is sent as "User.lv".
// Data that is no object gives an empty body object.
std::string DataManager::PostBody(std::string_view dbname, const DataInfo& info) {
    Json body = Json::object();
    if (info.data.Root().is_object()) {
        for (const auto& [key, value] : info.data.Root().items())
            body[std::string(dbname) + "." + key] = value;
    }
    return JsonText(body);
}

// Null stands for a request that HttpManager already counted as failed and logged. A reply passes
// only if it parses, reads as an envelope and carries the success code, so {"data": {}} fails
// because its code stays 0.
std::optional<DataInfo> DataManager::ReadEnvelope(const HttpResult* result) {
    if (result == nullptr) return std::nullopt;
    JsonError error;
    const auto parsed = TryParseJson(result->body, &error);
    if (!parsed) {
        Log::Warning("The data service's reply is no JSON ({}); it counts as failed", error.Describe());
        return std::nullopt;
    }
    try {
        DataInfo envelope = DataInfo::FromJson(*parsed);
        if (envelope.code != kSuccessCode) {
            Log::Warning("The data service answered code {} ({}); it counts as failed", envelope.code,
                         envelope.msg.value_or(""));
            return std::nullopt;
        }
        return envelope;
    } catch (const Error& failure) {
        Log::Warning("The data service's reply does not read ({}); it counts as failed", failure.what());
        return std::nullopt;
    }
}

HttpRequestId DataManager::Post(std::string_view dbname, const DataInfo& info, PostDone cbFinish) {
    HttpRequest request = Request(HttpMethod::Post);
    request.body = PostBody(dbname, info);
    // The caller learns only success or failure; the envelope's data is dropped here.
    return HttpManager::Request(std::move(request), Unowned([cbFinish](const HttpResult* result) {
                                    cbFinish(ReadEnvelope(result).has_value());
                                }));
}

HttpRequestId DataManager::HttpGet(DocumentDone cbFinish) {
    return HttpManager::Request(Request(HttpMethod::Get), Unowned([cbFinish](const HttpResult* result) {
                                    const auto envelope = ReadEnvelope(result);
                                    if (!envelope) {
                                        cbFinish(std::nullopt);
                                        return;
                                    }
                                    // A successful reply without data still hands over a document,
                                    // the envelope's default one, so an empty optional means
                                    // failure only.
                                    cbFinish(envelope->data);
                                }));
}

void DataManager::Abort(HttpRequestId request) {
    // Checking first avoids asking for a client that does not exist, when there is nothing to
    // abort.
    if (HttpClient::Exists()) HttpClient::Get().Abort(request);
}

HttpRequestId HttpManager::Request(HttpRequest request, Done callback) {
    return HttpClient::Get().Send(std::move(request), Unowned([callback](const HttpResult& result) {
                                      // The pointer refers to the result passed to this handler,
                                      // so the callback must use it at once and not keep it.
                                      callback(Classify(result) ? &result : nullptr);
                                  }));
}

// Finished means only that an answer arrived, so its status is checked as well. Every other
// outcome is logged and counts as failed.
bool HttpManager::Classify(const HttpResult& result) {
    switch (result.outcome) {
        case HttpOutcome::Finished:
            if (result.IsSuccess()) {
                Log::Info("====HTTPMgr.Request finished Successfully");
                return true;
            }
            Log::Warning(
                "Request finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}",
                result.status, result.statusText, result.body);
            return false;
        case HttpOutcome::Failed:
            Log::Error("Request Finished with Error! {}\nNo Exception", result.error);
            return false;
        case HttpOutcome::Aborted: Log::Warning("Request Aborted!"); return false;
        case HttpOutcome::TimedOut: Log::Error("Connection Timed Out!"); return false;
        case HttpOutcome::Refused: Log::Error("Request not sent: {}", result.error); return false;
    }
    return false;
}

}  // namespace zindora
