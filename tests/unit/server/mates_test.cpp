/*
 * Tests the simulated teams and mates that give a player company. TeamNamed finds a seeded team by
 * its name, the player joins or founds a team, and the mates then act in one of two ways: by
 * themselves as MoveClock lets minutes pass, or at once when MateAct names an act. The effects are
 * read back as a player would see them, through the team, its board and the lives received.
 */
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "unit/server/team_fixture.h"

namespace zindora::server {
namespace {

constexpr std::int64_t kStart = 1'798'761'600;

// Sets the clock to a moment counted from kStart, not from the last call, so a second call with
// the same number does not move it. Uptime and wall time go together.
void MoveClock(TeamFixture& service, std::int64_t seconds) {
    service.Service().Follow({.uptime = 1000.0 + static_cast<double>(seconds),
                              .wall = WallTime(std::chrono::seconds(kStart + seconds))});
}

std::string TeamNamed(const TeamFixture& service, const TestPlayer& player, const std::string& name) {
    const Json teams = service.TeamGet(player, "GetTeams");
    for (const Json& team : teams.at("data")) {
        if (team.at("name") == name) return team.at("id");
    }
    // Marks the test as failed but lets it go on, so the caller then works with an empty id.
    ADD_FAILURE() << "no team " << name;
    return {};
}

TEST(ServiceMates, TheSeededWorldHasEveryKindOfTeamAndIdsNoRealPlayerCanHave) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 1000, "P");
    const Json teams = service.TeamGet(player, "GetTeams").at("data");
    std::set<std::string> kinds;
    for (const Json& team : teams) {
        // Builds a label from three properties: an Open team with a required level of 0 and 30
        // members gives "Open free full". A full team has its own label, so "Open free" proves
        // that a team with room exists too.
        kinds.insert(team.at("type").get<std::string>() +
                     (team.at("requiredLevel") == 0 ? " free" : " level") +
                     (team.at("members") == 30 ? " full" : ""));
    }
    EXPECT_TRUE(kinds.contains("Open free"));
    EXPECT_TRUE(kinds.contains("Open level"));
    EXPECT_TRUE(kinds.contains("Close free"));
    EXPECT_TRUE(kinds.contains("Close level"));
    EXPECT_TRUE(kinds.contains("Open free full"));
    const Json members = service.Members(player, TeamNamed(service, player, "Toy Box Heroes")).at("data");
    ASSERT_FALSE(members.empty());
    for (const Json& member : members) {
        // Real players' ids are plain numbers such as 1000001, so a leading "m" keeps the two
        // kinds apart.
        EXPECT_TRUE(member.at("userId").get<std::string>().starts_with("m"));
        EXPECT_FALSE(member.at("projection").at("Account").at("name").get<std::string>().empty());
    }
}

TEST(ServiceMates, AJoinedTeamComesAliveWithinMinutesAndTheMatesHelpTheirMate) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 100, "P");
    const std::string team = TeamNamed(service, player, "Puzzle Pals");
    ASSERT_EQ(service.TeamPost(player, "JoinTeam", {{"TeamId", team}, {"UserName", "P"}}).at("code"), 1);
    // Counted after joining, so that the entries the join itself may leave are not taken for a
    // mate's doing.
    const std::size_t before = service.Board(player).size();
    MoveClock(service, 3 * 60);
    EXPECT_GT(service.Board(player).size(), before) << "a mate did something within three minutes";

    // The request for a life comes first, since the mate's help below is an answer to it.
    ASSERT_EQ(service.TeamPost(player, "AskLive", {{"UserName", "P"}, {"Medal", 0}}).at("code"), 1);
    const std::string helped = service.Service().MateAct("help", std::nullopt);
    EXPECT_TRUE(helped.ends_with("sent a life")) << helped;
    // The one life sent by the mate is now waiting under the player's first entry.
    EXPECT_EQ(service.TeamGet(player, "GetLives").at("data").at(0).at("Lives").size(), 1U);
    // An unknown act is an error, not silently passed over.
    EXPECT_THROW(service.Service().MateAct("dance", std::nullopt), Error);
}

TEST(ServiceMates, ATeamFoundedAloneIsFoundBySomeoneWithinMinutes) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 100, "P");
    const Json created = service.TeamPost(player, "CreateTeam",
                                          {{"name", "Lonely"},
                                           {"badge", "team-icon-1"},
                                           {"description", nullptr},
                                           {"type", "Open"},
                                           {"requiredLevel", 0}});
    ASSERT_EQ(created.at("code"), 1);
    // The founder is the sole member at first, so the second one counted later must be somebody
    // who joined as time passed.
    EXPECT_EQ(service.TeamGet(player, "GetMyTeam").at("data").at("members"), 1);
    MoveClock(service, 3 * 60);
    EXPECT_EQ(service.TeamGet(player, "GetMyTeam").at("data").at("members"), 2);
    const auto board = service.Board(player);
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(board.back().at("Type"), "JoinTeam");
}

TEST(ServiceMates, ASimulatedLeaderAnswersAnApplicationAndCanRemoveThePlayer) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 100, "P");
    const std::string team = TeamNamed(service, player, "Rocket Ducks");
    // Here code 1 means that the application was taken, not that the player is in. The team stays
    // null until the leader accepts, unlike in the team joined directly above.
    ASSERT_EQ(service.TeamPost(player, "JoinTeam", {{"TeamId", team}, {"UserName", "P"}}).at("code"), 1);
    EXPECT_EQ(service.TeamGet(player, "GetMyTeam").at("data"), nullptr);
    // The act is aimed at the applicant by the numeric id, and the sentence it returns tells what
    // was done.
    EXPECT_NE(service.Service().MateAct("accept", std::stoll(player.id)).find("accepted"), std::string::npos);
    EXPECT_EQ(service.TeamGet(player, "GetMyTeam").at("data").at("id"), team);
    // Names no player, yet it is the player of this test who has to be out of the team afterwards.
    service.Service().MateAct("kick", std::nullopt);
    EXPECT_EQ(service.TeamGet(player, "GetMyTeam").at("data"), nullptr);
}

}  // namespace
}  // namespace zindora::server
