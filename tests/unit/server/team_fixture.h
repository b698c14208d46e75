#pragma once

#include <string>

#include "engine/core/json.h"
#include "unit/server/service_fixture.h"

namespace zindora::server {

/// A real player of a test: a guest login with a level and a name uploaded as the game would.
struct TestPlayer {
    std::string token;
    std::string id;
};

/// Team and mail requests as the game sends them, against a service of the test's own.
class TeamFixture : public ServiceFixture {
public:
    /// On a clock that stands still unless the test moves it, so the simulated mates keep quiet.
    explicit TeamFixture(ServiceTiming timing = ServiceTiming::Driven) : ServiceFixture(timing) {}

    [[nodiscard]] TestPlayer Player(const std::string& device, int level, const std::string& name) const;
    /// The reply envelope of a GET or POST under "/team/"; fails the test on an HTTP error.
    [[nodiscard]] Json TeamGet(const TestPlayer& player, const std::string& path) const;
    Json TeamPost(const TestPlayer& player, const std::string& path, const Json& body) const;
    /// Founds a team and gives its id.
    [[nodiscard]] std::string Found(const TestPlayer& leader, const std::string& name,
                                    const std::string& type = "Open", int requiredLevel = 0) const;
    /// The team-members query of the game.
    [[nodiscard]] Json Members(const TestPlayer& player, const std::string& teamId) const;
    /// The team's board entries in reply order.
    [[nodiscard]] std::vector<Json> Board(const TestPlayer& player) const;
    /// The newest entry of the board; an empty object, and a failure, when there is none.
    [[nodiscard]] Json LastEntry(const TestPlayer& player) const;
    /// A mail request signed with the client secret as the game signs it.
    [[nodiscard]] Answer Mail(const TestPlayer& player, const std::string& route, const Json& body,
                              bool signedRight = true) const;
};

}  // namespace zindora::server
