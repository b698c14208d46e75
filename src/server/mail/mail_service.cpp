/*
 * Checks and answers the game's mail requests. Handle lets a request through in stages: method,
 * player, JSON body, client id, then the signature that RequestSignature works out again from the
 * headers and body; only after that does it touch the MailBox. Failures before the client id check
 * go out as HTTP refusals, later ones as envelopes with a reason, apart from an unknown route,
 * which gets 404.
 */
#include "server/mail/mail_service.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/secrets.h"
#include "engine/core/strings.h"

namespace zindora::server {
namespace {

constexpr std::string_view kClientId = "Zindora3D";
/// The headers the game signs, by their names as sent; the others (its content type, the salt, the
/// token) are left out of the digest.
constexpr std::array<std::string_view, 3> kSignedHeaders = {"clientId", "timestamp", "requestId"};
constexpr int kRefusedCode = 2;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

Reply Refused(std::string_view why) {
    return Reply::Envelope(kRefusedCode, why);
}

}  // namespace

std::optional<std::string> RequestSignature(const std::string& secret, const Exchange& exchange,
                                            const Json& body) {
    // By name in character order, as the game orders them.
    std::map<std::string, std::string> values;
    for (const std::string_view header : kSignedHeaders) {
        // Looked up in lower case but stored under the name as sent, because the map sorts by
        // character and upper case comes before lower case.
        const auto value = exchange.Header(Lower(header));
        if (!value) return std::nullopt;
        values.emplace(header, *value);
    }
    for (const auto& [name, value] : body.items()) {
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (value.is_boolean()) {
            text = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            text = JsonText(value);
        } else {
            return std::nullopt;
        }
        // A body member named like a signed header fails here, since one of the two values would
        // otherwise drop out of the digest unseen.
        if (!values.emplace(name, std::move(text)).second) return std::nullopt;
    }
    const std::string salt = exchange.Header("solt").value_or("");
    // Values go in without their names. With secret k, salt s, client id c, request id r,
    // timestamp t and a body of emailId 7, the order is clientId, emailId, requestId, timestamp,
    // so the input is k|s|c|7|r|t.
    std::string digestInput = secret + "|" + salt;
    for (const auto& [name, value] : values) digestInput += "|" + value;
    return Sha256Hex(digestInput);
}

Reply MailService::Handle(const Exchange& exchange, std::optional<std::int64_t> user, std::int64_t now) {
    if (exchange.method != "POST") return Reply::Refusal(405, "method not allowed");
    if (!user) return Reply::Refusal(401, "no valid token");
    const auto body = TryParseJson(exchange.body);
    if (!body || !body->is_object()) return Reply::Refusal(400, "the body is not a JSON object");
    if (exchange.Header("clientid") != kClientId) return Refused("Sign");
    const auto expected = RequestSignature(_secret, exchange, *body);
    const auto sign = exchange.Header("sign");
    if (!expected || !sign || !SameSecret(*sign, *expected)) return Refused("Sign");

    // A missing member or one of another type takes the fallback, so a list request without flags
    // shows read mails with rewards and hides claimed ones.
    const auto flag = [&](const char* name, bool fallback) {
        const auto found = body->find(name);
        return found != body->end() && found->is_boolean() ? found->get<bool>() : fallback;
    };
    // The caller must pass only paths under this prefix: the cut goes by length alone, and substr
    // throws when the path is shorter.
    const std::string_view route =
        std::string_view(exchange.path).substr(std::string_view("/mail/api/v1/app/").size());
    if (route == "appFindEmail") {
        return Reply::Envelope(
            1, "ok", JsonText(_box.List(*user, now, flag("pullReceived", true), flag("pullClaimed", false))));
    }
    // The mail id is checked before the route, so an unknown route without one answers NotFound
    // rather than 404.
    const auto found = body->find("emailId");
    if (found == body->end() || !found->is_string()) return Refused("NotFound");
    const std::string id = found->get<std::string>();
    MailChange change = MailChange::Missing;
    if (route == "appGetEmail") {
        change = _box.Read(*user, id);
    } else if (route == "appClaimEmail") {
        change = _box.Claim(*user, id, now);
    } else {
        return Reply::Refusal(404, "not found");
    }
    switch (change) {
        case MailChange::Done: return Reply::Envelope(1, "ok");
        case MailChange::Missing: return Refused("NotFound");
        case MailChange::Repeat: return Refused("Repeat");
        case MailChange::NoRewards: return Refused("NoRewards");
        case MailChange::Expired: return Refused("Expired");
    }
    return Refused("NotFound");
}

}  // namespace zindora::server
