#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/net/http_request.h"

namespace zindora {

/// A parameter of a signed request: it enters the signature as its text ("true" and "false" for a
/// flag) and the JSON body as its own kind.
using SignValue = std::variant<std::string, bool, std::int64_t>;
/// The parameters of a signed request, in the order the body lists them.
using SignParams = std::vector<std::pair<std::string, SignValue>>;

/// The common headers and the signature of the mail service's requests: SHA-256 over the client
/// secret, the salt (the player's user id) and the values of the signed headers and parameters in the
/// order of their names. The token, the content type and the salt travel unsigned, so a new token
/// leaves the signature as it was. The caller builds the request on the numbered request stack, signs
/// its headers, copies them on and sends the parameters as the body.
class ServerCommonSign {
public:
    static constexpr std::string_view kClientId = "Zindora3D";

    /// "Content-Type", "clientId", "timestamp", "requestId", "solt", and with `isEnterToken` the raw
    /// token as "Authorization".
    [[nodiscard]] static std::vector<HttpHeader> GetCommonHeaders(bool isEnterToken);
    /// Seconds since 1970 by the device's clock (not the server clock), rounded half to even.
    [[nodiscard]] static std::int64_t GetLocalTimeStamp();
    /// The user id, or the client id when there is none.
    [[nodiscard]] static std::string GetSolt();
    [[nodiscard]] static bool SignIgnoreHeader(std::string_view key);
    /// Adds "sign" to the headers and returns it. Throws `Error` for headers signed already, or a
    /// parameter named like a signed header.
    static std::string Sign(std::vector<HttpHeader>& headers, const SignParams& param);
    /// The digest input without the secret and salt: the values ordered by name, joined by "|".
    [[nodiscard]] static std::string GetDictionaryAsciiValue(
        const std::vector<std::pair<std::string, std::string>>& paramsMap);
    [[nodiscard]] static std::string SHA256EncryptString(std::string_view data);

    /// The parameters as the JSON object of the body.
    [[nodiscard]] static std::string ParamBody(const SignParams& param);
};

}  // namespace zindora
