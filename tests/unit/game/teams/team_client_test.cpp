/*
 * Checks the team client from the reply text up to the cached state. Record tests parse JSON into
 * teams, members and boards and take a query path apart again. The feed test filters a board that
 * was built by hand. The client tests use the test service to count requests and listen for
 * published envelopes, then walk the shared team cache from no team to leader and back; their
 * fixture destroys that cache after each test.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "engine/core/strings.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/teams/team_board.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

using teams::BoardInfo;
using teams::BoardInfoType;
using teams::BoardsInfo;
using teams::MemberInfo;
using teams::TeamDataMgr;
using teams::TeamHttpMgr;
using teams::TeamInfo;
using teams::TeamStatusType;

/// Undoes the percent-encoding of a query value.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the sign, so a percent sign too near the end is
        // copied as it is. "%26" becomes stoi("26", 16) = 38, which is '&', and the index then
        // skips the two digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

/// Dates with an offset read as local time, which the engine's clock knows.
class TeamRecordsTest : public EngineTest {};

TEST_F(TeamRecordsTest, BoardKindsAreExactTextsAndEverythingElseIsChat) {
    // The text on the wire and the kind can differ in name: "RequestingLife" maps to
    // RequestingEnergy. Matching minds the case, so "jointeam" falls through to Chat like any
    // unknown text.
    const std::vector<std::pair<std::string, BoardInfoType>> cases = {
        {"JoinTeam", BoardInfoType::Join},
        {"LeaveTeam", BoardInfoType::Leave},
        {"RequestingLife", BoardInfoType::RequestingEnergy},
        {"RoyalPassActivity", BoardInfoType::RoyalPassActivity},
        {"ShortBattlePass", BoardInfoType::ShortBattlePass},
        {"Chat", BoardInfoType::Chat},
        {"", BoardInfoType::Chat},
        {"jointeam", BoardInfoType::Chat},
        {"Something new", BoardInfoType::Chat},
    };
    for (const auto& [type, kind] : cases) {
        BoardInfo info;
        info.Type = type;
        EXPECT_EQ(info.GetInfoType(), kind) << type;
    }
}

TEST_F(TeamRecordsTest, RepliesReadInEitherCaseKeepBoardOrderAndTellAnEmptyMapFromNone) {
    // The reply mixes key cases, gives members as the text "7" and carries an unknown key. The
    // reader must match the keys, turn the text into a number and pass over the extra.
    const TeamInfo team = TeamInfo::FromJson(ParseJson(
        R"({"Id":"t1","NAME":"Blue","created":"2026-12-17T10:00:00+01:00","requiredLevel":50,"members":"7",)"
        R"("type":"Close","extra":1})"));
    EXPECT_EQ(team.id, "t1");
    EXPECT_EQ(team.name, "Blue");
    EXPECT_EQ(team.requiredLevel, 50);
    EXPECT_EQ(team.members, 7);
    EXPECT_EQ(team.type, "Close");
    // Only a change from the default is checked, because the local time read from an offset date
    // depends on the machine's time zone.
    EXPECT_NE(team.created, DateTime{});

    const MemberInfo member = MemberInfo::FromJson(
        ParseJson(R"({"userId":"u1","projection":{"User":{"maxlv":120,"sumStar":9},"Account":{"name":"Ann"},)"
                  R"("Team":{"Helps":3,"IsLeader":true,"TeamId":"t1"}}})"));
    EXPECT_EQ(member.projection.User.maxlv, 120);
    EXPECT_EQ(member.projection.Account.name, "Ann");
    EXPECT_EQ(member.projection.Team.Helps, 3);
    EXPECT_TRUE(member.projection.Team.IsLeader);
    // A reply without a projection still gives a usable record, with zero and false in the nested
    // parts.
    const MemberInfo bare = MemberInfo::FromJson(ParseJson(R"({"userId":"u2"})"));
    EXPECT_EQ(bare.projection.User.maxlv, 0);
    EXPECT_FALSE(bare.projection.Team.IsLeader);

    // "z" comes before "a" on purpose: a map sorted by key would turn them round, so the order
    // check below shows that the reply's order is kept. A null Medal must read as no value, unlike
    // the 4 in the other entry.
    const BoardsInfo board = BoardsInfo::FromJson(ParseJson(
        R"({"Boards":{"z":{"GUID":"z","Type":"Chat","Content":"hi","Medal":null},)"
        R"("a":{"GUID":"a","Type":"RequestingLife","LifeMax":5,"LifeSenders":["u1"],"Medal":4}}})"));
    ASSERT_TRUE(board.hasBoards);
    std::vector<std::string> order;
    for (const auto& [key, entry] : board.Boards) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a"}));
    EXPECT_FALSE(board.Boards.at("z").Medal);
    EXPECT_EQ(board.Boards.at("a").Medal, 4);
    EXPECT_EQ(board.Boards.at("a").LifeSenders, std::vector<std::string>{"u1"});
    EXPECT_TRUE(BoardsInfo::FromJson(ParseJson(R"({"Boards":{}})")).hasBoards);
    EXPECT_FALSE(BoardsInfo::FromJson(ParseJson(R"({})")).hasBoards);
}

TEST_F(TeamRecordsTest, TheMembersQueryAsksForFiftyRowsByLevelDescendingInItsOrder) {
    // The ampersand in the team id is the trap: left unencoded, it would cut the query into five
    // pieces where four are expected.
    const std::string path = TeamHttpMgr::TeamMembersPath("t&1", -1, 50);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    ASSERT_EQ(path.rfind("/ranking/get?", 0), 0U);
    std::vector<std::pair<std::string, std::string>> params;
    const std::string query = path.substr(path.find('?') + 1);
    // The split has to come before the decoding. Decoded first, the %26 in the team id would
    // become a separator.
    for (const std::string_view pair : Split(query, '&')) {
        const auto equals = pair.find('=');
        params.emplace_back(std::string(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
    }
    ASSERT_EQ(params.size(), 4U);
    EXPECT_EQ(params[0].first, "query");
    // The query and projection are compared as parsed JSON, so key order and spacing are free
    // there. The sort and limit below must match letter for letter.
    EXPECT_EQ(ParseJson(params[0].second), ParseJson(R"({"Team.TeamId":"t&1"})"));
    EXPECT_EQ(params[1].first, "projection");
    EXPECT_EQ(
        ParseJson(params[1].second),
        ParseJson(R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})"));
    EXPECT_EQ(params[2], (std::pair<std::string, std::string>{"sort", R"({"User.maxlv":-1})"}));
    EXPECT_EQ(params[3], (std::pair<std::string, std::string>{"limit", "50"}));
    // This form puts single quotes round the key, unlike the sort parameter above, so the two
    // texts are not interchangeable.
    EXPECT_EQ(TeamHttpMgr::AlternateLeaderSort(-1), "{'User.maxlv':-1}");
}

TEST(TeamBoardFeedTest, TheFeedKeepsEveryChatRequestAndPostButOnlyTheFirstSixNotes) {
    BoardsInfo board;
    board.hasBoards = true;
    // Joins and leaves are the notes. The first six are g0, g1, g3, g4, g5 and g7, so g8, g9 and
    // g11 are dropped. "Odd" counts as chat and stays, as do the request g10 and the post g12,
    // though they come after the limit is reached.
    const std::vector<std::string> types = {
        "JoinTeam", "JoinTeam", "Chat",      "JoinTeam",       "LeaveTeam", "JoinTeam",        "Odd",
        "JoinTeam", "JoinTeam", "LeaveTeam", "RequestingLife", "JoinTeam",  "ShortBattlePass", "Chat"};
    for (std::size_t i = 0; i < types.size(); ++i) {
        BoardInfo entry;
        entry.GUID = "g" + std::to_string(i);
        entry.Type = types[i];
        // The map keeps the order of insertion, which the expected list relies on: sorted by key,
        // g10 would come straight after g1.
        board.Boards.insert_or_assign(entry.GUID, entry);
    }
    std::vector<std::string> shown;
    for (const BoardInfo& entry : teams::TeamBoardScrollView::FeedOf(&board)) shown.push_back(entry.GUID);
    EXPECT_EQ(shown, (std::vector<std::string>{"g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g10", "g12",
                                               "g13"}));
    EXPECT_TRUE(teams::TeamBoardScrollView::FeedOf(nullptr).empty());
}

/// A listener of the envelopes published under request keys.
struct Heard : Object {
    // One code is kept per envelope, in order of arrival, so the length of the list also tells how
    // many were published.
    void Teams(const ServerDataListRoot<TeamInfo>& root) { codes.push_back(root.code); }
    std::vector<int> codes;
};

class TeamClientTest : public ServicesTest {
protected:
    // The tables are made only if no earlier test has done so. The user id "me" is what the member
    // lists below are matched against.
    TeamClientTest() {
        if (DB::Account.Get() == nullptr) DB::Init();
        DB::Account->Userid = std::string("me");
    }
    // The cache is shared, so a team left in it would break the next test that expects to start
    // without one.
    ~TeamClientTest() override { TeamDataMgr::I().Destroy(); }
};

TEST_F(TeamClientTest, ARepeatedRequestSendsOnceAndAnEmptySearchSendsNothing) {
    Heard heard;
    // One listener hears both keys, so an envelope published for the empty search would add a
    // second code and fail the count below.
    DispatcherMgr::On(TeamHttpMgr::GETTEAMSKEY, &heard, &Heard::Teams);
    DispatcherMgr::On(TeamHttpMgr::SEARCHKEY, &heard, &Heard::Teams);
    (void)Service().TakeRequests();
    TeamHttpMgr::I().GetTeams();
    // This call comes before Settle, while the first request is still open, so it joins that
    // request and does not send another.
    TeamHttpMgr::I().GetTeams();
    TeamHttpMgr::I().VagueSearch("");
    Settle();
    EXPECT_EQ(Service().TakeRequests().size(), 1U);
    ASSERT_EQ(heard.codes.size(), 1U);
    // The first request has settled by now, so the same call is carried out anew and publishes a
    // second envelope, this time with the failure code.
    Service().SetFailing("/team/GetTeams", true);
    TeamHttpMgr::I().GetTeams();
    Settle();
    ASSERT_EQ(heard.codes.size(), 2U);
    EXPECT_EQ(heard.codes[1], -1) << "no reply reads as the network's failure";
}

TEST_F(TeamClientTest, LeadershipComesOnlyFromALoadedListThatNamesThePlayer) {
    TeamDataMgr& cache = TeamDataMgr::I();
    EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::NoTeam);
    TeamInfo team;
    team.id = "t1";
    // Called with a team this stores it; called without arguments, as near the end, it reads it
    // back. Having a team is enough for Member, even with no member list loaded.
    cache.MyTeamInfo(team);
    EXPECT_FALSE(cache.IsLeader()) << "the founder is no leader before the list comes";
    EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::Member);
    MemberInfo other;
    other.userId = "u2";
    MemberInfo me;
    me.userId = "me";
    me.projection.Team.IsLeader = true;
    // The list is now loaded but names only u2, so it says nothing about the player and the status
    // must stay at Member.
    cache.myTeamMemberInfos = std::vector<MemberInfo>{other};
    EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::Member) << "a player missing from the list";
    // Leader needs both things in this entry: a userId equal to the account's "me", and the
    // IsLeader flag.
    cache.myTeamMemberInfos->push_back(me);
    EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::Leader);
    // RemoveKickMember works on the member named here. The first call takes u2 off the list and
    // returns true; the second finds nothing to remove.
    cache.curKickUserId = "u2";
    EXPECT_TRUE(cache.RemoveKickMember());
    EXPECT_FALSE(cache.RemoveKickMember());
    cache.ClearTeam();
    EXPECT_FALSE(cache.MyTeamInfo());
    EXPECT_FALSE(cache.myTeamMemberInfos) << "the team and its members go together";
    EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::NoTeam);
}

}  // namespace
}  // namespace zindora::test
