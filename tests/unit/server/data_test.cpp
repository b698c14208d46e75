/*
 * Drives the service's /data path: posts of dotted names that build up a user's tables, reads that
 * return them, and the deletion that erases a user. A login yields a token, the token goes with
 * the request, and the effect is read back through Tables. Apart from the concurrent test, which
 * parses them, tables are compared as exact text, so member order and number spelling count.
 * Refusals are checked from both ends, by the reply and by what the user's data or tokens look
 * like afterwards.
 */
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/player_documents.h"
#include "unit/server/service_fixture.h"

namespace zindora::server {
namespace {

// The whole reply is compared as text, so a new user's data has to be an empty object, not null or
// a missing member.
TEST(ServiceData, ANewUserGetsExactlyNoTables) {
    ServiceFixture fixture;
    const Answer answer = fixture.Get(fixture.Login("guest", "device"));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"code":1,"msg":"ok","data":{}})");
}

// One user's posts, sent in order, and the exact text of the tables they must leave.
struct PostCase {
    std::string name;
    std::vector<std::string> posts;
    std::string tables;
};

// A dot in a member's name opens a nested object: "Achieve.reachDatas.7" with 3 becomes
// {"Achieve":{"reachDatas":{"7":3}}}. Digits are names too, not array positions, so posting
// "Mail.MailIds.0" over the array [4,5] replaces it with {"0":9}. A repeated name takes the later
// value but stays where it first stood, which is why User.a, posted as 1 and then as 3, still
// comes before User.b.
TEST(ServiceData, PostsPlaceEachValueAtItsDottedPathInBodyOrderAndKeepItsText) {
    const std::vector<PostCase> cases = {
        {"one field", {R"({"User.maxlv":12})"}, R"({"User":{"maxlv":12}})"},
        {"map entries gather",
         {R"({"Achieve.reachDatas.7":3})", R"({"Achieve.reachDatas.5":1})"},
         R"({"Achieve":{"reachDatas":{"7":3,"5":1}}})"},
        {"digits name members",
         {R"({"Mail.MailIds":[4,5]})", R"({"Mail.MailIds.0":9})"},
         R"({"Mail":{"MailIds":{"0":9}}})"},
        {"any depth",
         {R"({"TreasureHuntActivity.allScores.team7.202612.x":true})"},
         R"({"TreasureHuntActivity":{"allScores":{"team7":{"202612":{"x":true}}}}})"},
        {"later member wins, first place kept",
         {R"({"User.a":1,"User.b":2,"User.a":3})"},
         R"({"User":{"a":3,"b":2}})"},
        {"values verbatim",
         {R"({"User.big":12345678901234567890123,"User.tick":638712345678901234,"User.f":1.50,"User.e":1E2,)"
          R"("User.s":"\u00e9\n","User.o":{ "b" : [1, 2 ] ,"a":null}})"},
         R"({"User":{"big":12345678901234567890123,"tick":638712345678901234,"f":1.50,"e":1E2,)"
         R"("s":"\u00e9\n","o":{ "b" : [1, 2 ] ,"a":null}}})"},
        {"a value in the way gives way", {R"({"T.x":5})", R"({"T.x.y":1})"}, R"({"T":{"x":{"y":1}}})"},
        {"a whole table",
         {R"({"T.old":1})", R"({"T":{"k":[1,2]}})", R"({"T.n":0})"},
         R"({"T":{"k":[1,2],"n":0}})"},
        {"tables in the order first posted",
         {R"({"B.x":1,"A.x":2})", R"({"B.y":3})"},
         R"({"B":{"x":1,"y":3},"A":{"x":2}})"},
        {"an empty post changes nothing", {"{}"}, "{}"},
    };
    ServiceFixture fixture;
    for (const PostCase& post : cases) {
        SCOPED_TRACE(post.name);
        // The case's name serves as the device id, so each case gets a user without tables from
        // the one shared fixture. Two cases of the same name would share a user and see each
        // other's posts.
        const std::string token = fixture.Login("guest", post.name);
        for (const std::string& body : post.posts) {
            const Answer answer = fixture.Post(token, body);
            EXPECT_EQ(answer.status, 200) << body << answer.body;
            EXPECT_EQ(answer.JsonBody()["code"], 1);
        }
        // Comparing text catches what parsing would hide: 1.50 shortened to 1.5, 1E2 written as
        // 100, or the 23-digit number rounded.
        EXPECT_EQ(fixture.Tables(token), post.tables);
    }
}

