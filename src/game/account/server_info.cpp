/*
 * Reads the token endpoint's reply into a ServerInfo without failing on odd members. Read rejects
 * only a body that is not a JSON object; below that, Text, Whole and ReadUser replace whatever is
 * missing or mistyped with an empty value. ToLoginResult then flattens the token and its user into
 * the record for the account.
 */
#include "game/account/server_info.h"

#include <nlohmann/json.hpp>

namespace zindora::account {
namespace {

// A number or null under the name gives an empty string too, since get<std::string> would throw on
// it.
std::string Text(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// Missing, unreadable and a real 0 all come out as 0, so a caller cannot tell them apart.
int Whole(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() ? JsonToInt(*member).value_or(0) : 0;
}

std::optional<ServerInfo::User> ReadUser(const Json& data) {
    const auto member = data.find("user");
    // No user here makes HasToken false even when the token is there. An empty object still counts
    // as a user, with six empty texts.
    if (member == data.end() || !member->is_object()) return std::nullopt;
    return ServerInfo::User{.Email = Text(*member, "Email"),
                            .DisplayName = Text(*member, "DisplayName"),
                            .PhotoUrl = Text(*member, "PhotoUrl"),
                            .ProviderId = Text(*member, "ProviderId"),
                            .UserId = Text(*member, "UserId"),
                            .ExternalId = Text(*member, "ExternalId")};
}

}  // namespace

player::LoginResult ServerInfo::Data::ToLoginResult() const {
    player::LoginResult result;
    result.token = token;
    // Without a user only the token is filled in, and the other fields keep the defaults of
    // LoginResult.
    if (user) {
        result.email = user->Email;
        result.photoUrl = user->PhotoUrl;
        result.providerId = user->ProviderId;
        result.userId = user->UserId;
        result.externalId = user->ExternalId;
        result.displayName = user->DisplayName;
    }
    return result;
}

std::optional<ServerInfo> ServerInfo::Read(std::string_view body) {
    const auto parsed = TryParseJson(body);
    // Valid JSON is not enough: "[1]" parses but has no named members to read.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Json& root = *parsed;
    ServerInfo info;
    info.access_token = Text(root, "access_token");
    info.expires_in = Whole(root, "expires_in");
    info.token_type = Text(root, "token_type");
    info.scope = Text(root, "scope");
    info.code = Whole(root, "code");
    info.msg = Text(root, "msg");
    const auto data = root.find("data");
    // `data` stays unset unless it is an object, so "data": null reads the same as no data.
    if (data != root.end() && data->is_object())
        info.data = Data{.user = ReadUser(*data), .token = Text(*data, "token")};
    return info;
}

}  // namespace zindora::account
