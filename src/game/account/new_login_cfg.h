#pragma once

#include <string>

namespace zindora::account {

/// Where the game service is and how the game names itself to it. The address and the client
/// secret are settings that the app hands in at start-up; the source holds neither.
struct NewLoginCfg {
    static constexpr const char* OwnClientId = "Zindora3D";

    /// The game service's base address, "https://host" without a closing slash.
    static inline std::string OwnUrlBase;
    /// 32 lowercase hexadecimal characters, sent only in the token request's form.
    static inline std::string OwnClientSecrets;
    /// Sent as "client-version" with every request.
    static inline std::string AppVersion = "1.0.0";

    [[nodiscard]] static std::string OwnServerUrl() { return OwnUrlBase + "/connect/token"; }
    [[nodiscard]] static std::string OwnDataUrl() { return OwnUrlBase + "/data"; }
};

}  // namespace zindora::account
