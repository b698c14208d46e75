/*
 * Builds the team, ranking and mail requests that the team tests share, on top of the transport in
 * ServiceFixture. Player logs in a guest and uploads its profile; the token and id it returns
 * identify the caller in the other helpers. Team and ranking replies pass through Envelope, which
 * demands HTTP 200 but leaves the "code" inside to the caller, because a refusal by the team rules
 * also arrives with status 200. Mail returns the raw Answer, so tests can look at its status.
 */
#include "unit/server/team_fixture.h"

#include <map>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/secrets.h"

namespace zindora::server {
namespace {

std::string Escape(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

Json Envelope(const Answer& answer) {
    EXPECT_EQ(answer.status, 200) << answer.body;
    // After a failed status the body may not be JSON, so an empty object stands in. Reading it
    // with at() throws, while value() falls back to a default.
    return answer.status == 200 ? answer.JsonBody() : Json::object();
}

}  // namespace

TestPlayer TeamFixture::Player(const std::string& device, int level, const std::string& name) const {
    // The whole login reply is needed here because Login returns just the token, and the id is
    // what the service later reports as the user's.
    const Json login = LoginReply("guest", device);
    TestPlayer player{.token = login.at("data").at("token").get<std::string>(),
                      .id = login.at("data").at("user").at("UserId").get<std::string>()};
    // The e-mail and device id are derived from the device argument, so a test can search replies
    // for that text to detect private fields. The display name should therefore differ from it.
    const Json upload = {{"User.maxlv", level},
                         {"Account.name", name},
                         {"Account.email", device + "@mail.test"},
                         {"Account.deviceid", device}};
    EXPECT_EQ(Post(player.token, JsonText(upload)).status, 200);
    return player;
}

Json TeamFixture::TeamGet(const TestPlayer& player, const std::string& path) const {
    return Envelope(Send({.path = "/team/" + path, .headers = {"Authorization: Bearer " + player.token}}));
}

Json TeamFixture::TeamPost(const TestPlayer& player, const std::string& path, const Json& body) const {
    return Envelope(
        Send({.method = "POST",
              .path = "/team/" + path,
              .headers = {"Authorization: Bearer " + player.token, "Content-Type: application/json"},
              .body = JsonText(body)}));
}

std::string TeamFixture::Found(const TestPlayer& leader, const std::string& name, const std::string& type,
                               int requiredLevel) const {
    const Json reply = TeamPost(leader, "CreateTeam",
                                {{"name", name},
                                 {"badge", "team-icon-1"},
                                 {"description", nullptr},
                                 {"type", type},
                                 {"requiredLevel", requiredLevel}});
    // After an HTTP error the envelope is empty, and the defaults turn that into a recorded
    // failure and an empty id instead of an exception.
    EXPECT_EQ(reply.value("code", 0), 1) << reply;
    return reply.value("data", Json::object()).value("id", "");
}

Json TeamFixture::Members(const TestPlayer& player, const std::string& teamId) const {
    // The three JSON texts contain quotes, braces and colons, which must be escaped to travel as
    // query values. The rows are asked for by falling level, and 50 leaves room for a full team of
    // 30.
    const std::string path =
        "/ranking/get?query=" + Escape(JsonText(Json{{"Team.TeamId", teamId}})) + "&projection=" +
        Escape(R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})") +
        "&sort=" + Escape(R"({"User.maxlv":-1})") + "&limit=50";
    return Envelope(Send({.path = path, .headers = {"Authorization: Bearer " + player.token}}));
}

std::vector<Json> TeamFixture::Board(const TestPlayer& player) const {
    const Json reply = TeamGet(player, "GetBoards");
    std::vector<Json> entries;
    EXPECT_EQ(reply.value("code", 0), 1) << reply;
    if (reply.value("code", 0) != 1) return entries;
    // The reply maps GUIDs to entries inside a one-element array. The entries are taken in the
    // order in which the parsed object keeps its keys, and LastEntry depends on that being oldest
    // first.
    for (const auto& [guid, entry] : reply.at("data").at(0).at("Boards").items()) entries.push_back(entry);
    return entries;
}

Json TeamFixture::LastEntry(const TestPlayer& player) const {
    const auto entries = Board(player);
    EXPECT_FALSE(entries.empty()) << "the board is empty";
    return entries.empty() ? Json::object() : entries.back();
}

Answer TeamFixture::Mail(const TestPlayer& player, const std::string& route, const Json& body,
                         bool signedRight) const {
    // The digest as the game makes it: the secret, the salt, then the signed headers' and the
    // body's values in the order of their names.
    const std::string requestId = RandomGuid();
    const std::string timestamp = "1798761600";
    // The map sorts the names by their bytes, which gives the order the digest needs whatever
    // order the body has. For a body {"page":1} the values follow as clientId, page, requestId,
    // timestamp.
    std::map<std::string, std::string> values = {
        {"clientId", "Zindora3D"}, {"requestId", requestId}, {"timestamp", timestamp}};
    for (const auto& [name, value] : body.items())
        values[name] = value.is_string() ? value.get<std::string>() : JsonText(value);
    std::string text = Service().Settings().clientSecret + "|" + player.id;
    for (const auto& [name, value] : values) text += "|" + value;
    // The extra letter yields a digest of the usual form that does not match, so a refusal is due
    // to the signature and not to its shape.
    const std::string sign = Sha256Hex(signedRight ? text : text + "x");
    return Send({.method = "POST",
                 .path = "/mail/api/v1/app/" + route,
                 .headers = {"Content-Type: application/json", "clientId: Zindora3D",
                             "timestamp: " + timestamp, "requestId: " + requestId, "solt: " + player.id,
                             "Authorization: " + player.token, "sign: " + sign},
                 .body = JsonText(body)});
}

}  // namespace zindora::server
