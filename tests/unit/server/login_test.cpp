/*
 * Checks how the service turns an external identity into a user and a token, and what it then does
 * with that token. Logins go through /connect/token, and /data serves to show whether a token
 * works. The tests cover refused requests, the link between provider, external id and user,
 * restarts, and the form of the Authorization header. Two of them look for secrets where they must
 * not turn up: in the database files and in the log.
 */
#include <fstream>
#include <iterator>
#include <mutex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "unit/server/service_fixture.h"

namespace zindora::server {
namespace {

// One token request that must fail, with the HTTP status it must fail with.
struct Refusal {
    std::string name;
    std::string method;
    std::string form;
    long status;
};

// The status tells what was wrong: 401 for a bad client id or secret, 400 for a grant, provider,
// token or form the service does not accept, and 405 for a method other than POST.
TEST(ServiceLogin, RefusesABadTokenRequestWithAnErrorStatusAndMakesNoUser) {
    ServiceFixture fixture;
    const std::string secret = fixture.Service().Settings().clientSecret;
    // The part of the form that is right, so that a case built on it fails for its one altered
    // field.
    const std::string good = "&scope=all.full_access&external_token=device&provider=guest";
    const std::vector<Refusal> cases = {
        {"wrong secret", "POST", "grant_type=external&client_id=Zindora3D&client_secret=0123" + good, 401},
        {"no secret", "POST", "grant_type=external&client_id=Zindora3D" + good, 401},
        {"other client", "POST", "grant_type=external&client_id=Other&client_secret=" + secret + good, 401},
        {"other grant", "POST", "grant_type=password&client_id=Zindora3D&client_secret=" + secret + good,
         400},
        {"unknown provider", "POST",
         "grant_type=external&client_id=Zindora3D&client_secret=" + secret + "&external_token=d&provider=x",
         400},
        {"empty external token", "POST",
         "grant_type=external&client_id=Zindora3D&client_secret=" + secret +
             "&external_token=&provider=guest",
         400},
        {"control character", "POST",
         "grant_type=external&client_id=Zindora3D&client_secret=" + secret +
             "&external_token=a%0Ab&provider=guest",
         400},
        {"repeated field", "POST",
         "grant_type=external&client_id=Zindora3D&client_secret=" + secret + good + "&provider=google", 400},
        {"not a form", "POST", "grant_type=external&client_id=%zz", 400},
        {"not a post", "GET", "", 405},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        const Answer answer =
            fixture.Send({.method = refusal.method, .path = "/connect/token", .body = refusal.form});
        EXPECT_EQ(answer.status, refusal.status) << answer.body;
        // The default of 1 makes a reply without a code fail as well, since 1 is the code of
        // success.
        EXPECT_NE(answer.JsonBody().value("code", 1), 1);
        // A null data member is allowed; an object there is how a login delivers its user and
        // token.
        EXPECT_FALSE(answer.JsonBody().contains("data") && answer.JsonBody()["data"].is_object());
    }
    // The first id is still free for this login. Had a refused request stored some other identity,
    // such as the one with the unknown provider, this user would get a later number.
    EXPECT_EQ(fixture.LoginReply("guest", "device")["data"]["user"]["UserId"], "1000001");
}

// A user is found by provider and external id together. The same "device-1" gives three users
// under guest, google and facebook, while a second guest login with it finds the first user again.
TEST(ServiceLogin, SameIdentitySameUserAndPlatformAccountsApartFromTheGuest) {
    ServiceFixture fixture;
    const Json guest = fixture.LoginReply("guest", "device-1");
    const Json again = fixture.LoginReply("guest", "device-1");
    const Json google = fixture.LoginReply("google", "device-1");
    const Json facebook = fixture.LoginReply("facebook", "device-1");
    const Json otherGuest = fixture.LoginReply("guest", "device-2");

    const auto id = [](const Json& reply) { return reply["data"]["user"]["UserId"].get<std::string>(); };
    EXPECT_EQ(id(guest), id(again));
    // A new login issues a new token but does not end the earlier one; both are tried at the end.
    EXPECT_NE(guest["data"]["token"], again["data"]["token"]);
    EXPECT_NE(id(guest), id(google));
    EXPECT_NE(id(google), id(facebook));
    EXPECT_NE(id(guest), id(otherGuest));

    EXPECT_EQ(guest["data"]["user"]["DisplayName"], "");
    // A guest's external id is its device id, and the reply leaves it empty. A platform account
    // does get its external token back as the display name.
    EXPECT_EQ(guest["data"]["user"]["ExternalId"], "");
    EXPECT_EQ(guest["data"]["user"]["ProviderId"], "guest");
    EXPECT_EQ(google["data"]["user"]["DisplayName"], "device-1");
    EXPECT_EQ(google["data"]["user"]["ProviderId"], "google");
    EXPECT_EQ(guest["code"], 1);
    EXPECT_EQ(guest["access_token"], guest["data"]["token"]);

    // Both tokens of the guest work.
    EXPECT_EQ(fixture.Get(guest["data"]["token"]).status, 200);
    EXPECT_EQ(fixture.Get(again["data"]["token"]).status, 200);
}

// A token has to be recognised after a restart although the service stores just a digest of it, so
// a login's token cannot be read back from the files.
TEST(ServiceLogin, TokensSurviveARestartAndAreKeptOnlyAsDigests) {
    ServiceFixture fixture;
    const std::string token = fixture.Login("guest", "device");
    ASSERT_EQ(fixture.Post(token, R"({"User.maxlv":7})").status, 200);
    fixture.Restart();
    EXPECT_EQ(fixture.Tables(token), R"({"User":{"maxlv":7}})");

    fixture.Restart();  // and the database file holds neither the token nor the device id
    // Reads a database file together with the "-wal" file beside it, because SQLite may keep
    // recent writes there until they are moved into the main file. A file that does not exist adds
    // nothing.
    const auto read = [&](const char* name) {
        std::string all;
        for (const char* suffix : {"", "-wal"}) {
            std::ifstream file(fixture.DataDir() / (std::string(name) + suffix), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(file), {});
        }
        return all;
    };
    const std::string database = read("service.db");
    // Guards the two searches below, which would succeed on an empty string if the file had
    // another name or could not be opened.
    EXPECT_FALSE(database.empty());
    EXPECT_EQ(database.find(token), std::string::npos);
    // This looks for the plain word, and SQLite keeps the text of its schema in the file. A table
    // or column with "device" in its name would therefore fail the test too.
    EXPECT_EQ(database.find("device"), std::string::npos);
}

TEST(ServiceLogin, DataNeedsAValidBearerToken) {
    ServiceFixture fixture;
    const std::string token = fixture.Login("guest", "device");
    // In turn: no header, the token without its scheme, a token with one character too many, and
    // the scheme without a token.
    for (const std::vector<std::string>& headers :
         std::vector<std::vector<std::string>>{{},
                                               {"Authorization: " + token},
                                               {"Authorization: Bearer " + token + "x"},
                                               {"Authorization: Bearer "}}) {
        const Answer answer = fixture.Send({.path = "/data", .headers = headers});
        EXPECT_EQ(answer.status, 401) << (headers.empty() ? "none" : headers.front());
    }
    // The scheme's name is matched without regard to case, as HTTP has it; the token itself must
    // match exactly.
    EXPECT_EQ(fixture.Send({.path = "/data", .headers = {"Authorization: bearer " + token}}).status, 200);
}

// Collects what is logged during a login and five refused requests that carry secrets, then
// searches each line for them.
TEST(ServiceLogin, NoLogLineCarriesATokenKeyOrDeviceId) {
    std::vector<std::string> lines;
    std::mutex mutex;
    // The listener may be called from the service's threads while the test runs, so it takes the
    // mutex before adding a line.
    const int listener = Log::Listen([&](LogSeverity, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
    });
    {
        ServiceFixture fixture;
        const ServiceSettings& settings = fixture.Service().Settings();
        const std::string token = fixture.Login("guest", "device-7f3a");
        // The wrong secret and the wrong token are the real ones with a character added. A log
        // line that quoted them would contain the real value, and the search would find it.
        for (const Call& call : std::vector<Call>{
                 {.method = "POST",
  .path = "/data",
  .headers = {"Authorization: Bearer " + token},
  .body = "{"},
                 {.method = "POST",
                 .path = "/connect/token",
                 .body = "grant_type=external&client_id=Zindora3D&client_secret=" + settings.clientSecret +
                         "x&external_token=device-7f3a&provider=guest"},
                 {.path = "/common/time?format=x",
                 .headers = {"CommonServiceToken: " + settings.commonServiceToken}},
                 {.method = "POST",
                 .path = "/notice/api/v1/app/appGetNotice",
                 .headers = {"Authorization: " + token}},
                 {.method = "DELETE",
                 .path = "/data",
                 .headers = {"Authorization: Bearer " + token + "0"},
                 .body = R"({"GuestDeviceid":"device-7f3a"})"},
             }) {
            EXPECT_GE(fixture.Send(call).status, 400) << call.path;
        }
        // Declared after the fixture and so released before the fixture is destroyed. If the lock
        // were still held then, a line logged during shutdown would wait for it in the listener.
        const std::scoped_lock lock(mutex);
        // Without this the search would also succeed on an empty log. Five refused calls must
        // leave five lines or more.
        EXPECT_GE(lines.size(), 5U);
        for (const std::string& line : lines) {
            for (const std::string& secret :
                 {token, settings.clientSecret, settings.commonServiceToken, settings.noticeToken}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
            EXPECT_EQ(line.find("device-7f3a"), std::string::npos) << line;
        }
    }
    // The listener refers to lines and mutex, which end with this test, so it has to be removed
    // before they do.
    Log::Unlisten(listener);
}

}  // namespace
}  // namespace zindora::server
