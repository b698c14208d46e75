/*
 * Runs the engine's own HTTP client and request signing against the service, so that both ends are
 * tested on what really passes between them. A request is sent, waited for and then handed over by
 * the client's Update, after which the test finds the result in Results. The first test covers the
 * form login and the tables, the second the signed mail request. The second also changes the
 * global ServerConfig, which it puts back to its defaults at the end.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/ref.h"
#include "engine/core/secrets.h"
#include "engine/net/http_client.h"
#include "services/http/server_common_sign.h"
#include "services/server_config.h"
#include "unit/server/service_fixture.h"

namespace zindora::server {
namespace {

/// What the game's client delivers, one result a request.
struct Results : Object {
    void Take(const HttpResult& result) { taken.push_back(result); }
    // Binds the callback to this object by its address, so the object must stay in place while a
    // request is under way.
    HttpClient::Done Callback() { return {this, &Results::Take}; }
    std::vector<HttpResult> taken;
};

TEST(ServiceWithTheGamesClient, ATokenFromAFormPostOpensTheTablesOnTheEngineClock) {
    ServiceFixture fixture(ServiceTiming::Driven);
    HttpClient client(HttpTiming::EngineClock);
    Results results;
    // The external token holds a space, an ampersand and an equals sign, which mean something in a
    // form body. FormBody has to escape them, or the service would read the token as "a b" and
    // find a further field c.
    const std::vector<std::pair<std::string, std::string>> form = {
        {"grant_type", "external"},    {"scope", "all.full_access"},
        {"client_id", "Zindora3D"},    {"client_secret", fixture.Service().Settings().clientSecret},
        {"external_token", "a b&c=d"}, {"provider", "guest"}};
    // Turns the client's callback into a plain call: clear the old results, send, wait up to ten
    // seconds, update, and return the one result.
    const auto exchange = [&](HttpRequest request) {
        results.taken.clear();
        client.Send(std::move(request), results.Callback());
        EXPECT_TRUE(client.WaitForLoopback(std::chrono::seconds(10)));
        // The result is looked for after Update, not straight after the wait, as the client works
        // on the engine's clock here.
        client.Update();
        EXPECT_EQ(results.taken.size(), 1U);
        // A failed expectation does not stop the test, so an empty result is returned in place of
        // calling front() on an empty vector.
        return results.taken.empty() ? HttpResult{} : results.taken.front();
    };

    const HttpResult login = exchange(
        {.method = HttpMethod::Post,
         .url = fixture.Service().BaseUrl() + "/connect/token",
         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"client-version", "1.0.0"}},
         .body = FormBody(form)});
    // Without a token the later requests mean nothing, so a failed login ends the test here.
    ASSERT_TRUE(login.IsSuccess()) << login.body;
    const std::string token = ParseJson(login.body)["data"]["token"];
    const std::vector<HttpHeader> headers = {{"client-version", "1.0.0"},
                                             {"Content-Type", "application/json"},
                                             {"Authorization", "Bearer " + token}};

    const HttpResult post = exchange({.method = HttpMethod::Post,
                                      .url = fixture.Service().BaseUrl() + "/data",
                                      .headers = headers,
                                      .body = R"({"User.maxlv":12,"Achieve.reachDatas.7":3})"});
    EXPECT_EQ(ParseJson(post.body)["code"], 1);
    const HttpResult get = exchange(
        {.method = HttpMethod::Get, .url = fixture.Service().BaseUrl() + "/data", .headers = headers});
    EXPECT_EQ(get.body,
              R"({"code":1,"msg":"ok","data":{"User":{"maxlv":12},"Achieve":{"reachDatas":{"7":3}}}})");

    // The same device id, sent the same way, is the same guest.
    const HttpResult again = exchange({.method = HttpMethod::Post,
                                       .url = fixture.Service().BaseUrl() + "/connect/token",
                                       .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                       .body = FormBody(form)});
    // The first login made user 1000001. If escaping changed the token between the two logins,
    // this one would make a second user with another id.
    EXPECT_EQ(ParseJson(again.body)["data"]["user"]["UserId"], "1000001");
}

TEST(ServiceWithTheGamesClient, TheGamesSignatureOpensTheMailBoxAndAnyOtherIsRefused) {
    ServiceFixture fixture(ServiceTiming::Driven);
    // The client's signing takes its secret from the global ServerConfig, so the fixture's own
    // secret is put there first.
    ServerConfig config;
    config.clientSecret = fixture.Service().Settings().clientSecret;
    ServerConfig::Set(config);
    const std::string token = fixture.Login("guest", "device");
    // The addressee is the id that the login above received as the first user. The mail lasts 3600
    // seconds, so it is still there when the list is asked for.
    fixture.Service().SendMail(1'000'001, "Hello", "", {{0, 5}}, 3600);

    HttpClient client(HttpTiming::EngineClock);
    Results results;
    // Asks for the mail list, signed with the given secret, and returns the parsed reply, or a
    // null Json if none came. Authorization carries the bare token here, without the Bearer that
    // /data needs.
    const auto list = [&](const std::string& secret) {
        config.clientSecret = secret;
        ServerConfig::Set(config);
        const SignParams params = {{"pullReceived", true},
                                   {"pullClaimed", false},
                                   {"uid", std::string("1000001")},
                                   {"lang", std::string("en-US")}};
        // The common headers as the game makes them, with no account in its tables.
        std::vector<HttpHeader> headers = {
            {"Content-Type", "application/json"}, {"clientId", "Zindora3D"}, {"timestamp", "1798761600"},
            {"requestId", RandomGuid()},          {"solt", "Zindora3D"},     {"Authorization", token}};
        // Signing has to come before Send, which takes the headers as they are then. The body
        // below is made from the same params, so signature and body agree.
        ServerCommonSign::Sign(headers, params);
        results.taken.clear();
        client.Send({.method = HttpMethod::Post,
                     .url = fixture.Service().BaseUrl() + "/mail/api/v1/app/appFindEmail",
                     .headers = headers,
                     .body = ServerCommonSign::ParamBody(params)},
                    results.Callback());
        EXPECT_TRUE(client.WaitForLoopback(std::chrono::seconds(10)));
        client.Update();
        return results.taken.empty() ? Json() : ParseJson(results.taken.front().body);
    };
    const Json signedRight = list(fixture.Service().Settings().clientSecret);
    EXPECT_EQ(signedRight.at("code"), 1);
    EXPECT_EQ(signedRight.at("data").at("list").size(), 1U);
    // The token and the parameters are as good as before and only the secret differs, so the
    // refusal comes from the signature.
    EXPECT_EQ(list("0123456789abcdef0123456789abcdef").at("code"), 2);
    // The configuration outlives the test, so it is reset for tests that run later in the same
    // process.
    ServerConfig::Set({});
}

}  // namespace
}  // namespace zindora::server
