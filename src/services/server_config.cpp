/*
 * Holds the one server configuration of the process: FromJson builds it from settings, Set stores
 * it and Get hands out a reference to it.
 */
#include "services/server_config.h"

#include <nlohmann/json.hpp>

namespace zindora {
namespace {

ServerConfig& Stored() {
    static ServerConfig config;
    return config;
}

// A member of another kind counts as missing: a number under "client_id" leaves the fallback in
// place.
std::string TextOf(const Json& settings, const char* name, std::string fallback = {}) {
    const auto member = settings.find(name);
    if (member == settings.end() || !member->is_string()) return fallback;
    return member->get<std::string>();
}

}  // namespace

ServerConfig ServerConfig::FromJson(const Json& settings, std::string appVersion) {
    ServerConfig config;
    // Settings that are no object give the defaults, and appVersion is then left out too.
    if (!settings.is_object()) return config;
    config.serviceUrl = TextOf(settings, "service_url");
    config.contentUrl = TextOf(settings, "content_url");
    config.webUrl = TextOf(settings, "web_url");
    config.clientId = TextOf(settings, "client_id", config.clientId);
    config.clientSecret = TextOf(settings, "client_secret");
    config.commonServiceToken = TextOf(settings, "common_service_token");
    config.noticeToken = TextOf(settings, "notice_token");
    config.supportMail = TextOf(settings, "support_mail");
    config.appVersion = std::move(appVersion);
    return config;
}

const ServerConfig& ServerConfig::Get() {
    return Stored();
}

void ServerConfig::Set(ServerConfig config) {
    // Assigned in place, so a reference from an earlier Get shows the new values.
    Stored() = std::move(config);
}

}  // namespace zindora
