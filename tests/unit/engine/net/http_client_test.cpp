/*
 * Drives HttpClient against servers on this machine and CheckUrl against a table of addresses. A
 * test sends requests, lets WaitForLoopback block until the network side is done, then calls
 * Update, and inside that call the callbacks run and the results are collected. What the client
 * reports is compared with what LoopbackServer recorded. Tests on EngineClockTest have an engine
 * clock that stands still until they advance it.
 */
#include "engine/net/http_client.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/net/url_check.h"
#include "unit/engine/net/loopback_server.h"

namespace zindora {
namespace {

using namespace std::chrono_literals;

// Upper limit for waits that should succeed; running out of it fails the test. It must stay well
// above the 300 ms that "/wait/300" takes.
constexpr auto kPatience = 10s;

/// Collects what a request's callback receives.
struct Replies : Object {
    void Take(const HttpResult& result) { results.push_back(result); }
    // Names this object as the callback's owner, so a Replies destroyed before delivery gets no
    // call.
    HttpClient::Done Callback() { return {this, &Replies::Take}; }
    std::vector<HttpResult> results;
};

// One request and what the server should see of it. An empty seenLength means that no
// Content-Length may arrive at all, which is not the same as "0".
struct ExchangeCase {
    std::string name;
    HttpMethod method;
    std::optional<std::string> body;
    std::vector<HttpHeader> headers;
    std::string seenMethod;
    std::optional<std::string> seenLength;
};

TEST(HttpClient, DeliversEachExchangeInALaterUpdate) {
    // Content-Length counts encoded bytes: the form goes out as uid=7+8&lang=%C3%BC%26%3D, which
    // is 7 + 1 + 17 = 25. A POST without a body still announces 0, a DELETE without one announces
    // nothing.
    const std::vector<ExchangeCase> cases = {
        {"get", HttpMethod::Get, std::nullopt, {{"X-Test", "one"}, {"Authorization", "Bearer t"}}, "GET", {}},
        {"form post",
         HttpMethod::Post,
         FormBody(std::vector<std::pair<std::string, std::string>>{{"uid", "7 8"}, {"lang", "ü&="}}),
         {},
         "POST",
         "25"},
        {"json post", HttpMethod::Post, "{\"a\":1}", {{"Content-Type", "application/json"}}, "POST", "7"},
        {"empty post", HttpMethod::Post, std::nullopt, {}, "POST", "0"},
        {"delete with body", HttpMethod::Delete, "{}", {}, "DELETE", "2"},
        {"delete without body", HttpMethod::Delete, std::nullopt, {}, "DELETE", std::nullopt},
        {"empty header value", HttpMethod::Get, std::nullopt, {{"X-Test", ""}}, "GET", {}},
    };
    const LoopbackServer server;
    HttpClient client;
    for (const ExchangeCase& exchange : cases) {
        SCOPED_TRACE(exchange.name);
        Replies replies;
        // The position in the table gives each case its own path, "/echo/0" for the first, so the
        // x-path check would expose an answer to another request.
        const auto id = client.Send({.method = exchange.method,
                                     .url = server.Url("/echo/" + std::to_string(&exchange - cases.data())),
                                     .headers = exchange.headers,
                                     .body = exchange.body},
                                    replies.Callback());
        ASSERT_TRUE(client.HasLoopbackInFlight());
        ASSERT_TRUE(client.WaitForLoopback(kPatience));
        // The exchange is over, but its callback may run only inside Update.
        EXPECT_TRUE(replies.results.empty());
        client.Update();
        ASSERT_EQ(replies.results.size(), 1u);
        client.Update();
        ASSERT_EQ(replies.results.size(), 1u);

        const HttpResult& result = replies.results.front();
        // Exchanges run one at a time here and the server records before it answers, so the newest
        // record belongs to this case.
        const LoopbackServer::Seen seen = server.Requests().back();
        EXPECT_EQ(result.id, id);
        EXPECT_TRUE(result.IsSuccess()) << result.error;
        EXPECT_EQ(result.body, exchange.seenMethod + " " + exchange.body.value_or(""));
        EXPECT_EQ(result.Header("x-path"), seen.path);
        EXPECT_EQ(seen.method, exchange.seenMethod);
        EXPECT_EQ(seen.Header("Content-Length"), exchange.seenLength);
        for (const HttpHeader& header : exchange.headers) EXPECT_EQ(seen.Header(header.name), header.value);
        // An empty value must still arrive as a header and echo as "[]"; if it were dropped on the
        // way, the echo would be "[none]".
        const auto test = std::ranges::find(exchange.headers, "X-Test", &HttpHeader::name);
        EXPECT_EQ(result.Header("X-Echo"),
                  fmt::format("[{}]", test != exchange.headers.end() ? test->value : "none"));
    }
    // The second exchange is the form post: the space becomes a plus, "ü" its two UTF-8 bytes, and
    // "&" and "=" are escaped so that they cannot split the value.
    EXPECT_EQ(server.Requests().at(1).body, "uid=7+8&lang=%C3%BC%26%3D");
}

TEST(HttpClient, ReportsTheStatusAndCountsOnlyAnswersAsSuccess) {
    const std::vector<std::pair<int, bool>> cases = {{200, true}, {204, true},  {299, true},
                                                     {304, true}, {404, false}, {500, false}};
    const LoopbackServer server;
    HttpClient client;
    Replies replies;
    for (const auto& [status, success] : cases) {
        client.Send({.url = server.Url(fmt::format("/status/{}", status))}, replies.Callback());
    }
    ASSERT_TRUE(client.WaitForLoopback(kPatience));
    client.Update();
    ASSERT_EQ(replies.results.size(), cases.size());
    for (const HttpResult& result : replies.results) {
        // Ids count up from 1 in a new client, so id 1 belongs to the first case. A 404 or 500 is
        // a finished exchange too, just not a success.
        const auto& [status, success] = cases.at(result.id.value - 1);
        EXPECT_EQ(result.outcome, HttpOutcome::Finished);
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(result.IsSuccess(), success) << status;
    }
}

TEST(HttpClient, AnAbortCompletesInALaterUpdateEvenOnceTheAnswerIsIn) {
    const LoopbackServer server;
    const SilentServer silent;
    HttpClient client;
    Replies replies;
    const auto waiting = client.Send({.url = silent.Url()}, replies.Callback());
    const auto answered = client.Send({.url = server.Url("/echo")}, replies.Callback());
    // The silent server holds its request open, so this wait must run out. The 100 ms also give
    // the echo time to come in, so that one abort meets a waiting request and the other an
    // answered one.
    EXPECT_FALSE(client.WaitForLoopback(100ms));

    client.Abort(waiting);
    client.Abort(answered);
    EXPECT_TRUE(replies.results.empty());
    EXPECT_FALSE(client.HasLoopbackInFlight());
    client.Update();
    // This request has already been delivered, so another abort must not add a third result.
    client.Abort(answered);
    client.Update();

    ASSERT_EQ(replies.results.size(), 2u);
    for (const HttpResult& result : replies.results) {
        EXPECT_EQ(result.outcome, HttpOutcome::Aborted);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.body.empty());
    }
}

TEST(HttpClient, RefusesUnsafeRequestsWithoutSendingThem) {
    const LoopbackServer server;
    // The first six fail on the address, one of them a host that merely begins with 127.0.0.1. The
    // others use a permitted address and fail on a header: a line break, a colon in the name, an
    // empty name or a NUL, which the length 3 keeps inside the string.
    const std::vector<HttpRequest> cases = {
        {.url = "http://example.com/config.json"},
        {.url = "http://10.0.0.1/"},
        {.url = "http://127.0.0.1.example.com/"},
        {.url = "ftp://127.0.0.1/file"},
        {.url = "file:///etc/passwd"},
        {.url = "not a url"},
        {.url = server.Url("/echo"), .headers = {{"X-Test", "a\r\nX-Admin: 1"}}},
        {.url = server.Url("/echo"), .headers = {{"X-Test", "a\nb"}}},
        {.url = server.Url("/echo"), .headers = {{"X-Test\r\nX-Admin", "1"}}},
        {.url = server.Url("/echo"), .headers = {{"X-Test: 1", "1"}}},
        {.url = server.Url("/echo"), .headers = {{"", "1"}}},
        {.url = server.Url("/echo"), .headers = {{"X-Test", std::string("a\0b", 3)}}},
    };
    HttpClient client;
    Replies replies;
    for (const HttpRequest& request : cases) client.Send(request, replies.Callback());
    EXPECT_FALSE(client.HasLoopbackInFlight());
    // A refusal arrives like any other result, through the callback in an Update and not from
    // within Send.
    EXPECT_TRUE(replies.results.empty());
    client.Update();

    ASSERT_EQ(replies.results.size(), cases.size());
    for (const HttpResult& result : replies.results) {
        EXPECT_EQ(result.outcome, HttpOutcome::Refused) << cases.at(result.id.value - 1).url;
        EXPECT_FALSE(result.error.empty());
    }
    // The header cases point at this running server, so an empty record shows that they never left
    // the client.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, RefusesACertificateThatNoAuthoritySigned) {
    const LoopbackServer server(LoopbackServer::Security::SelfSigned);
    HttpClient client;
    Replies replies;
    client.Send({.url = server.Url("/echo")}, replies.Callback());
    ASSERT_TRUE(client.WaitForLoopback(kPatience));
    client.Update();

    ASSERT_EQ(replies.results.size(), 1u);
    const HttpResult& result = replies.results.front();
    // The address is permitted, so this is Failed and not Refused: the TLS handshake breaks off
    // before any HTTP request is sent.
    EXPECT_EQ(result.outcome, HttpOutcome::Failed);
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
    EXPECT_TRUE(server.Requests().empty());
}

TEST(UrlCheck, AllowsHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    struct Case {
        std::string_view url;
        bool allowed;
        bool loopback;
    };
    const std::vector<Case> cases = {
        {"https://cdn.example.com/Json/cf_const.json", true, false},
        {"https://127.0.0.1/", true, true},
        {"http://127.0.0.1:8080/common/time", true, true},
        {"http://127.200.3.4/", true, true},
        {"http://localhost/", true, true},
        {"HTTP://LOCALHOST:9/", true, true},
        {"http://[::1]:8080/", true, true},
        {"http://[::2]/", false, false},
        {"http://128.0.0.1/", false, false},
        {"http://192.168.1.1/", false, false},
        {"http://localhost.example.com/", false, false},
        {"http://user@example.com/", false, false},
        {"ws://127.0.0.1/", false, false},
        {"127.0.0.1/no-scheme", false, false},
        {"http://127.0.0.1/a\r\nX-Admin: 1", false, false},
    };
    for (const Case& check : cases) {
        const UrlCheck verdict = CheckUrl(check.url);
        EXPECT_EQ(verdict.allowed, check.allowed) << check.url;
        EXPECT_EQ(verdict.loopback, check.loopback) << check.url;
        EXPECT_EQ(verdict.refusal.empty(), check.allowed) << check.url;
    }
}

// Gives the client engine time that moves only through Advance. Uptime starts at 1000, so a
// timeout of 5 counted from zero instead of from the request would strike at once.
class EngineClockTest : public testing::Test {
protected:
    void Advance(double seconds) {
        _now.uptime += seconds;
        _clock.Advance(_now);
    }

