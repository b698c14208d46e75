#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "server/exchange.h"
#include "server/mail/mail_box.h"

namespace zindora::server {

/// The digest a signed request carries in "sign": SHA-256 over the client secret, the salt and the
/// values of the signed headers and the body's members, ordered by name and joined by "|". Nothing
/// when the body holds a member that the digest cannot take (an object, an array, a name of a
/// signed header).
[[nodiscard]] std::optional<std::string> RequestSignature(const std::string& secret, const Exchange& exchange,
                                                          const Json& body);

/// The mail service under "/mail/api/v1/app/": the list, the read mark and the claim. Its requests
/// are signed with the client secret and carry the player's token as it is, with no scheme; the
/// player is the token's, whatever "uid" the body names.
class MailService {
public:
    MailService(MailBox& box, std::string clientSecret) : _box(box), _secret(std::move(clientSecret)) {}

    /// `user` is the token's player, none when the token names nobody.
    [[nodiscard]] Reply Handle(const Exchange& exchange, std::optional<std::int64_t> user, std::int64_t now);

private:
    MailBox& _box;
    std::string _secret;
};

}  // namespace zindora::server
