#pragma once

#include <string>
#include <string_view>

namespace zindora {

/// Where a request may go: HTTPS anywhere, plain HTTP only to this machine (the local game service and
/// the test servers), nothing else at all.
struct UrlCheck {
    bool allowed = false;
    /// The host is 127.0.0.0/8, ::1 or "localhost".
    bool loopback = false;
    std::string refusal;
};

[[nodiscard]] UrlCheck CheckUrl(std::string_view url);

}  // namespace zindora