    HttpClient client{HttpTiming::EngineClock};

private:
    DeviceTime _now{.uptime = 1000.0};
    Clock _clock{_now};
};

TEST_F(EngineClockTest, TimesOutOnTheEngineClockAlone) {
    const SilentServer silent;
    Replies replies;
    client.Send({.url = silent.Url(), .timeout = 5.0, .connectTimeout = 0.0}, replies.Callback());
    client.Update();
    // Real time passes here while the engine clock stands still, and the request must survive it.
    EXPECT_FALSE(client.WaitForLoopback(200ms));
    // 49 frames of 0.1 make 4.9 seconds, just short of the timeout of 5; the frame after the loop
    // completes it.
    for (int frame = 0; frame < 49; ++frame) {
        Advance(0.1);
        client.Update();
    }
    EXPECT_TRUE(replies.results.empty());
    Advance(0.1);
    client.Update();

    ASSERT_EQ(replies.results.size(), 1u);
    EXPECT_EQ(replies.results.front().outcome, HttpOutcome::TimedOut);
    EXPECT_FALSE(client.HasLoopbackInFlight());
}

TEST_F(EngineClockTest, DeliversInTheOrderSentAndSkipsCallbacksWhoseOwnerHasGone) {
    const LoopbackServer server;
    std::vector<std::string> order;
    Replies replies;
    auto gone = std::make_unique<Replies>();
    // Notes bodies in the order of delivery. The first call also sends a request from inside
    // Update, which must not disturb the delivery under way nor be delivered by it.
    const Callback<const HttpResult&> note{
        &replies, [&](const HttpResult& result) {
            order.push_back(result.body);
            if (order.size() == 1) {
                client.Send({.url = server.Url("/echo/later")},
                            {&replies, [&](const HttpResult&) { order.push_back("later"); }});
            }
        }};
    // The slowest request goes first, so the echo can be answered before it and yet has to be
    // delivered after it.
    client.Send({.url = server.Url("/wait/300")}, note);
    client.Send({.url = server.Url("/echo/gone")}, gone->Callback());
    client.Send({.url = server.Url("/echo")}, note);
    gone.reset();

    ASSERT_TRUE(client.WaitForLoopback(kPatience));
    client.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"waited", "GET "}));
    ASSERT_TRUE(client.WaitForLoopback(kPatience));
    client.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"waited", "GET ", "later"}));
}

}  // namespace
}  // namespace zindora
