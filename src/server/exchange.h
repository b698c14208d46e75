#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zindora::server {

/// One request as the service's routes see it, read whole before any route runs.
struct Exchange {
    std::string method;
    /// Without the query, percent escapes read.
    std::string path;
    /// Names in lower case.
    std::multimap<std::string, std::string> headers;
    std::multimap<std::string, std::string> query;
    std::string body;

    /// The header's value when it came exactly once.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> Query(std::string_view name) const;
};

/// What a route answers: a status and a text, or a file to send as it is.
struct Reply {
    unsigned status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::optional<std::filesystem::path> file;
    /// The user the request spoke for, for the record of requests.
    std::optional<std::int64_t> user;
    /// The dotted names a data post carried, for the record of requests.
    std::vector<std::string> members;

    /// The game service's envelope {"code", "msg", "data"}; `data` is JSON text.
    [[nodiscard]] static Reply Envelope(int code, std::string_view message, std::string_view data = "null");
    /// An error status with an envelope whose code is the status, so no reader takes it for success.
    [[nodiscard]] static Reply Refusal(unsigned status, std::string_view message);
};

/// The fields of an HTML form body, in order, or nothing when the body is not one.
[[nodiscard]] std::optional<std::vector<std::pair<std::string, std::string>>> ReadForm(std::string_view body);

}  // namespace zindora::server
