#include "framework/resources/http_mgr.h"

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "unit/engine/net/loopback_server.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class HttpMgrTest : public EngineTest {
public:
    /// What the callback got: the body, "none" for no response, or nothing before it was called.
    std::optional<std::string> Fetch(const std::string& url) {
        std::optional<std::string> heard;
        const WebFetch fetch =
            HTTPMgr::Request(url, {&owner, [&](const HttpRequest&, const HttpResult* response) {
                                       heard = response != nullptr ? response->body : "none";
                                   }});
        EXPECT_EQ(fetch.request.method, HttpMethod::Get);
        EXPECT_EQ(fetch.request.timeout, 5.0);
        EXPECT_EQ(fetch.request.connectTimeout, 5.0);
        EXPECT_FALSE(fetch.request.keepAlive);
        fetch.Send();
        EXPECT_EQ(heard, std::nullopt);  // never inside the call that sends
        for (int frame = 0; frame < 600 && !heard; ++frame) {
            (void)GetEngine().Http().WaitForLoopback(std::chrono::seconds(10));
            Frame();
        }
        return heard;
    }

    Object owner;
    LoopbackServer server;
};

TEST_F(HttpMgrTest, OnlyASuccessBringsAResponse) {
    EXPECT_EQ(Fetch(server.Url("/echo")), "GET ");
    EXPECT_EQ(Fetch(server.Url("/status/404")), "none");
    EXPECT_EQ(Fetch("http://example.com/version_manifest.json"), "none");  // plain HTTP leaves the machine
}

}  // namespace
}  // namespace zindora::test
