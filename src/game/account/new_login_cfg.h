#pragma once

#include <string>

#include "services/server_config.h"

namespace zindora::account {

/// The login's view of the deployment's settings: where the game service's token endpoint and data
/// server are, and how the game names itself to them. None of it is in the source.
struct NewLoginCfg {
    [[nodiscard]] static const std::string& OwnUrlBase() { return ServerConfig::Get().serviceUrl; }
    [[nodiscard]] static std::string OwnServerUrl() { return OwnUrlBase() + "/connect/token"; }
    [[nodiscard]] static std::string OwnDataUrl() { return OwnUrlBase() + "/data"; }
    [[nodiscard]] static const std::string& OwnClientId() { return ServerConfig::Get().clientId; }
    /// Sent only in the token request's form, never logged.
    [[nodiscard]] static const std::string& OwnClientSecrets() { return ServerConfig::Get().clientSecret; }
    /// Sent as "client-version" with every request.
    [[nodiscard]] static const std::string& AppVersion() { return ServerConfig::Get().appVersion; }
};

}  // namespace zindora::account
