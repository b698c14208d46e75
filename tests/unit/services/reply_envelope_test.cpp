/*
 * Checks how reply bodies become envelopes and how the keyed request manager hands replies on. The
 * table test gives hand-made results straight to the parsers, with no network in between. The
 * fixture tests send real requests to the local service through OwnHttpMgr, and Settle has to run
 * before a callback can have heard anything. Received objects note what came in, so a callback
 * called with null can be told from one that was never called.
 */
#include <gtest/gtest.h>

#include "services/http/own_http_mgr.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

// Sets outcome and status to those of a good reply, so that the parser's answer depends on the
// body alone.
HttpResult Reply(std::string body) {
    HttpResult result;
    result.outcome = HttpOutcome::Finished;
    result.status = 200;
    result.body = std::move(body);
    return result;
}

TEST(ReplyEnvelope, ReadsTheWireLooselyAndFailsWithoutAnObject) {
    struct Case {
        const char* body;
        int code;
        std::string msg;
        std::optional<int> data;
    };
    const std::string network(kCheckNetworkText);
    // Field names match in any case, unknown fields are passed over and an absent code reads as 0.
    // Data of the wrong kind loses only the data: "seven" leaves code 1 and no value. A body that
    // is no JSON object, the empty one included, gives -1 and the network text.
    const Case cases[] = {
        {R"({"code":1,"msg":"ok","data":7})", 1, "ok", 7},
        {R"({"Code":1,"MSG":"ok","Data":7,"extra":true})", 1, "ok", 7},
        {R"({"msg":"no code"})", 0, "no code", std::nullopt},
        {R"({"code":1,"data":"seven"})", 1, "", std::nullopt},
        {R"({"code":1,"data":null})", 1, "", std::nullopt},
        {"[1,2]", -1, network, std::nullopt},
        {"", -1, network, std::nullopt},
        {"<html>", -1, network, std::nullopt},
    };
    for (const auto& one : cases) {
        const HttpResult reply = Reply(one.body);
        const auto root = RequestMgr::SendInfo<int>(&reply);
        EXPECT_EQ(root.code, one.code) << one.body;
        EXPECT_EQ(root.msg, one.msg) << one.body;
        EXPECT_EQ(root.data, one.data) << one.body;
    }
    // A null result ends like an unreadable body; the list form answers with an empty list where
    // the single form has no value.
    const auto none = RequestMgr::SendListInfo<int>(nullptr);
    EXPECT_EQ(none.code, -1);
    EXPECT_EQ(none.msg, network);
    EXPECT_TRUE(none.data.empty());
    // Elements are read one by one, so "two" drops out and 1 and 3 stay in their order.
    const HttpResult list = Reply(R"({"code":1,"data":[1,"two",3]})");
    EXPECT_EQ(RequestMgr::SendListInfo<int>(&list).data, (std::vector<int>{1, 3}));
}

/// What the feature callbacks received: a body, or "null".
struct Received : Object {
    void Take(const HttpResult* resp) { taken.push_back(resp != nullptr ? resp->body : "null"); }
    OwnHttpMgr::Done Callback() { return {this, &Received::Take}; }
    std::vector<std::string> taken;
};

class OwnHttpMgrTest : public ServicesTest {
protected:
    std::string Url(const std::string& path) { return Service().BaseUrl() + path; }
    std::vector<HttpHeader> TimeHeaders() {
        return {{"CommonServiceToken", Service().Settings().commonServiceToken}};
    }
};

TEST_F(OwnHttpMgrTest, AKeyInFlightRefusesASecondRequestUntilItCompletes) {
    Received first;
    Received second;
    const auto url = Url("/common/time?format=yyyyMMddHHmmss");
    EXPECT_TRUE(OwnHttpMgr::I().SendGet(url, TimeHeaders(), first.Callback(), "GetTime").IsSet());
    // The key alone decides: the second call gets an unset handle, and its callback is dropped,
    // not queued for the first reply.
    EXPECT_FALSE(OwnHttpMgr::I().SendGet(url, TimeHeaders(), second.Callback(), "GetTime").IsSet());
    Settle();
    ASSERT_EQ(first.taken.size(), 1U);
    // The noted body is wrapped again to be parsed. The format yyyyMMddHHmmss gives 4 + 5 * 2 = 14
    // characters.
    const HttpResult time = Reply(first.taken[0]);
    EXPECT_EQ(RequestMgr::SendInfo<std::string>(&time).data->size(), 14U);
    EXPECT_TRUE(second.taken.empty());
    EXPECT_EQ(Service().TakeRequests().size(), 1U);

    // Delivery of the first reply has freed the key, so the same call is now taken.
    EXPECT_TRUE(OwnHttpMgr::I().SendGet(url, TimeHeaders(), second.Callback(), "GetTime").IsSet());
    Settle();
    EXPECT_EQ(second.taken.size(), 1U);
}

TEST_F(OwnHttpMgrTest, FailuresReachTheCallbackAsNullAndAnUnkeyedRequestCallsNothing) {
    Received missing;
    Received unkeyed;
    OwnHttpMgr::I().SendGet(Url("/no/such/page"), {}, missing.Callback(), "Missing");
    // With an empty key the request is still sent, as the count of two below shows, but its
    // callback stays silent.
    OwnHttpMgr::I().SendDelete(Url("/data"), {}, "", unkeyed.Callback(), "");
    Settle();
    EXPECT_EQ(missing.taken, std::vector<std::string>{"null"});
    EXPECT_TRUE(unkeyed.taken.empty());
    const auto requests = Service().TakeRequests();
    ASSERT_EQ(requests.size(), 2U);
    // The service did answer, with 404, so the null above comes from the status and not from a
    // lost connection.
    EXPECT_EQ(requests[0].status, 404U);

    // The status line's reason reaches the logs of the layers below.
    struct Raw : Object {
        void Take(const HttpResult& result) { reason = result.statusText; }
        std::string reason;
    } raw;
    // Goes past OwnHttpMgr to the engine's own HTTP layer, whose callback gets the whole result
    // for a 404 too.
    GetEngine().Http().Send({.url = Url("/no/such/page")}, {&raw, &Raw::Take});
    Settle();
    EXPECT_EQ(raw.reason, "Not Found");
}

}  // namespace
}  // namespace zindora::test