// A post takes effect as a whole or not at all. Most bodies put a good User.maxlv of 99 before the
// bad part, so a post applied member by member would show 99 where the tables must still say 3.
TEST(ServiceData, ABadMemberOrBodyIsRefusedAndChangesNothing) {
    // These brackets alone nest exactly kMaxNesting deep. Placed at User.a they sit below the
    // levels of the path, so path and value together pass the limit.
    const std::string deepValue =
        std::string(PlayerDocuments::kMaxNesting, '[') + std::string(PlayerDocuments::kMaxNesting, ']');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bad value after good ones", R"({"User.maxlv":99,"Bag.prop.Money":5,"User.x":tru})"},
        {"not an object", R"([{"User.maxlv":99}])"},
        {"text after the object", R"({"User.maxlv":99} {})"},
        {"empty name", R"({"User.maxlv":99,"":1})"},
        {"leading zero", R"({"User.maxlv":099})"},
        {"not UTF-8", "{\"User.maxlv\":99,\"User.s\":\"\xff\"}"},
        {"lone surrogate", R"({"User.maxlv":99,"User.s":"\ud800"})"},
        {"raw control character", "{\"User.maxlv\":99,\"User.s\":\"a\tb\"}"},
        {"path and value too deep", R"({"User.maxlv":99,"User.a":)" + deepValue + "}"},
        {"too deep",
         R"({"User.maxlv":99,"User.a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {"name too long",
         R"({"User.maxlv":99,"User.)" + std::string(PlayerDocuments::kMaxNameBytes, 'a') + R"(":1})"},
        {"empty body", ""},
    };
    ServiceFixture fixture;
    const std::string token = fixture.Login("guest", "device");
    // Gives the user something to lose; the cases are compared with the tables as they stand after
    // this post.
    ASSERT_EQ(fixture.Post(token, R"({"User.maxlv":3,"Bag.prop.Money":80})").status, 200);
    const std::string before = fixture.Tables(token);
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        const Answer answer = fixture.Post(token, body);
        EXPECT_EQ(answer.status, 400) << answer.body;
        EXPECT_EQ(answer.JsonBody()["code"], 400);
        EXPECT_EQ(fixture.Tables(token), before);
    }
}

TEST(ServiceData, AnOversizedBodyGets413AndChangesNothing) {
    ServiceFixture fixture;
    const std::string token = fixture.Login("guest", "device");
    // The padding alone is kMaxBodyBytes long, so the member names and quotes around it take the
    // body over the limit.
    const std::string huge =
        R"({"User.maxlv":99,"User.pad":")" + std::string(GameService::kMaxBodyBytes, 'a') + "\"}";
    EXPECT_EQ(fixture.Post(token, huge).status, 413);
    // The user has posted nothing before, so an untouched state reads as an empty object.
    EXPECT_EQ(fixture.Tables(token), "{}");
    // The connection's end does not matter: the next request is whole again.
    EXPECT_EQ(fixture.Post(token, R"({"User.maxlv":1})").status, 200);
}

// Posts for one user arrive together, each for a table of its own. If the service read, changed
// and wrote back the user's tables without keeping the posts apart, one could overwrite another
// and fewer than 24 would remain.
TEST(ServiceData, TwentyFourTablesPostAtOnce) {
    ServiceFixture fixture;
    const std::string token = fixture.Login("guest", "device");
    constexpr int kTables = 24;
    // Sized before the threads start, so that each writes its own element and no lock is needed.
    std::vector<long> statuses(kTables);
    std::vector<std::thread> posts;
    posts.reserve(kTables);
    for (int table = 0; table < kTables; ++table) {
        // The table number is captured by value, because the loop changes its variable while the
        // threads run.
        posts.emplace_back([&, table] {
            // Doubled braces are fmt's escape for a single one: for table 3 the body is
            // {"T3.a":3,"T3.b.c":"3"}.
            statuses[table] =
                fixture.Post(token, fmt::format(R"({{"T{0}.a":{0},"T{0}.b.c":"{0}"}})", table)).status;
        });
    }
    // Joining comes before the statuses are read, since only then are the threads' writes finished
    // and visible here.
    for (std::thread& post : posts) post.join();
    const Json tables = ParseJson(fixture.Tables(token));
    EXPECT_EQ(tables.size(), kTables);
    for (int table = 0; table < kTables; ++table) {
        EXPECT_EQ(statuses[table], 200);
        EXPECT_EQ(tables[fmt::format("T{}", table)]["a"], table);
    }
}

