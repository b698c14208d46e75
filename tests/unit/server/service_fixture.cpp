/*
 * Runs a real GameService on a temporary folder and talks to it over HTTP with curl. The
 * constructor makes the folder and starts the service through Restart, which tests may call again
 * to see what survives on disk. The request helpers end in Send, which turns a Call into one
 * blocking curl transfer and reports the outcome as an Answer. Login supplies the bearer token
 * that Get, Post and Tables expect.
 */
#include "unit/server/service_fixture.h"

#include <cstdlib>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace zindora::server {
namespace {

// curl may deliver a body in several pieces, so they are appended. Returning a count other than
// the one received would make curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

std::string Escape(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

}  // namespace

Json Answer::JsonBody() const {
    return ParseJson(body);
}

ServiceFixture::ServiceFixture(ServiceTiming timing) : _timing(timing) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zindora-service-XXXXXX").string();
    // mkdtemp overwrites the six X's in place and creates the folder, so it needs the string's own
    // writable buffer; afterwards the pattern holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw Error("cannot make a folder for the test");
    _dataDir = pattern;
    Restart();
}

ServiceFixture::~ServiceFixture() {
    // The service goes first, so that it no longer works in the folder when that is removed. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    _service.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void ServiceFixture::Restart() {
    // The old service must be destroyed before the new one is built. Assigning over it would
    // construct the second while the first still ran on the same folder.
    _service.reset();
    GameService::Setup setup{.dataDir = _dataDir, .timing = _timing};
    setup.start.wall = WallTime(std::chrono::seconds(1'798'761'600));  // 2027-01-01 00:00:00 UTC
    // Every start begins at the same wall time and uptime, so a restart also sets the clock back
    // to these values. Tests count from them: a reply due 10 seconds after the start is due at
    // uptime 1010.
    setup.start.uptime = 1000.0;
    _service = std::make_unique<GameService>(setup);
}

Answer ServiceFixture::Send(const Call& call) const {
    CURL* curl = curl_easy_init();
    Answer answer;
    const std::string url = _service->BaseUrl() + call.path;
    curl_slist* headers = nullptr;
    for (const std::string& header : call.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, call.method.c_str());
    // Without this curl would fold "../" out of the path itself, and the tests of paths that climb
    // out of a folder would not reach the service as written.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    if (call.body) {
        // curl keeps the pointer without copying the data, so the body has to outlive the
        // transfer; call does, being the caller's object.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, call.body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body->size()));
    }
    answer.connected = curl_easy_perform(curl) == CURLE_OK;
    // An HTTP error such as 404 still counts as connected. The status stays 0 when no response
    // arrived, which is how a dropped reply shows.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

Json ServiceFixture::LoginReply(const std::string& provider, const std::string& externalId) const {
    // The external id is escaped because it may hold characters that separate form fields; the
    // provider is inserted as it is and must need no escaping.
    const std::string form = "grant_type=external&scope=all.full_access&client_id=Zindora3D&client_secret=" +
                             _service->Settings().clientSecret + "&external_token=" + Escape(externalId) +
                             "&provider=" + provider;
    const Answer answer = Send({.method = "POST",
                                .path = "/connect/token",
                                .headers = {"Content-Type: application/x-www-form-urlencoded"},
                                .body = form});
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer.JsonBody();
}

std::string ServiceFixture::Login(const std::string& provider, const std::string& externalId) const {
    return LoginReply(provider, externalId).at("data").at("token").get<std::string>();
}

Answer ServiceFixture::Get(const std::string& token) const {
    return Send({.path = "/data", .headers = {"Authorization: Bearer " + token, "client-version: 1.0.0"}});
}

Answer ServiceFixture::Post(const std::string& token, const std::string& body) const {
    return Send({.method = "POST",
                 .path = "/data",
                 .headers = {"Authorization: Bearer " + token, "Content-Type: application/json"},
                 .body = body});
}

std::string ServiceFixture::Tables(const std::string& token) const {
    const Answer answer = Get(token);
    EXPECT_EQ(answer.status, 200) << answer.body;
    const std::string prefix = R"({"code":1,"msg":"ok","data":)";
    EXPECT_TRUE(answer.body.starts_with(prefix)) << answer.body;
    if (!answer.body.starts_with(prefix)) return {};
    // Cuts the envelope away and keeps the exact text of the data: from a body of 31 characters
    // ending in "{}}", the 28 of the prefix and the closing brace go, and "{}" is left.
    return answer.body.substr(prefix.size(), answer.body.size() - prefix.size() - 1);
}

}  // namespace zindora::server
