#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/exchange.h"
#include "server/mail/mail_box.h"
#include "server/mail/mail_service.h"
#include "server/mates/team_mates.h"
#include "server/service_clock.h"
#include "server/service_settings.h"
#include "server/sql_database.h"
#include "server/teams/team_service.h"
#include "server/teams/team_tables.h"

namespace zindora::server {

/// The service's social half: teams, the members and rankings query, the server mails and the
/// simulated players, on one connection to the service's database. Each request and each control
/// of the test tool runs whole in one transaction, one at a time. Any thread.
class SocialService {
public:
    /// Opens the database the players' store made, adds its own tables, and makes the simulated
    /// players at the first start.
    SocialService(const std::filesystem::path& database, const ServiceSettings& settings,
                  const ServiceClock& clock);

    /// A request under "/team/" of the token's user.
    [[nodiscard]] Reply Team(const Exchange& exchange, std::int64_t user);
    /// "/ranking/get".
    [[nodiscard]] Reply Ranking(const Exchange& exchange, std::int64_t user);
    /// A signed request under "/mail/api/v1/app/"; `user` is the token's, none when it names nobody.
    [[nodiscard]] Reply Mail(const Exchange& exchange, std::optional<std::int64_t> user);

    /// The test tool's: one mate action for the user's team at once (the user who last asked for
    /// team data when none is given), with what happened.
    std::string MateAct(const std::string& action, std::optional<std::int64_t> user);
    /// The test tool's: a server mail with (prop id, count) rewards; gives its id.
    std::string SendMail(std::int64_t user, const std::string& title, const std::string& content,
                         const std::vector<std::pair<int, int>>& rewards, std::int64_t lifetimeSeconds);

private:
    [[nodiscard]] std::int64_t Now() const;

    const ServiceClock& _clock;
    std::mutex _mutex;
    SqlDatabase _db;
    TeamTables _tables;
    TeamService _teams;
    TeamMates _mates;
    MailBox _box;
    MailService _mail;
    std::optional<std::int64_t> _lastPlayer;
};

}  // namespace zindora::server
