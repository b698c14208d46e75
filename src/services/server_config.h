#pragma once

#include <string>

#include "engine/core/json.h"

namespace zindora {

/// Where the game's servers are and the keys it shows them: settings of a deployment, never in the
/// source. The game reads them from a settings file, or from the local service it starts itself, and
/// every request layer reads them here.
struct ServerConfig {
    /// The game service's base address, scheme and host without a trailing "/": "/connect/token",
    /// "/data", "/common/time".
    std::string serviceUrl;
    /// The content server's base address: remote tables and house videos.
    std::string contentUrl;
    /// The publisher's web site: "/eula.html", "/pp.html".
    std::string webUrl;
    /// What the token endpoint knows this game by.
    std::string clientId = "Zindora3D";
    std::string clientSecret;
    /// Sent as "CommonServiceToken" to the common service.
    std::string commonServiceToken;
    /// Sent as "Authorization" to the notice service.
    std::string noticeToken;
    std::string supportMail;
    /// The application's version text, sent as "client-version" and naming the remote table folder.
    std::string appVersion;

    /// The members of a settings file ("service_url", "client_secret", ...); missing ones stay empty.
    [[nodiscard]] static ServerConfig FromJson(const Json& settings, std::string appVersion);

    [[nodiscard]] static const ServerConfig& Get();
    static void Set(ServerConfig config);
};

}  // namespace zindora
