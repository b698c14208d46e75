#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/exchange.h"
#include "server/service_clock.h"
#include "server/service_settings.h"
#include "server/service_store.h"
#include "server/social_service.h"

namespace zindora::server {

/// What the service answers to each request of the game: tokens ("/connect/token"), the player's
/// tables ("/data"), the time ("/common/time"), the main pass's season ("/team/GetPassActivity"), notices,
/// the content folder's files, the two web pages, and the social half's teams, players query and mails
/// (`SocialService`). Every refusal is an error status with nothing changed; the user comes from the token
/// alone, so one player's token reaches no other player's tables.
class ServiceRoutes {
public:
    ServiceRoutes(ServiceStore& store, SocialService& social, const PassSchedule& passes,
                  const ServiceSettings& settings, const ServiceClock& clock, std::filesystem::path dataDir);

    [[nodiscard]] Reply Handle(const Exchange& exchange);

private:
    Reply Token(const Exchange& exchange);
    Reply Data(const Exchange& exchange);
    Reply Post(std::int64_t user, const Exchange& exchange);
    Reply Delete(std::int64_t user, const Exchange& exchange);
    [[nodiscard]] Reply Time(const Exchange& exchange) const;
    [[nodiscard]] Reply PassActivity() const;
    [[nodiscard]] Reply Notices(const Exchange& exchange) const;
    [[nodiscard]] Reply Content(const Exchange& exchange) const;
    [[nodiscard]] std::optional<std::int64_t> UserOf(const Exchange& exchange);
    /// The user of a signed request's token, which comes without a scheme.
    [[nodiscard]] std::optional<std::int64_t> UserOfBareToken(const Exchange& exchange);

    ServiceStore& _store;
    SocialService& _social;
    const PassSchedule& _passes;
    const ServiceSettings& _settings;
    const ServiceClock& _clock;
    std::filesystem::path _dataDir;
};

}  // namespace zindora::server
