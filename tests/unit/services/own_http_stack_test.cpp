/*
 * Runs the request managers against the local service and checks what each caller gets back for
 * merged, timed out and refused requests. A request is created with a receiver and then sent, and
 * its ResultInfo arrives while the test runs or settles. The parsing helpers then turn that result
 * into a root with a code, or into nothing for an aborted request.
 */
#include <gtest/gtest.h>

#include "services/http/own_http_parsing.h"
#include "services/http/requests_mgr.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

/// The results one caller received.
struct Caller : Object {
    void Take(const ResultInfo& info) { taken.push_back(info); }
    // The callback points at this Caller, so it must outlive its request.
    zindora::Callback<const ResultInfo&> Receiver() { return {this, &Caller::Take}; }
    std::vector<ResultInfo> taken;
};

class OwnHttpStackTest : public ServicesTest {
protected:
    std::string TimeUrl() { return Service().BaseUrl() + "/common/time?format=yyyyMMddHHmmss"; }
};

TEST_F(OwnHttpStackTest, ARepeatedKeyMergesIntoTheRequestInFlightAndAnswersTheNewerCaller) {
    Caller older;
    Caller newer;
    auto& manager = OwnHttp::CheckRepeatRequestsMgr::I();
    const auto http = manager.Creat("GetRealTime", HttpMethod::Get, TimeUrl(), older.Receiver());
    ASSERT_TRUE(http);
    http->AddHeader("CommonServiceToken", Service().Settings().commonServiceToken).Send();
    // The key is still in flight, so no new request is returned, but the receiver is replaced: the
    // one answer goes to newer and older hears nothing.
    EXPECT_FALSE(manager.Creat("GetRealTime", HttpMethod::Get, TimeUrl(), newer.Receiver()));
    Settle();
    EXPECT_TRUE(older.taken.empty());
    ASSERT_EQ(newer.taken.size(), 1U);
    EXPECT_EQ(newer.taken[0].State, RequestState::Success);
    const auto root = OwnHttp::ParsingServerData::SendInfo<std::string>(newer.taken[0]);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->code, 1);
    EXPECT_EQ(Service().TakeRequests().size(), 1U);
    EXPECT_EQ(manager.Count(), 0U);
}

TEST_F(OwnHttpStackTest, ACustomTimeoutReportsOnceAsAFailureWithoutAResponse) {
    // The delay is far beyond the 5 second timeout, so the timeout has to end the request.
    Service().SetDelay("/common/time", 60.0);
    Caller caller;
    const auto http = OwnHttp::RequestsMgr::I().Create(HttpMethod::Get, TimeUrl(), caller.Receiver());
    http->AddCustomTimeout(5).AddTag(std::string("mine")).Send();
    Run(3.95);
    EXPECT_TRUE(caller.taken.empty());
    // 3.95 + 1.1 = 5.05, just past the limit.
    Run(1.1);
    ASSERT_EQ(caller.taken.size(), 1U);
    EXPECT_EQ(caller.taken[0].State, RequestState::Fail);
    EXPECT_FALSE(caller.taken[0].Response);
    // A failure still parses to a root, with code -1 and the request's tag carried over.
    const auto root = OwnHttp::ParsingServerData::SendInfo(caller.taken[0]);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->code, -1);
    EXPECT_EQ(std::any_cast<std::string>(root->Tag), "mine");
    Service().SetDelay("/common/time", 0.0);
    // With the delay gone, more running time must not bring a second result.
    Run(2.0);
    EXPECT_EQ(caller.taken.size(), 1U);
}

TEST_F(OwnHttpStackTest, NumberedRequestsNeverMergeAndFailingStatusesAreFailures) {
    Caller caller;
    std::vector<std::string> keys;
    for (int i = 0; i < 3; ++i) {
        const auto http = OwnHttp::RequestsMgr::I().Create(HttpMethod::Get, TimeUrl(), caller.Receiver());
        keys.push_back(http->Key);
        http->Send();
    }
    // Each request gets its own number as key, so three requests to the same address stay separate
    // and all three report.
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "3"}));
    Settle();
    ASSERT_EQ(caller.taken.size(), 3U);
    for (const auto& info : caller.taken) {
        // No token: the service refuses with 401 and a JSON body that must not be read.
        EXPECT_EQ(info.State, RequestState::Fail);
        ASSERT_TRUE(info.Response);
        EXPECT_EQ(info.Response->status, 401);
        const auto list = OwnHttp::ParsingServerData::SendListInfo<int>(info);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->code, -1);
        EXPECT_TRUE(list->Data.empty());
    }
    // Unlike a failure, which gives a list with code -1 and no data, an aborted request gives no
    // list at all.
    const ResultInfo aborted{"k", {}, RequestState::Aborted, nullptr};
    EXPECT_FALSE(OwnHttp::ParsingServerData::SendListInfo<int>(aborted));
}

}  // namespace
}  // namespace zindora::test
