#include "framework/resources/http_mgr.h"

#include "engine/net/http_client.h"

namespace zindora {
namespace {

constexpr double kFetchSeconds = 5.0;

}  // namespace

WebFetch HTTPMgr::Request(std::string url, Callback<const HttpRequest&, const HttpResult*> callback) {
    WebFetch fetch;
    fetch.request.method = HttpMethod::Get;
    fetch.request.url = std::move(url);
    fetch.request.timeout = kFetchSeconds;
    fetch.request.connectTimeout = kFetchSeconds;
    fetch.request.keepAlive = false;
    fetch.callback = std::move(callback);
    return fetch;
}

HttpRequestId WebFetch::Send() const {
    // The reply goes on even when nobody listens any more; the callback guards its own owner.
    return HttpClient::Get().Send(request,
                                  Unowned([request = request, callback = callback](const HttpResult& result) {
                                      callback(request, result.IsSuccess() ? &result : nullptr);
                                  }));
}

}  // namespace zindora
