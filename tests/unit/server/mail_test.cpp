/*
 * Tests the players' mail box, from the sending on the service's side to listing, opening and
 * claiming by a player. Mails are put in with SendMail, and players reach them through signed
 * requests that also carry their token. A refusal comes as code 2 with a reason in msg, and the
 * tests tell the cases apart by that reason. A mail leaves the list once it is claimed, once it is
 * read if it has no rewards, or once it expires.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "unit/server/team_fixture.h"

namespace zindora::server {
namespace {

constexpr std::int64_t kWeek = 7 * 86'400;

// Asks for mails that are already opened but not for claimed ones, so a read mail with rewards
// still shows up.
Json ListBody(const TestPlayer& player) {
    return {{"pullReceived", true}, {"pullClaimed", false}, {"uid", player.id}, {"lang", "en-US"}};
}

Json MailBody(const TestPlayer& player, const std::string& id) {
    return {{"lang", "en-US"}, {"emailId", id}, {"uid", player.id}};
}

std::vector<std::string> Listed(const TeamFixture& service, const TestPlayer& player) {
    const Answer answer = service.Mail(player, "appFindEmail", ListBody(player));
    EXPECT_EQ(answer.status, 200) << answer.body;
    std::vector<std::string> titles;
    // The reply is kept in a variable because the loop walks a part of it. Looping over
    // JsonBody().at(...) directly would leave the range pointing into a destroyed temporary.
    const Json reply = answer.JsonBody();
    for (const Json& mail : reply.at("data").at("list")) titles.push_back(mail.at("title"));
    return titles;
}

TEST(ServiceMail, RequestsNeedTheSignatureAndTheTokenAndReachOnlyTheTokensMails) {
    TeamFixture service;
    const TestPlayer owner = service.Player("owner", 10, "Owner");
    const TestPlayer other = service.Player("other", 10, "Other");
    const std::string id = service.Service().SendMail(std::stoll(owner.id), "Gift {UserName}", "For you{n}",
                                                      {{0, 100}, {2, 1}}, kWeek);

    const Answer unsigned_ = service.Mail(owner, "appFindEmail", ListBody(owner), false);
    // The HTTP status stays 200 for a bad signature; the refusal is in the body's code.
    EXPECT_EQ(unsigned_.status, 200);
    EXPECT_EQ(unsigned_.JsonBody().at("code"), 2) << "a bad signature is an ordinary refusal";

    const Answer listed = service.Mail(owner, "appFindEmail", ListBody(owner));
    const Json mail = listed.JsonBody().at("data").at("list").at(0);
    EXPECT_EQ(mail.at("emailId"), id);
    // The placeholder comes back as it was sent; the service does not put the player's name in.
    EXPECT_EQ(mail.at("title"), "Gift {UserName}");
    EXPECT_EQ(mail.at("status"), 0);
    // The lifetime given to SendMail is in seconds and counts from the mail's creation: 7 * 86'400
    // = 604'800.
    EXPECT_EQ(mail.at("expireAt").get<std::int64_t>() - mail.at("createAt").get<std::int64_t>(), kWeek);
    // The rewards travel as JSON text inside the mail.
    ASSERT_TRUE(mail.at("addition").is_string());
    // Both sides are parsed, so spacing inside the text does not matter.
    EXPECT_EQ(Json::parse(mail.at("addition").get<std::string>()),
              Json::parse(R"({"list":[{"id":0,"count":100},{"id":2,"count":1}]})"));

    // Another player's token, even one whose body names the owner, neither sees nor claims it.
    Json claimAsOwner = MailBody(owner, id);
    EXPECT_TRUE(Listed(service, other).empty());
    // The body's uid and mail id are the owner's, but the token belongs to the other player, and
    // the token decides.
    EXPECT_EQ(service.Mail(other, "appClaimEmail", claimAsOwner).JsonBody().at("code"), 2);
    EXPECT_EQ(service.Mail(other, "appGetEmail", claimAsOwner).JsonBody().at("code"), 2);
    EXPECT_EQ(Listed(service, owner).size(), 1U);
}

TEST(ServiceMail, AReadMailListsUntilClaimedAndAClaimPaysOnce) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 10, "P");
    const std::int64_t user = std::stoll(player.id);
    const std::string gift = service.Service().SendMail(user, "Gift", "", {{0, 50}}, kWeek);
    const std::string note = service.Service().SendMail(user, "Note", "no rewards", {}, kWeek);
    EXPECT_EQ(Listed(service, player), (std::vector<std::string>{"Gift", "Note"}));

    // Opens both mails. This is enough to remove the note, while the gift waits for its claim.
    for (const std::string& id : {gift, note})
        EXPECT_EQ(service.Mail(player, "appGetEmail", MailBody(player, id)).JsonBody().at("code"), 1);
    EXPECT_EQ(Listed(service, player), std::vector<std::string>{"Gift"})
        << "a read mail without rewards goes";

    // A claim on the note is answered with a reason of its own, not counted as a successful claim
    // of nothing.
    EXPECT_EQ(service.Mail(player, "appClaimEmail", MailBody(player, note)).JsonBody().at("msg"),
              "NoRewards");
    EXPECT_EQ(service.Mail(player, "appClaimEmail", MailBody(player, gift)).JsonBody().at("code"), 1);
    const Json again = service.Mail(player, "appClaimEmail", MailBody(player, gift)).JsonBody();
    EXPECT_EQ(again.at("code"), 2);
    EXPECT_EQ(again.at("msg"), "Repeat");
    EXPECT_TRUE(Listed(service, player).empty());
    service.Restart();
    // The claim is stored with the mail, so a restart does not make the rewards claimable a second
    // time.
    EXPECT_EQ(service.Mail(player, "appClaimEmail", MailBody(player, gift)).JsonBody().at("msg"), "Repeat");
}

TEST(ServiceMail, AnExpiredMailIsNeitherListedNorClaimed) {
    TeamFixture service;
    const TestPlayer player = service.Player("player", 10, "P");
    const std::string id = service.Service().SendMail(std::stoll(player.id), "Short", "", {{0, 5}}, 60);
    // Uptime and wall time move on together by 61 seconds, one more than the mail's life of 60.
    DeviceTime later{.uptime = 1000.0 + 61, .wall = WallTime(std::chrono::seconds(1'798'761'600 + 61))};
    service.Service().Follow(later);
    EXPECT_TRUE(Listed(service, player).empty());
    EXPECT_EQ(service.Mail(player, "appClaimEmail", MailBody(player, id)).JsonBody().at("msg"), "Expired");
}

}  // namespace
}  // namespace zindora::server
