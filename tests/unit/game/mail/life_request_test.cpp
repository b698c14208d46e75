/*
 * An accepted request for lives must reach analytics as Life_request only when the player's team
 * is known, while the board is told either way. A fake native platform stands in for the SDK and
 * collects the names of tracked events, and the server's reply is emitted straight onto the bus
 * that the button listens to.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/teams/life_request_button.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "services/analytics/log_event.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/native_invoke.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

/// The names of the product analytics' events.
class TrackedNames : public sdk::INativePlatform {
public:
    sdk::NativeResult Invoke(std::string_view className, bool /*onInstance*/, std::string_view method,
                             const std::vector<sdk::NativeArg>& args) override {
        // The first argument of a track call is the event's name. Other calls are ignored, and all
        // get an empty result, so no native code is needed.
        if (className == sdk::ThinkingAnalyticsSDK::kClass && method == "track" && !args.empty())
            names.push_back(std::get<std::string>(args[0]));
        return {};
    }
    std::vector<std::string> names;
};

class LifeRequestTest : public DataTest {
public:
    // Member initialisers run before this body, so `tracked` already holds its object.
    LifeRequestTest() { sdk::NativeInvoke::SetPlatform(tracked); }
    ~LifeRequestTest() override {
        DispatcherMgr::Clear();
        LogEvent::Reset();
        sdk::NativeInvoke::SetPlatform(nullptr);
        // The team manager is a singleton, so a team cached here would otherwise still be known to
        // the next test.
        teams::TeamDataMgr::I().Destroy();
    }

    static void Accepted() {
        // Stands in for the answer to a request that was never sent; code 1 is what the button
        // takes as accepted.
        ServerDataRootBase reply;
        reply.code = 1;
        DispatcherMgr::Emit(teams::TeamHttpMgr::ASKENERGYKEY, reply);
    }
    [[nodiscard]] int Requests() const {
        return static_cast<int>(std::count(tracked->names.begin(), tracked->names.end(), "Life_request"));
    }

    std::shared_ptr<TrackedNames> tracked = std::make_shared<TrackedNames>();
};

TEST_F(LifeRequestTest, AnAcceptedAskIsReportedOnlyWithATeamKnown) {
    auto& button = GetEngine().Tree().Root().AddChild("Ask").AddComponent<teams::RequestEnergyBtn>();
    int boardAdds = 0;
    button.onAskEnergySuccess = Unowned([&boardAdds] { ++boardAdds; });
    // The board may be open before the team was cached, just after joining an open team.
    Accepted();
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(boardAdds, 1) << "the board still shows the request";
    teams::TeamInfo team;
    team.id = "t1";
    teams::TeamDataMgr::I().MyTeamInfo(team);
    Accepted();
    // One and not two: the ask accepted before the team was known isn't reported afterwards.
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(boardAdds, 2);
}

}  // namespace
}  // namespace zindora::test