TEST(ServiceData, OneUsersTokenReadsAndChangesOnlyTheirOwnTables) {
    ServiceFixture fixture;
    const std::string ann = fixture.Login("google", "Ann");
    const std::string bob = fixture.Login("guest", "bob-device");
    ASSERT_EQ(fixture.Post(ann, R"({"User.maxlv":20})").status, 200);
    // Ann logged in first and so has the id 1000001. Bob stores that id in his own Account table,
    // and the post still lands with Bob, because the token decides whose tables change.
    ASSERT_EQ(fixture.Post(bob, R"({"User.maxlv":3,"Account.userid":"1000001"})").status, 200);
    EXPECT_EQ(fixture.Tables(ann), R"({"User":{"maxlv":20}})");
    EXPECT_EQ(fixture.Tables(bob), R"({"User":{"maxlv":3},"Account":{"userid":"1000001"}})");

    // Bob's deletion, naming no guest, erases Bob alone.
    const Answer erased = fixture.Send({.method = "DELETE",
                                        .path = "/data",
                                        .headers = {"Authorization: Bearer " + bob},
                                        .body = R"({"GuestDeviceid":""})"});
    EXPECT_EQ(erased.JsonBody()["code"], 1);
    EXPECT_EQ(fixture.Tables(ann), R"({"User":{"maxlv":20}})");
}

// A deletion's body and whether it must also take the guest of the device dev-A. The caller's own
// user goes in either case.
struct DeleteCase {
    std::string name;
    std::string body;
    bool guestErased;
};

// A signed-in user's deletion can name a device whose guest goes too. The name has to match
// exactly: another case, a trailing space or a prefix leaves the guest alone, and so does an empty
// or missing name.
TEST(ServiceData, DeleteErasesTheUserAndTheGuestOfThatExactDevice) {
    const std::vector<DeleteCase> cases = {
        {"the device", R"({"GuestDeviceid":"dev-A"})", true},
        {"empty names nobody", R"({"GuestDeviceid":""})", false},
        {"no member", R"({})", false},
        {"no body", "", false},
        {"other case", R"({"GuestDeviceid":"DEV-A"})", false},
        {"white space", R"({"GuestDeviceid":"dev-A "})", false},
        {"a prefix", R"({"GuestDeviceid":"dev"})", false},
    };
    for (const DeleteCase& erase : cases) {
        SCOPED_TRACE(erase.name);
        // A new fixture for each case starts the ids afresh: the guest takes 1000001, Ann 1000002
        // and the bystander 1000003. The check for 1000004 below rests on this order of logins.
        ServiceFixture fixture;
        const Json guestLogin = fixture.LoginReply("guest", "dev-A");
        const std::string guest = guestLogin["data"]["token"];
        const std::string platform = fixture.Login("google", "Ann");
        const std::string bystander = fixture.Login("guest", "dev-B");
        for (const std::string& token : {guest, platform, bystander}) {
            ASSERT_EQ(fixture.Post(token, R"({"User.maxlv":5})").status, 200);
        }
        const Answer answer = fixture.Send({.method = "DELETE",
                                            .path = "/data",
                                            .headers = {"Authorization: Bearer " + platform},
                                            .body = erase.body});
        EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.JsonBody()["code"], 1);

        // The token dies with its user, so a read gets 401 rather than an empty set of tables.
        EXPECT_EQ(fixture.Get(platform).status, 401);
        EXPECT_EQ(fixture.Get(guest).status, erase.guestErased ? 401 : 200);
        EXPECT_EQ(fixture.Tables(bystander), R"({"User":{"maxlv":5}})");

        const Json back = fixture.LoginReply("google", "Ann");
        EXPECT_EQ(fixture.Tables(back["data"]["token"]), "{}");
        // An erased user's id is not handed out again. Ann comes back as a fourth user instead of
        // regaining 1000002, and without her old tables.
        EXPECT_EQ(back["data"]["user"]["UserId"], "1000004");
        const Json guestBack = fixture.LoginReply("guest", "dev-A");
        // Both sides are booleans: the guest has the old id again exactly when the deletion spared
        // it.
        EXPECT_EQ(guestBack["data"]["user"]["UserId"] == guestLogin["data"]["user"]["UserId"],
                  !erase.guestErased);
    }
}

// A body that cannot be understood must not count as one that names no guest, for then the caller
// would be erased. Both tokens have to work afterwards.
TEST(ServiceData, AMalformedDeleteIsRefusedAndErasesNothing) {
    ServiceFixture fixture;
    const std::string guest = fixture.Login("guest", "dev-A");
    const std::string platform = fixture.Login("google", "Ann");
    // In turn: a number where a string belongs, an object without its closing brace, and a bare
    // string in place of an object.
    for (const char* body : {R"({"GuestDeviceid":5})", R"({"GuestDeviceid":"dev-A")", R"("dev-A")"}) {
        const Answer answer = fixture.Send({.method = "DELETE",
                                            .path = "/data",
                                            .headers = {"Authorization: Bearer " + platform},
                                            .body = body});
        EXPECT_EQ(answer.status, 400) << body;
    }
    EXPECT_EQ(fixture.Get(platform).status, 200);
    EXPECT_EQ(fixture.Get(guest).status, 200);
}

}  // namespace
}  // namespace zindora::server
