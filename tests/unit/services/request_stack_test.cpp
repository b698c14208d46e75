/*
 * Drives the two keyed request managers against the local service and follows a parsed result to
 * the event bus. A test creates a request under a key, adds its headers and sends it, then lets
 * Settle or Seconds bring the replies to a Caller. Requests that are done leave the manager's
 * list, which the tests check at the end. The last test needs no network: it builds ResultInfo
 * values by hand.
 */
#include <gtest/gtest.h>

#include "framework/bus/dispatcher_mgr.h"
#include "services/http/framework_parsing.h"
#include "services/http/request_managers.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

using namespace FrameWork_::Http;

/// The results one caller received.
struct Caller : Object {
    void Take(const ResultInfo& info) { taken.push_back(info); }
    zindora::Callback<const ResultInfo&> Receiver() { return {this, &Caller::Take}; }
    [[nodiscard]] std::vector<RequestState> States() const {
        std::vector<RequestState> states;
        for (const auto& info : taken) states.push_back(info.State);
        return states;
    }
    std::vector<ResultInfo> taken;
};

class RequestStackTest : public ServicesTest {
protected:
    std::string TimeUrl() { return Service().BaseUrl() + "/common/time?format=yyyyMMddHHmmss"; }
    std::string Token() { return Service().Settings().commonServiceToken; }
    /// Seconds of frames, each second letting the service answer.
    void Seconds(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Settle();
            // Settle has already run three frames, so they are taken off and each round lasts one
            // second in all.
            Run(1.0 - 3 * kFrame);
        }
    }
};

TEST_F(RequestStackTest, OneRequestAKeyAnswersTheNewestCallerAndRefusesAnotherMethod) {
    Caller older;
    Caller newer;
    auto& manager = OnlyRequestsManager::I();
    const auto http = manager.Create("Time", HttpMethod::Get, TimeUrl(), older.Receiver());
    ASSERT_TRUE(http);
    http->AddHeader("CommonServiceToken", Token()).Send();
    // The same key and method give back the request already there, but its receiver is replaced:
    // from here on only newer is answered.
    EXPECT_EQ(manager.Create("Time", HttpMethod::Get, TimeUrl(), newer.Receiver()), http);
    // A key in use refuses another method, and an empty key is refused outright; both answer with
    // null.
    EXPECT_FALSE(manager.Create("Time", HttpMethod::Post, TimeUrl(), newer.Receiver()));
    EXPECT_FALSE(manager.Create("", HttpMethod::Get, TimeUrl(), newer.Receiver()));
    // In flight, the request takes no more changes.
    http->AddHeader("Extra", "1").Send();
    EXPECT_EQ(http->Request().headers.size(), 2U);
    Settle();
    EXPECT_TRUE(older.taken.empty());
    EXPECT_EQ(newer.States(), std::vector<RequestState>{RequestState::Success});
    // Two calls of Create and two of Send still put one request on the wire.
    EXPECT_EQ(Service().TakeRequests().size(), 1U);
    EXPECT_TRUE(manager.Requests().empty());
}

TEST_F(RequestStackTest, PollingDeliversItsCountOrEndsAtTheFirstSuccess) {
    Caller counted;
    Caller untilSuccess;
    auto& manager = RepeatRequestsManager::I();
    // The 3 is the number of results to deliver, failures included.
    manager.Create("Counted", HttpMethod::Get, TimeUrl(), counted.Receiver(), 3, false, false, 0.5f)
        ->AddHeader("CommonServiceToken", Token())
        .Send();
    // The failing starts right after the send, so counted is checked by how many results it got
    // and not by their states.
    Service().SetFailing("/common/time", true);
    Seconds(5);
    // With -1 for the count and true after it, the polling goes on through failures and ends at
    // the first success.
    manager.Create("Polled", HttpMethod::Get, TimeUrl(), untilSuccess.Receiver(), -1, true, false, 1.0f)
        ->AddHeader("CommonServiceToken", Token())
        .Send();
    Seconds(4);
    Service().SetFailing("/common/time", false);
    // Long enough for a success and for further polls after it. Such a poll would put a success
    // before the last entry and fail the loop below.
    Seconds(6);
    EXPECT_EQ(counted.taken.size(), 3U);
    // Three results mean at least two failures before the success; the exact number hangs on the
    // timing, so only a lower bound is checked.
    ASSERT_GE(untilSuccess.taken.size(), 3U);
    EXPECT_EQ(untilSuccess.taken.back().State, RequestState::Success);
    for (std::size_t i = 0; i + 1 < untilSuccess.taken.size(); ++i)
        EXPECT_EQ(untilSuccess.taken[i].State, RequestState::Fail);
    EXPECT_TRUE(manager.Requests().empty());
}

TEST_F(RequestStackTest, AParsedResultGoesOutAsTheEventOfItsKey) {
    struct Listener : Object {
        void Heard(FrameWork_::Http::ServerDataRootBase envelope) { heard.push_back(envelope.msg); }
        std::vector<std::string> heard;
    } listener;
    DispatcherMgr::OnG("Http_Key",
                       zindora::Callback<FrameWork_::Http::ServerDataRootBase>(&listener, &Listener::Heard));
    // A reply that arrived well but has an empty body: the state is Success, yet the envelope gets
    // code -1 and a message made of key and state.
    auto empty = std::make_shared<HttpResult>();
    empty->outcome = HttpOutcome::Finished;
    empty->status = 200;
    const ResultInfo success{"Http_Key", std::string("tag"), RequestState::Success, empty};
    const auto envelope = SendServerDataByEvent::SendInfo(success);
    EXPECT_EQ(envelope.code, -1);
    EXPECT_EQ(envelope.msg, "http error. Key:Http_Key  State:Success");
    // The tag passes through the parser untouched; any_cast would throw if it came back as another
    // type.
    EXPECT_EQ(std::any_cast<std::string>(envelope.tag), "tag");
    // No frame has run since SendInfo, so the event was heard within that call.
    EXPECT_EQ(listener.heard, std::vector<std::string>{envelope.msg});
    const ResultInfo aborted{"Other", {}, RequestState::Aborted, nullptr};
    EXPECT_EQ(ParsingServerData::ParsingListData<int>(aborted).msg, "http error. Key:Other  State:Aborted");
    // The listener lives on this stack, so its registration must go before the test returns.
    DispatcherMgr::OffG("Http_Key");
}

}  // namespace
}  // namespace zindora::test
