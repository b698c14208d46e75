/*
 * Tests the team rules from the outside, with several players acting on one service. Each test
 * creates its players, lets one found a team and then checks both the reply codes and what other
 * players can read afterwards. A recurring theme is that the service goes by the account behind
 * the token: names, ids and membership claimed in a request body do not count. The fixture's clock
 * stands still in these tests, so time spans can be compared exactly. The last two tests cover how
 * searches and member queries treat hostile or relaxed input.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "unit/server/team_fixture.h"

namespace zindora::server {
namespace {

// The envelope code of a request the team rules turn down. The HTTP status is still 200, and "msg"
// carries the reason.
constexpr int kRefused = 2;

/// The seeded team that is full from the first start.
std::string FullTeamId(const TeamFixture& service, const TestPlayer& player) {
    const Json teams = service.TeamGet(player, "GetTeams");
    for (const Json& team : teams.at("data")) {
        // A team with 30 members has no room left, which the join test uses to provoke "Full".
        if (team.at("members") == 30) return team.at("id").get<std::string>();
    }
    // ADD_FAILURE is used because the fatal macros of the test library cannot return from a
    // function that has a result.
    ADD_FAILURE() << "no full team was seeded";
    return {};
}

TEST(ServiceTeams, MembershipAndLeadershipComeFromTheServiceNeverFromAnUpload) {
    TeamFixture service;
    const TestPlayer leader = service.Player("leader", 200, "Lead");
    const std::string team = service.Found(leader, "Forge Proof");
    const TestPlayer forger = service.Player("forger", 200, "Forger");
    // The game never uploads a "Team" table; one that comes is dropped and changes nothing.
    const Answer upload =
        service.Post(forger.token, JsonText(Json{{"Team.TeamId", team}, {"Team.IsLeader", true}}));
    // The upload is accepted as a whole and the Team fields are dropped silently, so the status
    // alone would not show it; the reads that follow do.
    EXPECT_EQ(upload.status, 200);
    EXPECT_EQ(service.Tables(forger.token).find("Team"), std::string::npos);
    EXPECT_EQ(service.TeamGet(forger, "GetMyTeam").at("data"), nullptr);
    const Json members = service.Members(leader, team).at("data");
    ASSERT_EQ(members.size(), 1U);
    EXPECT_EQ(members[0].at("userId"), leader.id);
    // The whole object is compared, so an additional field in the Team projection would fail the
    // test as well.
    EXPECT_EQ(members[0].at("projection").at("Team"),
              (Json{{"TeamId", team}, {"Helps", 0}, {"IsLeader", true}}));
    const Json update =
        service.TeamPost(forger, "UpdateTeam",
                         {{"badge", "x"}, {"description", "mine"}, {"type", "Open"}, {"requiredLevel", 0}});
    // The forged membership has no effect on permissions either: the service answers as it would
    // to a player without a team.
    EXPECT_EQ(update.at("code"), kRefused);
    EXPECT_EQ(update.at("msg"), "NotInTeam");
}

TEST(ServiceTeams, OnePlayersTokenReadsOrChangesNoOtherPlayersTeamOrPrivateFields) {
    TeamFixture service;
    const TestPlayer leader = service.Player("leader", 200, "Lead");
    const TestPlayer outsider = service.Player("outsider", 200, "Out");
    const std::string team = service.Found(leader, "Private Club");
    // Gives the board something to reveal, so that a reply to the outsider would have content to
    // leak.
    service.TeamPost(leader, "Chat", {{"UserName", "Lead"}, {"Content", "only for us"}, {"Medal", 0}});

    struct Attempt {
        std::string path;
        Json body;
    };
    // A null body marks a GET and the others are sent as POST. The posts borrow the leader's name
    // or id to show that neither gives the outsider any standing.
    const std::vector<Attempt> outsiderAttempts = {
        {"GetBoards", nullptr},
        {"CheckNewTeamBoard", nullptr},
        {"GetLives", nullptr},
        {"GetJoinTeamApplies", nullptr},
        {"Chat", {{"UserName", "Lead"}, {"Content", "hi"}, {"Medal", 0}}},
        {"KickTeam",
         {{"UserId", leader.id}, {"UserName", "Lead"}, {"AlternateLeaderSort", "{'User.maxlv':-1}"}}},
        {"LeaveTeam", {{"AlternateLeaderSort", "{'User.maxlv':-1}"}, {"UserName", "Lead"}}},
        {"AskLive", {{"UserName", "Lead"}, {"Medal", 0}}},
    };
    for (const Attempt& attempt : outsiderAttempts) {
        SCOPED_TRACE(attempt.path);
        // The choice rests on null, so an attempt that should be a POST must carry a body, even an
        // empty object.
        const Json reply = attempt.body.is_null() ? service.TeamGet(outsider, attempt.path)
                                                  : service.TeamPost(outsider, attempt.path, attempt.body);
        EXPECT_EQ(reply.at("code"), kRefused) << reply;
        EXPECT_EQ(reply.at("data"), nullptr);
    }

    // A member who is not the leader may not act as one, whatever name or id the body claims.
    ASSERT_EQ(service
                  .TeamPost(outsider, "JoinTeam",
                            {{"TeamId", team}, {"RequiredLevelField", "User.maxlv"}, {"UserName", "Lead"}})
                  .at("code"),
              1);
    // Now that the outsider has joined, membership no longer explains the refusal; the reason
    // changes to the missing leadership.
    EXPECT_EQ(service
                  .TeamPost(outsider, "KickTeam",
                            {{"UserId", leader.id}, {"UserName", "Lead"}, {"AlternateLeaderSort", ""}})
                  .at("msg"),
              "NotLeader");
    EXPECT_EQ(service
                  .TeamPost(outsider, "UpdateTeam",
                            {{"badge", "b"}, {"description", "x"}, {"type", "Close"}, {"requiredLevel", 0}})
                  .at("msg"),
              "NotLeader");
    // The join note carries the name kept with the account, not the one the body claimed.
    const auto board = service.Board(leader);
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(board.back().at("Type"), "JoinTeam");
    // The join request above said "Lead", while the profile uploaded by Player says "Out".
    EXPECT_EQ(board.back().at("UserName"), "Out");

    // The members query shows no e-mail or device id, and refuses to be asked for them.
    const std::string rows = JsonText(service.Members(leader, team));
    EXPECT_EQ(rows.find("mail.test"), std::string::npos);
    // "outsider" is the device id and the start of the e-mail, while the public name is "Out".
    // Finding the word in the rows could therefore only come from a private field.
    EXPECT_EQ(rows.find("outsider"), std::string::npos);
}

TEST(ServiceTeams, ATeamIsFoundedAndEditedOnlyWithFieldsTheGameCanShow) {
    TeamFixture service;
    const TestPlayer founder = service.Player("founder", 100, "F");
    ASSERT_FALSE(service.Found(founder, "Taken Name").empty());
    const TestPlayer other = service.Player("other", 100, "O");
    const Json good = {{"name", "Fine"},
                       {"badge", "team-icon-2"},
                       {"description", "Hi"},
                       {"type", "Close"},
                       {"requiredLevel", 50}};
    // Copies the valid body and changes one field, so that each refusal has a single possible
    // cause.
    const auto with = [&](const char* field, const Json& value) {
        Json body = good;
        body[field] = value;
        return body;
    };
    struct Case {
        std::string what;
        Json body;
        std::string why;
    };
    // The expected reason names the field at fault, except for a name already in use. Names are
    // compared without regard to case, a name of blanks counts as none, and a level must be a
    // number, so "50" as text is refused.
    const std::vector<Case> cases = {
        {"a name in use, in other letters", with("name", "taken NAME"), "NameTaken"},
        {"no name", with("name", "   "), "Name"},
        {"a badge that leaves its folder", with("badge", "../../Props/prop0"), "Badge"},
        {"an unknown type", with("type", "Secret"), "Type"},
        {"a negative level", with("requiredLevel", -50), "RequiredLevel"},
        {"a level as text", with("requiredLevel", "50"), "RequiredLevel"},
        {"a description too long", with("description", std::string(201, 'x')), "Description"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        const Json reply = service.TeamPost(other, "CreateTeam", refused.body);
        EXPECT_EQ(reply.at("code"), kRefused);
        EXPECT_EQ(reply.at("msg"), refused.why);
    }
    EXPECT_EQ(service.TeamGet(other, "GetMyTeam").at("data"), nullptr) << "no refusal made a team";

    // The unchanged body is accepted, which proves that the refusals above came from the altered
    // fields.
    const Json made = service.TeamPost(other, "CreateTeam", good).at("data");
    EXPECT_EQ(made.at("name"), "Fine");
    EXPECT_EQ(made.at("members"), 1);
    EXPECT_EQ(made.at("requiredLevel"), 50);
    // The update sends a new name along with the fields that may change. The name is ignored
    // without a refusal, and null replaces the earlier description "Hi".
    const Json edited = service
                            .TeamPost(other, "UpdateTeam",
                                      {{"badge", "team-icon-3"},
                                       {"description", nullptr},
                                       {"type", "Open"},
                                       {"requiredLevel", 0},
                                       {"name", "Renamed"}})
                            .at("data");
    EXPECT_EQ(edited.at("name"), "Fine") << "a team keeps its name";
    EXPECT_EQ(edited.at("badge"), "team-icon-3");
    EXPECT_EQ(edited.at("description"), nullptr);
    EXPECT_EQ(edited.at("type"), "Open");
}

TEST(ServiceTeams, AKickUsesTheStoredNameAndALeadersLeaveHandsOverToTheHighestLevel) {
    TeamFixture service;
    const TestPlayer leader = service.Player("leader", 100, "Lead");
    const TestPlayer high = service.Player("high", 400, "High");
    const TestPlayer low = service.Player("low", 50, "Low");
    const std::string team = service.Found(leader, "Hand Over");
    // Both join under the name "x", so a proper name in a later note must come from the stored
    // account.
    for (const TestPlayer* member : {&high, &low}) {
        service.TeamPost(*member, "JoinTeam",
                         {{"TeamId", team}, {"RequiredLevelField", "User.maxlv"}, {"UserName", "x"}});
    }
    ASSERT_EQ(service
                  .TeamPost(leader, "KickTeam",
                            {{"UserId", low.id}, {"UserName", "Someone Else"}, {"AlternateLeaderSort", ""}})
                  .at("code"),
              1);
    // The leader's request called the player "Someone Else"; the note on the board uses the stored
    // name instead.
    EXPECT_EQ(service.LastEntry(leader).at("UserName"), "Low");
    // The kicked player's own view must change too, not just the leader's list.
    EXPECT_EQ(service.TeamGet(low, "GetMyTeam").at("data"), nullptr);

    ASSERT_EQ(service
                  .TeamPost(leader, "LeaveTeam",
                            {{"AlternateLeaderSort", "{'User.maxlv':-1}"}, {"UserName", "Lead"}})
                  .at("code"),
              1);
    // High asks this time, because the former leader is no longer in the team. With Low kicked
    // before, High is the one member left and must have taken over the lead.
    const Json members = service.Members(high, team).at("data");
    ASSERT_EQ(members.size(), 1U);
    EXPECT_EQ(members[0].at("projection").at("Team").at("IsLeader"), true);
    // The last one out closes the team.
    service.TeamPost(high, "LeaveTeam", {{"AlternateLeaderSort", "{'User.maxlv':-1}"}, {"UserName", "High"}});
    // Low is in no team by now and the team was open to this level before, so "NotFound" shows
    // that the team itself is gone.
    EXPECT_EQ(service.TeamPost(low, "JoinTeam", {{"TeamId", team}, {"UserName", "Low"}}).at("msg"),
              "NotFound");
}

TEST(ServiceTeams, AnErasedAccountLeavesItsTeamWhichGetsANewLeaderOrCloses) {
    TeamFixture service;
    const TestPlayer leader = service.Player("leader", 100, "Lead");
    const TestPlayer member = service.Player("member", 50, "Member");
    const TestPlayer loner = service.Player("loner", 50, "Loner");
    const std::string team = service.Found(leader, "Left Behind");
    const std::string alone = service.Found(loner, "Solo");
    service.TeamPost(member, "JoinTeam", {{"TeamId", team}, {"UserName", "Member"}});
    // The two erasures cover both outcomes: the first leader leaves a member behind, the second
    // leaves the team empty.
    for (const TestPlayer* erased : {&leader, &loner}) {
        ASSERT_EQ(service
                      .Send({.method = "DELETE",
                             .path = "/data",
                             .headers = {"Authorization: Bearer " + erased->token}})
                      .status,
                  200);
    }
    // The remaining member still has the team, and the count has dropped from two to one.
    const Json mine = service.TeamGet(member, "GetMyTeam").at("data");
    EXPECT_EQ(mine.at("members"), 1);
    const Json members = service.Members(member, team).at("data");
    ASSERT_EQ(members.size(), 1U);
    // Erasing an account must hand over the lead just as leaving does; otherwise nobody could edit
    // the team or accept applications.
    EXPECT_EQ(members[0].at("projection").at("Team").at("IsLeader"), true);
    // Leaving has to work for the leader appointed by the erasure as well.
    EXPECT_EQ(
        service.TeamPost(member, "LeaveTeam", {{"AlternateLeaderSort", ""}, {"UserName", "M"}}).at("code"),
        1);
    const TestPlayer newcomer = service.Player("newcomer", 50, "New");
    // The id was valid until its founder was erased, so the team closed along with the account.
    EXPECT_EQ(service.TeamPost(newcomer, "JoinTeam", {{"TeamId", alone}, {"UserName", "New"}}).at("msg"),
              "NotFound");
}

TEST(ServiceTeams, JoinsAreRefusedForLevelRoomAndMembershipAndClosedTeamsTakeApplications) {
    TeamFixture service;
    const TestPlayer leader = service.Player("leader", 300, "Lead");
    const TestPlayer novice = service.Player("novice", 20, "Novice");
    const std::string demanding = service.Found(leader, "Only Experts", "Open", 150);
    // Sends the same join for different players and teams, so the differing reasons below come
    // from the player's level, the team's room or an existing membership.
    const auto join = [&](const TestPlayer& player, const std::string& team) {
        return service.TeamPost(player, "JoinTeam",
                                {{"TeamId", team}, {"RequiredLevelField", "User.maxlv"}, {"UserName", "n"}});
    };
    // Level 20 is below the 150 the team asks for.
    const Json low = join(novice, demanding);
    EXPECT_EQ(low.at("code"), kRefused);
    EXPECT_EQ(low.at("msg"), "RequiredLevel");
    // The team is looked up through the novice's own token, since the list of teams is open to
    // players without one.
    EXPECT_EQ(join(novice, FullTeamId(service, novice)).at("msg"), "Full");
    // The leader has the level for this team, but a player who already belongs to one cannot join,
    // not even the same team again.
    EXPECT_EQ(join(leader, demanding).at("msg"), "InTeam");
    EXPECT_EQ(
        service.TeamPost(novice, "JoinTeam", {{"TeamId", demanding}, {"RequiredLevelField", "Account.name"}})
            .at("code"),
        kRefused);

    const TestPlayer other = service.Player("other", 10, "Other");
    const std::string closed = service.Found(other, "Knock First", "Close");
    // Joining a closed team answers with code 1 although it merely files an application. The call
    // is repeated to show that a second one succeeds without adding another entry.
    ASSERT_EQ(join(novice, closed).at("code"), 1);
    ASSERT_EQ(join(novice, closed).at("code"), 1);
    // The code alone does not tell the two outcomes apart; the absence of a team does.
    EXPECT_EQ(service.TeamGet(novice, "GetMyTeam").at("data"), nullptr);
    const Json applications = service.TeamGet(other, "GetJoinTeamApplies").at("data");
    ASSERT_EQ(applications.size(), 1U) << "asking twice makes one application";
    // A reference into applications, which has to stay alive and unchanged while the GUID is used
    // below.
    const Json& apply = applications[0].at("JoinTeamApply");
    EXPECT_EQ(apply.at("UserId"), novice.id);
    // The application carries the stored name, not the "n" sent with the join.
    EXPECT_EQ(apply.at("UserName"), "Novice");
    // Applicants cannot accept themselves, even when they know the GUID.
    EXPECT_EQ(service.TeamPost(novice, "AgreeJoinTeamApply", {{"GUID", apply.at("GUID")}}).at("code"),
              kRefused);
    ASSERT_EQ(service.TeamPost(other, "AgreeJoinTeamApply", {{"GUID", apply.at("GUID")}}).at("code"), 1);
    EXPECT_EQ(service.TeamGet(novice, "GetMyTeam").at("data").at("id"), closed);
    // Accepting uses the application up, so the same GUID is refused the second time.
    EXPECT_EQ(service.TeamPost(other, "AgreeJoinTeamApply", {{"GUID", apply.at("GUID")}}).at("code"),
              kRefused);
}

TEST(ServiceTeams, TheBoardComesOldestFirstWithOnlyTheNewestSixNotesAndTellsNewsSinceTheLastRead) {
    TeamFixture service;
    const TestPlayer leader = service.Player("leader", 100, "Lead");
    const std::string team = service.Found(leader, "Busy Board");
    const Json empty = service.TeamGet(leader, "GetBoards").at("data");
    EXPECT_EQ(empty, Json::parse(R"([{"Boards":{}}])")) << "the map is there even when empty";
    // Founding the team leaves neither a note on the board nor news for the founder.
    EXPECT_EQ(service.TeamGet(leader, "CheckNewTeamBoard").at("data"), false);

    // Five players joining and leaving write ten notes, four more than the board keeps.
    for (int i = 0; i < 5; ++i) {
        const TestPlayer member = service.Player("member" + std::to_string(i), 10, "M" + std::to_string(i));
        service.TeamPost(member, "JoinTeam", {{"TeamId", team}, {"UserName", "m"}});
        service.TeamPost(member, "LeaveTeam", {{"AlternateLeaderSort", ""}, {"UserName", "m"}});
    }
    EXPECT_EQ(service.TeamGet(leader, "CheckNewTeamBoard").at("data"), true);
    // Of the ten notes the first four go, those of M0 and M1, which leaves three pairs starting
    // with M2's joining.
    EXPECT_EQ(service.Board(leader).size(), 6U);
    service.TeamPost(leader, "Chat", {{"UserName", "Lead"}, {"Content", "  hello\n"}, {"Medal", 3}});
    // The notes have been read through Board just before, and the chat is the leader's own.
    EXPECT_EQ(service.TeamGet(leader, "CheckNewTeamBoard").at("data"), false) << "one's own post is no news";
    const auto board = service.Board(leader);
    // Six notes and one chat: the limit of six applies to the notes, so the chat pushes none of
    // them out.
    ASSERT_EQ(board.size(), 7U);
    for (std::size_t i = 0; i < 6; ++i) {
        // Within the kept pairs joining comes first, so even positions hold joins and odd ones
        // departures. A board in another order would fail here.
        EXPECT_EQ(board[i].at("Type"), i % 2 == 0 ? "JoinTeam" : "LeaveTeam") << i;
    }
    EXPECT_EQ(board[0].at("UserName"), "M2") << "the oldest notes went";
    // The text was sent with leading blanks and a line break, and is stored trimmed.
    EXPECT_EQ(board[6].at("Content"), "hello");
    EXPECT_EQ(board[6].at("Medal"), 3);
    EXPECT_TRUE(board[6].at("Created").get<std::string>().ends_with("+00:00"));
}

TEST(ServiceTeams, LifeRequestsGiveOneLifePerHelperAndEveryRepeatIsRefused) {
    TeamFixture service;
    const TestPlayer asker = service.Player("asker", 100, "Asker");
    const TestPlayer helper = service.Player("helper", 100, "Helper");
    const std::string team = service.Found(asker, "Life Givers");
    service.TeamPost(helper, "JoinTeam", {{"TeamId", team}, {"UserName", "h"}});

    EXPECT_EQ(service.TeamGet(asker, "GetLastRequestingLift").at("data"), nullptr);
    ASSERT_EQ(service.TeamPost(asker, "AskLive", {{"UserName", "Asker"}, {"Medal", 2}}).at("code"), 1);
    // The first request is still running, so a second one is refused instead of extending it.
    EXPECT_EQ(service.TeamPost(asker, "AskLive", {{"UserName", "Asker"}, {"Medal", 2}}).at("msg"), "Repeat");
    const Json running = service.TeamGet(asker, "GetLastRequestingLift").at("data");
    // Four hours in ticks of a tenth of a microsecond, 144,000,000,000 in all. The exact value
    // holds because the driven clock has not moved since the request.
    EXPECT_EQ(running.at("endTimeSpan"), 4LL * 3600 * 10'000'000);
    EXPECT_EQ(running.at("lifeMax"), 5);
    const Json request = service.LastEntry(asker);
    EXPECT_EQ(request.at("_t"), "RequestingLife");
    EXPECT_EQ(request.at("Type"), "RequestingLife");
    // The GUID of the request, which helpers name in Help; the life it produces gets a GUID of its
    // own, checked further down.
    const std::string guid = request.at("GUID");

    // Sends the id in place of the name, so that "Helper" in the life received later can only be
    // the stored name.
    const auto help = [&](const TestPlayer& who) {
        return service.TeamPost(who, "Help", {{"GUID", guid}, {"UserName", who.id}});
    };
    EXPECT_EQ(help(asker).at("msg"), "Own");
    // The first help counts and the second by the same player does not, so the request lists the
    // helper once.
    ASSERT_EQ(help(helper).at("code"), 1);
    EXPECT_EQ(help(helper).at("msg"), "Repeat");
    EXPECT_EQ(service.LastEntry(asker).at("LifeSenders"), Json::array({helper.id}));
    const Json members = service.Members(asker, team);
    for (const Json& row : members.at("data")) {
        // The help is credited to the one who gave it; the asker's count stays at 0.
        EXPECT_EQ(row.at("projection").at("Team").at("Helps"), row.at("userId") == helper.id ? 1 : 0);
    }

    const Json lives = service.TeamGet(asker, "GetLives").at("data").at(0).at("Lives");
    ASSERT_EQ(lives.size(), 1U);
    // The lives are a map keyed by GUID. This key, not the one of the request, is what ReceiveLive
    // expects.
    const std::string life = lives.begin().key();
    EXPECT_EQ(lives.begin().value().at("SendUserName"), "Helper");
    EXPECT_NE(life, guid);
    // A life belongs to its receiver. The helper who sent it gets "NotFound", the same as for an
    // id that does not exist.
    EXPECT_EQ(service.TeamPost(helper, "ReceiveLive", {{"GUID", life}}).at("msg"), "NotFound");
    // All or nothing: one unknown id leaves the good one waiting.
    EXPECT_EQ(service.TeamPost(asker, "ReceiveLive", {{"GUIDS", {life, "nothing"}}}).at("code"), kRefused);
    // The refused batch must not have used up the valid life, which the next call then receives.
    EXPECT_EQ(service.TeamGet(asker, "GetLives").at("data").at(0).at("Lives").size(), 1U);
    ASSERT_EQ(service.TeamPost(asker, "ReceiveLive", {{"GUIDS", {life}}}).at("code"), 1);
    // A life already received is remembered and answered with "Repeat", so a resent request does
    // not pay twice.
    EXPECT_EQ(service.TeamPost(asker, "ReceiveLive", {{"GUID", life}}).at("msg"), "Repeat");
    // The map is still present when no life is waiting, in the same form as an empty board.
    EXPECT_EQ(service.TeamGet(asker, "GetLives").at("data"), Json::parse(R"([{"Lives":{}}])"));
}

TEST(ServiceTeams, APassPostPaysEachMateOnceAndNeverItsPoster) {
    TeamFixture service;
    const TestPlayer buyer = service.Player("buyer", 100, "Buyer");
    const TestPlayer mate = service.Player("mate", 100, "Mate");
    const std::string team = service.Found(buyer, "Pass Holders");
    service.TeamPost(mate, "JoinTeam", {{"TeamId", team}, {"UserName", "m"}});
    // Players may post entries of some types, but a join note sent this way is refused, so nobody
    // can fake one.
    const Json forged = service.TeamPost(
        buyer, "CreateTeamBoard",
        {{"UserName", "Buyer"}, {"Medal", 1}, {"Type", "JoinTeam"}, {"Content", "x"}, {"Extension", ""}});
    EXPECT_EQ(forged.at("code"), kRefused) << "notes are the service's to write";
    ASSERT_EQ(service
                  .TeamPost(buyer, "CreateTeamBoard",
                            {{"UserName", "Buyer"},
                             {"Medal", 1},
                             {"Type", "RoyalPassActivity"},
                             {"Content", "I got the Tovlar Pass!"},
                             {"Extension", "{'1':'RoyalPassActivity_Send_Team_Reward'}"}})
                  .at("code"),
              1);
    // Read by the mate, since the mate has to find the GUID there to claim. The join note is
    // older, so the post is the last entry.
    const Json post = service.LastEntry(mate);
    EXPECT_EQ(post.at("Receivers"), Json::array());
    // The extension comes back as the very text that was sent, single quotes included, and is not
    // parsed into an object.
    EXPECT_EQ(post.at("Extension"), "{'1':'RoyalPassActivity_Send_Team_Reward'}");
    const auto claim = [&](const TestPlayer& who) {
        return service.TeamPost(who, "AddTeamBoardReceiver", {{"GUID", post.at("GUID")}});
    };
    // The poster is turned away before anything is recorded, so the mate's claim below is the
    // first.
    EXPECT_EQ(claim(buyer).at("msg"), "Own");
    EXPECT_EQ(claim(mate).at("code"), 1);
    EXPECT_EQ(claim(mate).at("msg"), "Repeat");
    // The refused claims left no trace: the mate is listed once and the buyer not at all.
    EXPECT_EQ(service.LastEntry(mate).at("Receivers"), Json::array({mate.id}));
}

TEST(ServiceTeams, ASearchMatchesItsTextLiterally) {
    TeamFixture service;
    const TestPlayer founder = service.Player("founder", 100, "F");
    ASSERT_FALSE(service.Found(founder, "Half_Off 50%").empty());
    const auto search = [&](const std::string& name) {
        // The name goes into the URL unescaped, so the callers pass it already percent-encoded.
        // That lets each case decide exactly which bytes arrive.
        const Answer answer = service.Send(
            {.path = "/team/GetTeams?name=" + name, .headers = {"Authorization: Bearer " + founder.token}});
        std::vector<std::string> names;
        const Json reply = answer.JsonBody();
        for (const Json& team : reply.at("data")) names.push_back(team.at("name"));
        return names;
    };
    // The percent sign and the underscore are wildcards in an SQL LIKE pattern. Taken as such they
    // would match the seeded teams too; taken literally they find just the one name that contains
    // them.
    EXPECT_EQ(search("%25"), std::vector<std::string>{"Half_Off 50%"});
    EXPECT_EQ(search("_"), std::vector<std::string>{"Half_Off 50%"});
    // Letters match in either case, as they do when a new name is compared with those in use.
    EXPECT_EQ(search("half_OFF"), std::vector<std::string>{"Half_Off 50%"});
    // Decoded this reads "' OR 1=1 --". As plain text it matches no team name; as part of a
    // statement it would match them all.
    EXPECT_TRUE(search("%27%20OR%201%3D1%20--").empty());
    EXPECT_EQ(search("%E6%98%9F%E6%98%9F"), std::vector<std::string>{"星星俱乐部"})
        << "the seeded teams are found";
}

TEST(ServiceTeams, TheMembersQueryTakesOnlyItsShapesAndBindsItsValues) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 100, "P");
    const std::string team = service.Found(player, "Query Team");
    const auto ask = [&](const std::string& query, const std::string& projection, const std::string& sort,
                         const std::string& limit) {
        // This handle serves the escaping alone and is released once the path is built; the
        // request itself uses the one that Send creates.
        CURL* curl = curl_easy_init();
        const auto escape = [&](const std::string& text) {
            char* escaped = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
            std::string result(escaped);
            curl_free(escaped);
            return result;
        };
        const std::string path = "/ranking/get?query=" + escape(query) + "&projection=" + escape(projection) +
                                 "&sort=" + escape(sort) + "&limit=" + escape(limit);
        curl_easy_cleanup(curl);
        return service.Send({.path = path, .headers = {"Authorization: Bearer " + player.token}});
    };
    const std::string projection = R"({"Account.name":1,"User.maxlv":1,"Team":1})";
    const std::string sort = R"({"User.maxlv":-1})";
    struct Refused {
        std::string what, query, projection, sort, limit;
    };
    // Each entry spoils one part and keeps the other three valid. The device id in the filter is
    // the player's real one, so a query that was let through would return a row and not just come
    // back empty.
    const std::vector<Refused> refused = {
        {"an e-mail", "{}", R"({"Account.email":1})", sort, "50"},
        {"a device id", "{}", R"({"Account.deviceid":1})", sort, "50"},
        {"a whole table", "{}", R"({"Account":1})", sort, "50"},
        {"an operator", R"({"$where":"1"})", projection, sort, "50"},
        {"a filter on a private field", R"({"Account.deviceid":"player"})", projection, sort, "50"},
        {"a sort by text", "{}", projection, R"({"Account.name":1})", "50"},
        {"two sorts", "{}", projection, R"({"User.maxlv":-1,"User.sumStar":1})", "50"},
        {"a limit of nothing", "{}", projection, sort, "0"},
        {"too many", "{}", projection, sort, "100000"},
        {"no JSON", "{Team.TeamId:", projection, sort, "50"},
    };
    for (const Refused& shape : refused) {
        SCOPED_TRACE(shape.what);
        // A query of the wrong shape is an HTTP 400, unlike the refusals of the team routes, which
        // arrive with status 200.
        EXPECT_EQ(ask(shape.query, shape.projection, shape.sort, shape.limit).status, 400);
    }
    // The shape is permitted and only the value is odd, so the request succeeds. It must be
    // compared as a plain id, which no team has, and give an empty list.
    const Answer injected = ask(R"({"Team.TeamId":"x' OR '1'='1"})", projection, sort, "50");
    ASSERT_EQ(injected.status, 200);
    EXPECT_EQ(injected.JsonBody().at("data"), Json::array());
    // The relaxed syntax of the ranking texts reads as JSON does.
    const Answer relaxed =
        ask("{'Team.TeamId':'" + team + "'}", "{'Account.name':1,Team:1}", "{'User.maxlv':-1}", "5");
    // The texts use single quotes and leave Team without any, and still have to be accepted like
    // the strict form.
    ASSERT_EQ(relaxed.status, 200);
    // Comparing the whole Account object shows that the requested name is there and no other field
    // of the account came along.
    EXPECT_EQ(relaxed.JsonBody().at("data").at(0).at("projection").at("Account"), (Json{{"name", "P"}}));
}

}  // namespace
}  // namespace zindora::server
