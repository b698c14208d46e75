#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/net/http_request.h"
#include "engine/net/http_result.h"

namespace zindora {

/// A file fetch from the content server, built and not yet sent: the caller sends it when it is ready.
struct WebFetch {
    HttpRequest request;
    /// With the result when the request finished with 200 to 299 or 304; with null otherwise
    /// (failed, timed out, aborted, refused, any other status).
    Callback<const HttpRequest&, const HttpResult*> callback;

    /// Through the engine's client; the callback comes in a later frame, once.
    HttpRequestId Send() const;
};

/// The plain GET with which the game fetches the remote configuration and promotion videos.
class HTTPMgr {
public:
    /// Five seconds to connect and five in all, no keep-alive.
    [[nodiscard]] static WebFetch Request(std::string url,
                                          Callback<const HttpRequest&, const HttpResult*> callback);
};

}  // namespace zindora
