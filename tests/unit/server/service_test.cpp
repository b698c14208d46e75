/*
 * Exercises the service through its HTTP routes and through the controls that tests hold on it.
 * Each test owns a ServiceFixture, so settings, database and port belong to that test. Tests that
 * depend on time use ServiceTiming::Driven and move the clock with Follow or SetClock. Files that
 * an operator would supply, such as notices and content, are written into the data folder while
 * the service runs.
 */
#include <fstream>
#include <regex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/files.h"
#include "unit/server/service_fixture.h"

namespace zindora::server {
namespace {

mode_t ModeOf(const std::filesystem::path& file) {
    // The struct keyword is needed because a function of the same name hides the type. The mask
    // below drops the file type bits and keeps the nine permission bits.
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0);
    return status.st_mode & 0777U;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next request. An existing file is replaced.
    std::ofstream(file) << text;
}

TEST(ServiceSettings, MadeOwnerOnlyFromRandomKeysAndKeptAcrossStarts) {
    ServiceFixture fixture;
    const std::filesystem::path file = fixture.DataDir() / "settings.json";
    EXPECT_EQ(ModeOf(file), 0600U);
    EXPECT_EQ(ModeOf(fixture.DataDir() / "service.db"), 0600U);
    // A copy on purpose: Restart destroys the service that owns the settings, and the values are
    // compared afterwards.
    const ServiceSettings first = fixture.Service().Settings();
    EXPECT_TRUE(std::regex_match(first.clientSecret, std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(first.commonServiceToken, std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(first.noticeToken, std::regex("[0-9a-f]{64}")));
    EXPECT_NE(first.clientSecret, first.commonServiceToken);
    const Json written = ParseJson(*ReadFile(file));
    EXPECT_EQ(written["client_secret"], first.clientSecret);
    EXPECT_EQ(written["service_url"], fixture.Service().BaseUrl());

    // Loosens the mode to show that a start tightens it again on a file that already exists, while
    // the keys inside stay the same.
    chmod(file.c_str(), 0644);
    fixture.Restart();
    EXPECT_EQ(ModeOf(file), 0600U);
    EXPECT_EQ(fixture.Service().Settings().clientSecret, first.clientSecret);
    EXPECT_EQ(fixture.Service().Settings().noticeToken, first.noticeToken);

    ServiceFixture other;
    EXPECT_NE(other.Service().Settings().clientSecret, first.clientSecret);
}

TEST(ServiceTime, TellsTheServiceClockInUniversalTimeToHoldersOfTheToken) {
    ServiceFixture fixture(ServiceTiming::Driven);
    const std::string token = "CommonServiceToken: " + fixture.Service().Settings().commonServiceToken;
    const auto ask = [&](const std::string& header, const std::string& format = "yyyyMMddHHmmss") {
        return fixture.Send({.path = "/common/time?format=" + format, .headers = {header}});
    };
    EXPECT_EQ(ask(token).body, R"({"code":1,"msg":"ok","data":"20270101000000"})");

    // The uptime moves by 90.5 seconds but the wall clock by an hour, and the answer is 01:00:00:
    // the service follows the device's wall time here.
    DeviceTime later{.uptime = 1090.5, .wall = WallTime(std::chrono::seconds(1'798'761'600 + 3600))};
    fixture.Service().Follow(later);
    EXPECT_EQ(ask(token).JsonBody()["data"], "20270101010000");
    fixture.Service().SetClock(WallTime(std::chrono::seconds(1'706'745'599)));  // 2024-01-31 23:59:59
    // After SetClock the time runs on by uptime alone: one more second turns 23:59:59 into
    // midnight of 1 February, although later.wall still says 2027.
    later.uptime += 1.0;
    fixture.Service().Follow(later);
    EXPECT_EQ(ask(token).JsonBody()["data"], "20240201000000");

    EXPECT_EQ(ask("CommonServiceToken: wrong").status, 401);
    EXPECT_EQ(ask("X-Other: 1").status, 401);
    // The token is right this time, so the 400 is about the format alone.
    EXPECT_EQ(ask(token, "yyyy").status, 400);
}

TEST(ServiceNotices, AnswersCodeZeroWithTheNoticesOfTheFileThatApplyNow) {
    ServiceFixture fixture(ServiceTiming::Driven);
    const std::string token = "Authorization: " + fixture.Service().Settings().noticeToken;
    const auto ask = [&](const std::string& header, const std::string& body) {
        return fixture.Send(
            {.method = "POST", .path = "/notice/api/v1/app/appGetNotice", .headers = {header}, .body = body});
    };
    // This fromTime is 28,800 seconds ahead of the service's clock. Notice 7 starts one second
    // after that clock's time and must still be left out, so the client's time does not decide
    // what applies.
    const std::string request = R"({"fromTime":1798790400,"system":"android","ver":"1.0.0"})";
    EXPECT_EQ(ask(token, request).body, R"({"code":0,"msg":"success","data":[]})");

    // Written while the service runs, so the next request has to pick it up without a restart.
    // Zero in fromTime and toTime sets no bound (5); 6 ended one second ago; 8 is for another
    // system; 9 lists the asked version among several, and 10 does not.
    WriteText(fixture.DataDir() / "notices.json", R"([
        {"id":5,"category":"Login","content":"Hello","fromTime":0,"toTime":0},
        {"id":6,"category":"GameLED","content":"Over","fromTime":1700000000,"toTime":1798761599},
        {"id":7,"category":"GameLED","content":"Soon","fromTime":1798761601},
        {"id":8,"category":"Login","content":"Other system","system":"ios"},
        {"id":9,"category":"GameLED","content":"Versions","versions":"0.9, 1.0.0"},
        {"id":10,"category":"GameLED","content":"Old version","versions":"0.9"}
    ])");
    const Answer answer = ask(token, request);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.JsonBody()["code"], 0);
    std::vector<int> ids;
    const Json reply = answer.JsonBody();
    for (const Json& notice : reply["data"]) ids.push_back(notice["id"]);
    EXPECT_EQ(ids, (std::vector<int>{5, 9}));

    // This route compares the bare token: the same value behind "Bearer " is refused.
    EXPECT_EQ(ask("Authorization: Bearer " + fixture.Service().Settings().noticeToken, request).status, 401);
    EXPECT_EQ(ask(token, R"({"system":"android"})").status, 400);
    // A file that is no longer valid JSON must show as an error code in the reply and not pass for
    // an empty list.
    WriteText(fixture.DataDir() / "notices.json", "[{");
    EXPECT_NE(ask(token, request).JsonBody()["code"], 0);
}

TEST(ServiceContent, ServesTheFolderAsItIsNeverAs304AndNothingOutsideIt) {
    ServiceFixture fixture;
    const std::filesystem::path folder = fixture.DataDir() / "content" / "config" / "android" / "1.0.0";
    const std::string manifest = R"({"cfgs":{"Json/cf_const.json":"3"}})";
    WriteText(folder / "version_manifest.json", manifest);
    WriteText(folder / "Json" / "cf_const.json", "[1]");
    // The link lies inside the served folder but points at the settings, so checking the requested
    // path alone would not be enough to refuse it.
    std::filesystem::create_symlink(fixture.DataDir() / "settings.json", folder / "link.json");

    const std::string base = "/zindora3d/config/android/1.0.0/";
    // Both conditions would let a server answer 304 without a body; the full file with status 200
    // is required.
    const Answer got =
        fixture.Send({.path = base + "version_manifest.json",
                      .headers = {"If-None-Match: *", "If-Modified-Since: Fri, 01 Jan 2100 00:00:00 GMT"}});
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, manifest);
    EXPECT_EQ(fixture.Send({.path = base + "Json/cf_const.json"}).body, "[1]");
    // Four steps up from 1.0.0 pass android, config and content and end in the data folder, where
    // settings.json lies. The climb is tried plainly and percent-encoded; the last two paths name
    // folders, which are not served either.
    for (const std::string& path :
         {base + "missing.json", base + "link.json", base + "../../../../settings.json",
          base + "%2e%2e/%2e%2e/%2e%2e/%2e%2e/settings.json", std::string("/zindora3d/"), base + "Json"}) {
        const Answer refused = fixture.Send({.path = path});
        EXPECT_EQ(refused.status, 404) << path;
        EXPECT_EQ(refused.body.find("client_secret"), std::string::npos);
    }
}

TEST(ServicePages, TermsAndPrivacyAreServedAsPages) {
    ServiceFixture fixture;
    for (const char* path : {"/eula.html", "/pp.html"}) {
        const Answer page = fixture.Send({.path = path});
        EXPECT_EQ(page.status, 200);
        EXPECT_NE(page.body.find("<html"), std::string::npos);
    }
    EXPECT_NE(fixture.Send({.path = "/pp.html"}).body.find("SHA-256"), std::string::npos);
    EXPECT_EQ(fixture.Send({.path = "/elsewhere"}).status, 404);
}

TEST(ServiceControls, FailingDownAndUpChangeNothingAndKeepThePort) {
    ServiceFixture fixture;
    GameService& service = fixture.Service();
    const std::string token = fixture.Login("guest", "device");
    service.SetFailing("/data", true);
    // A failing route must also leave the data alone: the tables read below are still empty, so
    // this level was not stored.
    EXPECT_EQ(fixture.Post(token, R"({"User.maxlv":4})").status, 500);
    service.SetFailing("/connect/token", true);
    // Clears the faults of both routes at once, which the successful read of /data confirms.
    service.ClearFaults();
    EXPECT_EQ(fixture.Tables(token), "{}");

    const std::uint16_t port = service.Port();
    service.SetDown(true);
    EXPECT_TRUE(service.IsDown());
    // While down the service takes no connection, so this request gets no status and leaves no
    // line in the log checked below.
    EXPECT_FALSE(fixture.Get(token).connected);
    service.SetDown(false);
    EXPECT_EQ(service.Port(), port);
    EXPECT_EQ(fixture.Post(token, R"({"User.maxlv":4})").status, 200);

    std::vector<std::string> lines;
    for (const ServiceRequest& request : service.TakeRequests()) lines.push_back(request.Text());
    // The failed post appears without a user or table names. Taking the requests also empties the
    // log, as the next check shows.
    EXPECT_EQ(lines, (std::vector<std::string>{"POST /connect/token 200 user 1000001", "POST /data 500",
                                               "GET /data 200 user 1000001",
                                               "POST /data 200 user 1000001 User.maxlv"}));
    EXPECT_TRUE(service.TakeRequests().empty());
}

TEST(ServiceControls, ADelayHoldsTheReplyUntilTheDrivenClockHasMovedOn) {
    ServiceFixture fixture(ServiceTiming::Driven);
    GameService& service = fixture.Service();
    const std::string token = fixture.Login("guest", "device");
    service.SetDelay("/data", 10.0);
    Answer answer;
    // Send blocks until the reply comes, so the post runs in its own thread. The loop after it
    // waits until the service holds the reply; moving the clock earlier could make the delay count
    // from a later time.
    std::thread post([&] { answer = fixture.Post(token, R"({"User.maxlv":4})"); });
    while (service.HeldCount() == 0) std::this_thread::yield();

    DeviceTime device{.uptime = 1009.0, .wall = WallTime(std::chrono::seconds(1'798'761'609))};
    service.Follow(device);
    // Real time passes while the driven clock stands at 1009, one second short of 1000 + 10, so a
    // reply released by real time or too early would show here.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(service.HeldCount(), 1);
    device.uptime = 1010.0;
    service.Follow(device);
    // Joining comes before reading answer, which the other thread writes.
    post.join();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(service.HeldCount(), 0);

    // The delay has to be lifted first: Tables runs on this thread, and with a held reply there
    // would be nobody left to move the clock.
    service.SetDelay("/data", 0);
    EXPECT_EQ(fixture.Tables(token), R"({"User":{"maxlv":4}})");

    // Going down drops a held reply without an answer.
    service.SetDelay("/data", 10.0);
    std::thread held([&] { answer = fixture.Get(token); });
    while (service.HeldCount() == 0) std::this_thread::yield();
    service.SetDown(true);
    held.join();
    // The thread has replaced the earlier answer with its 200, so the 0 belongs to the dropped
    // request.
    EXPECT_EQ(answer.status, 0);
}

}  // namespace
}  // namespace zindora::server
