#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_request.h"

struct MHD_Daemon;

namespace zindora {

/// A web server on 127.0.0.1 for the client's tests. It answers by path: "/echo" sends back the
/// method and the body, and the header "X-Test" in brackets as "X-Echo", "/status/404" answers with that
/// status, "/wait/300" answers after that many milliseconds. It remembers every request it saw. Over
/// TLS it shows a certificate that it signed itself, as a man in the middle would.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };

    struct Seen {
        std::string method;
        std::string path;
        std::vector<HttpHeader> headers;
        std::string body;

        [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] std::string Url(std::string_view path) const;
    [[nodiscard]] std::vector<Seen> Requests() const;

    void Record(const Seen& seen);

private:
    Security _security;
    std::string _key;
    std::string _certificate;
    MHD_Daemon* _daemon = nullptr;
    std::uint16_t _port = 0;
    mutable std::mutex _mutex;
    std::vector<Seen> _seen;
};

/// A port on 127.0.0.1 that takes connections and never answers: the network's worst case.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    [[nodiscard]] std::string Url() const;

private:
    int _socket = -1;
    std::uint16_t _port = 0;
};

}  // namespace zindora
