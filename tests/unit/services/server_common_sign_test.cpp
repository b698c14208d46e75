/*
 * Checks the headers of a signed request and the signature itself. GetCommonHeaders makes the
 * list, and Sign hashes the secret, the salt and the sorted values, returns the result and also
 * adds it to the same list as "sign". Signing therefore changes the headers, and the later calls
 * in a test depend on that. The fixture sets a known secret so that the expected hash can be
 * worked out here.
 */
#include "services/http/server_common_sign.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/secrets.h"
#include "services/server_config.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

std::string HeaderOf(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (header.name == name) return header.value;
    }
    // A text of its own tells an absent header from one with an empty value.
    return "(none)";
}

class ServerCommonSignTest : public EngineTest {
protected:
    ServerCommonSignTest() {
        ServerConfig config;
        config.clientSecret = "0123456789abcdef0123456789abcdef";
        ServerConfig::Set(config);
    }
    // The configuration is shared by the whole process, so it is emptied for the tests that
    // follow.
    ~ServerCommonSignTest() override { ServerConfig::Set({}); }

    // Deliberately out of name order and with an empty uid, so that sorting and the treatment of
    // empty values both show.
    const SignParams list = {
        {"pullReceived", true}, {"pullClaimed", false}, {"uid", std::string()}, {"lang", std::string("en")}};
};

TEST_F(ServerCommonSignTest, SignsTheSecretSaltAndValuesInNameOrderWithoutTheUnsignedHeaders) {
    auto headers = ServerCommonSign::GetCommonHeaders(true);
    std::vector<std::string> names;
    names.reserve(headers.size());
    for (const auto& header : headers) names.push_back(header.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Content-Type", "clientId", "timestamp", "requestId", "solt",
                                               "Authorization"}));
    EXPECT_EQ(HeaderOf(headers, "solt"), "Zindora3D");
    const std::string requestId = HeaderOf(headers, "requestId");
    // The usual UUID text: groups of 8, 4, 4, 4 and 12 digits with four dashes are 36 characters,
    // the first dash at index 8.
    EXPECT_EQ(requestId.size(), 36U);
    EXPECT_EQ(requestId[8], '-');

    const std::string signature = ServerCommonSign::Sign(headers, list);
    // Secret and salt lead, then come the values by name: clientId, lang, pullClaimed,
    // pullReceived, requestId, timestamp. Each is followed by a bar; the empty uid leaves neither
    // value nor bar.
    const std::string expected =
        Sha256Hex("0123456789abcdef0123456789abcdef|Zindora3D|Zindora3D|en|false|true|" + requestId + "|" +
                  HeaderOf(headers, "timestamp") + "|");
    EXPECT_EQ(signature, expected);
    EXPECT_EQ(HeaderOf(headers, "sign"), expected);
    // The list already carries a sign header, and a second signing of it is refused.
    EXPECT_THROW(ServerCommonSign::Sign(headers, list), Error);

    // The token travels unsigned: another token, the same signature.
    for (auto& header : headers) {
        if (header.name == "Authorization") header.value = "another-token";
    }
    // Without this the next Sign would throw. The request id and timestamp stay, so only the token
    // differs.
    std::erase_if(headers, [](const HttpHeader& header) { return header.name == "sign"; });
    EXPECT_EQ(ServerCommonSign::Sign(headers, list), expected);
}

TEST_F(ServerCommonSignTest, AParameterNamedLikeASignedHeaderIsRefusedAndTheBodyKeepsItsKinds) {
    auto headers = ServerCommonSign::GetCommonHeaders(false);
    EXPECT_EQ(HeaderOf(headers, "Authorization"), "(none)");
    // Headers and parameters are signed as one set of names, so a second timestamp is an error.
    EXPECT_THROW(ServerCommonSign::Sign(headers, {{"timestamp", std::string("1")}}), Error);
    // Unlike the signature, the body keeps the order given and the empty uid.
    EXPECT_EQ(ServerCommonSign::ParamBody(list),
              R"({"pullReceived":true,"pullClaimed":false,"uid":"","lang":"en"})");
}

}  // namespace
}  // namespace zindora::test
