#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zindora {

enum class HttpMethod { Get, Post, Delete };

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

/// One call to a server, as the game's request layers build it: the content server's files, the game
/// service's JSON, signed mail requests. Headers go out in their order, after nothing of ours.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    /// Nothing sends no body at all; an empty text sends an empty one.
    std::optional<std::string> body;
    /// Seconds; 0 waits for ever.
    double timeout = 60.0;
    double connectTimeout = 20.0;
    bool keepAlive = false;

    /// Why the request must not go out, or nothing: a header that could smuggle in another header or a
    /// second request, or an address that plain HTTP would expose.
    [[nodiscard]] std::optional<std::string> Refusal() const;
};

/// The body of an HTML form post: "name=Ann+Lee&lang=en".
[[nodiscard]] std::string FormBody(std::span<const std::pair<std::string, std::string>> fields);

}  // namespace zindora
