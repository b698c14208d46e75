/*
 * Follows a changed player field from its table's queue, through a POST to the local service, and
 * back by a download. The fixture sets up the DataManager singleton, logs in as a guest and lets
 * the queue drain before the test body starts, then logs out, since the singleton outlives each
 * test. Replies arrive through callbacks, so results are read only after Settle.
 */
#include <nlohmann/json.hpp>

#include "data/player/assemble_db.h"
#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

/// The player's tables posting to the local service over real HTTP, as the game does.
class DataUploadTest : public ServicesTest {
protected:
    DataUploadTest() {
        auto& data = DataManager::I();
        data.SetUrl(Service().BaseUrl() + "/data");
        data.SetVersion("1.2.0");
        DB::Init(data);
        const auto [token, userid] = GuestLogin();
        data.Logined(token, userid);
        data.DequeueEnabled();
    }
    ~DataUploadTest() override { DataManager::I().Logout(); }

    std::pair<std::string, std::string> GuestLogin() {
        const std::vector<std::pair<std::string, std::string>> form = {
            {"grant_type", "external"},     {"scope", "all.full_access"},
            {"client_id", "Zindora3D"},     {"client_secret", Service().Settings().clientSecret},
            {"external_token", "device-1"}, {"provider", "guest"}};
        std::string body;
        // The callback keeps the address of this local object, so it has to stay alive until
        // Settle has delivered the reply.
        struct Reply : Object {
            void Take(const HttpResult& result) { text = result.body; }
            std::string text;
        } reply;
        GetEngine().Http().Send({.method = HttpMethod::Post,
                                 .url = Service().BaseUrl() + "/connect/token",
                                 .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                 .body = FormBody(form)},
                                {&reply, &Reply::Take});
        Settle();
        const Json parsed = ParseJson(reply.text);
        return {parsed["data"]["token"], parsed["data"]["user"]["UserId"]};
    }

    /// The service's copy of the player's tables.
    Json Downloaded() {
        // Stays empty when no document arrives. The caller then gets a null Json, whose fields
        // compare unequal to any expected number.
        std::optional<Json> tables;
        struct Owner : Object {
        } owner;
        DataManager::I().HttpGet({&owner, [&tables](const std::optional<JsonDoc>& document) {
                                      if (document) tables = document->Root();
                                  }});
        Settle();
        return tables.value_or(Json());
    }

    AssembleTable& User() { return *dynamic_cast<AssembleTable*>(DataManager::I().Find("User")); }
};

TEST_F(DataUploadTest, AChangeReachesTheServiceAndAFailedPostIsRetriedInOrder) {
    DB::User->Maxlv = 7;
    Run(3.1);
    Settle();
    EXPECT_EQ(Downloaded()["User"]["maxlv"], 7);
    EXPECT_EQ(User().QueueCount(), 0U);

    Service().SetFailing("/data", true);
    DB::User->Maxlv = 8;
    Run(3.1);
    Settle();
    // The refused 8 is still queued, so 9 waits behind it and the count is 2.
    DB::User->Maxlv = 9;
    EXPECT_EQ(User().QueueCount(), 2U);
    Service().SetFailing("/data", false);
    for (int second = 0; second < 15; ++second) {
        Settle();
        Run(0.7);
    }
    EXPECT_EQ(User().QueueCount(), 0U);
    EXPECT_EQ(Downloaded()["User"]["maxlv"], 9);
    std::vector<std::string> posted;
    for (const auto& request : Service().TakeRequests()) {
        // The path leaves out the login, which is also a POST.
        if (request.method == "POST" && request.path == "/data")
            posted.push_back(std::to_string(request.status));
    }
    // In order: 7 accepted, 8 refused, 8 sent again, then 9.
    EXPECT_EQ(posted, (std::vector<std::string>{"200", "500", "200", "200"}));
}

}  // namespace
}  // namespace zindora::test
