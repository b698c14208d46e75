/*
 * Runs team, ranking and mail requests and the test tool's actions against one database
 * connection. Each public call takes `_mutex`, opens a transaction, lets the matching part do the
 * work and commits last, so an exception on the way skips the commit. Team and ranking requests
 * first bring the simulated players up to the present, so their replies already show what those
 * did.
 */
#include "server/social_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "server/rankings/player_query.h"
#include "server/service_time.h"

namespace zindora::server {

SocialService::SocialService(const std::filesystem::path& database, const ServiceSettings& settings,
                             const ServiceClock& clock)
    : _clock(clock),
      _db(database),
      _tables(_db),
      _teams(_tables),
      _mates(_tables, _teams, settings.matesSeed),
      _box(_db),
      _mail(_box, settings.clientSecret) {
    // Covers the whole seeding, so that a failure midway does not commit a partly made world.
    SqlTransaction transaction(_db);
    _mates.SeedOnce(Now());
    transaction.Commit();
}

std::int64_t SocialService::Now() const {
    return UnixSecondsOf(_clock.Now());
}

Reply SocialService::Team(const Exchange& exchange, std::int64_t user) {
    const std::scoped_lock lock(_mutex);
    const PlayerId player = std::to_string(user);
    // Read once, so the mates and the reply share the same moment.
    const std::int64_t now = Now();
    SqlTransaction transaction(_db);
    _mates.Advance(player, now);
    Reply reply = _teams.Handle(exchange, player, now);
    transaction.Commit();
    // Set after the commit, so a request that threw does not change whom `MateAct` falls back to.
    _lastPlayer = user;
    return reply;
}

Reply SocialService::Ranking(const Exchange& exchange, std::int64_t user) {
    const std::scoped_lock lock(_mutex);
    std::string why;
    const auto query =
        PlayerQuery::Read(exchange.Query("query").value_or(""), exchange.Query("projection").value_or(""),
                          exchange.Query("sort").value_or(""), exchange.Query("limit").value_or(""), why);
    // Missing parameters are read as empty texts. A refused query returns before the transaction,
    // so the mates do not advance either.
    if (!query) return Reply::Refusal(400, why);
    SqlTransaction transaction(_db);
    _mates.Advance(std::to_string(user), Now());
    Reply reply = Reply::Envelope(1, "ok", JsonText(RunPlayerQuery(_tables, *query)));
    transaction.Commit();
    return reply;
}

Reply SocialService::Mail(const Exchange& exchange, std::optional<std::int64_t> user) {
    const std::scoped_lock lock(_mutex);
    SqlTransaction transaction(_db);
    Reply reply = _mail.Handle(exchange, user, Now());
    transaction.Commit();
    return reply;
}

std::string SocialService::MateAct(const std::string& action, std::optional<std::int64_t> user) {
    const std::scoped_lock lock(_mutex);
    // The remembered player lives in memory only, so after a restart the user must be named until
    // a team request succeeds.
    if (!user) user = _lastPlayer;
    if (!user) throw Error("no player has asked for team data yet; name the user");
    SqlTransaction transaction(_db);
    std::string done = _mates.Act(action, std::to_string(*user), Now());
    transaction.Commit();
    return done;
}

std::string SocialService::SendMail(std::int64_t user, const std::string& title, const std::string& content,
                                    const std::vector<std::pair<int, int>>& rewards,
                                    std::int64_t lifetimeSeconds) {
    const std::scoped_lock lock(_mutex);
    SqlTransaction transaction(_db);
    std::string id = _box.Send(user, title, content, rewards, Now(), lifetimeSeconds);
    transaction.Commit();
    return id;
}

}  // namespace zindora::server
