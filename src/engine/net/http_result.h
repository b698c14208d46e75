#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.h"

namespace zindora {

/// Names one request from its sending to its completion.
struct HttpRequestId {
    std::uint64_t value = 0;

    [[nodiscard]] bool IsSet() const { return value != 0; }
    bool operator==(const HttpRequestId&) const = default;
    bool operator<(const HttpRequestId& other) const { return value < other.value; }
};

/// How a request ended. Only `Finished` has a status; a finished request may still have failed on the
/// server's side.
enum class HttpOutcome { Finished, Failed, TimedOut, Aborted, Refused };

/// What came back, delivered once for every request that was sent.
struct HttpResult {
    HttpRequestId id;
    HttpOutcome outcome = HttpOutcome::Failed;
    int status = 0;
    /// Those of the last response, after redirects, in the order received.
    std::vector<HttpHeader> headers;
    /// The reason the status line gives, such as "Not Found"; empty when the server gives none.
    std::string statusText;
    std::string body;
    /// One line for the log when the outcome is not `Finished`.
    std::string error;

    /// Finished with 200 to 299, or 304: what every request layer of the game counts as an answer.
    [[nodiscard]] bool IsSuccess() const {
        return outcome == HttpOutcome::Finished && ((status >= 200 && status <= 299) || status == 304);
    }
    /// The first header of that name, whatever its case.
    [[nodiscard]] std::optional<std::string_view> Header(std::string_view name) const;
};

}  // namespace zindora
