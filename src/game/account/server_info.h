#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/player/modules/account.h"

namespace zindora::account {

/// The token endpoint's reply: the game service's bearer token and the user it belongs to. Only
/// `data` is read; the other members are carried as the service sends them.
struct ServerInfo {
    /// The user behind the token, as the platform or the guest's device names them.
    struct User {
        std::string Email;
        std::string DisplayName;
        std::string PhotoUrl;
        std::string ProviderId;
        std::string UserId;
        std::string ExternalId;
    };
    struct Data {
        std::optional<User> user;
        std::string token;

        /// A token with its user: a token that names nobody opens no player's tables.
        [[nodiscard]] bool HasToken() const { return !token.empty() && user.has_value(); }
        /// What the account copies once the login is accepted.
        [[nodiscard]] player::LoginResult ToLoginResult() const;
    };

    std::string access_token;
    int expires_in = 0;
    std::string token_type;
    std::string scope;
    int code = 0;
    std::string msg;
    std::optional<Data> data;

    /// Nothing for a body that is no JSON object (an empty body, "null", a page of HTML). Members of
    /// the wrong type read as missing.
    [[nodiscard]] static std::optional<ServerInfo> Read(std::string_view body);
};

}  // namespace zindora::account
