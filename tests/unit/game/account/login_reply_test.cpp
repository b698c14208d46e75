/*
 * Checks how two kinds of login answer are read. The service's reply is JSON, which
 * ServerInfo::Read turns into a record or nothing. The sign-in's answer is a line of fields parted
 * by bars, which SdkLoginListener splits and passes on through `onFinished`.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/account/platform_type.h"
#include "game/account/sdk_login_listener.h"
#include "game/account/server_info.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using account::PlatformType;
using account::ServerInfo;

TEST(LoginReply, OnlyAnObjectIsARecordAndOnlyATokenWithItsUserCounts) {
    struct Case {
        const char* body;
        bool record;
        bool token;
    };
    for (const Case& test : {
             Case{"", false, false},
             Case{"null", false, false},
             Case{"<html>busy</html>", false, false},
             Case{R"({"code":0,"msg":"no"})", true, false},
             Case{R"({"data":{"token":"t"}})", true, false},
             Case{R"({"data":{"token":"","user":{"UserId":"1"}}})", true, false},
             Case{R"({"code":7,"data":{"token":"t","user":{"UserId":"1000001","DisplayName":""}}})", true,
                  true},
         }) {
        SCOPED_TRACE(test.body);
        const auto info = ServerInfo::Read(test.body);
        EXPECT_EQ(info.has_value(), test.record);
        // A record may come without data, as {"code":0,"msg":"no"} does, so each step is tested
        // before the next is followed. The code plays no part: the last case has code 7 and still
        // counts, since its token and user are both there.
        EXPECT_EQ(info && info->data && info->data->HasToken(), test.token);
    }
}

TEST(LoginReply, ProviderNamesAreTheLowerCaseKinds) {
    EXPECT_EQ(account::ProviderName(PlatformType::Guest), "guest");
    EXPECT_EQ(account::ProviderName(PlatformType::Facebook), "facebook");
}

// Collects what the listener reports. It is an Object so that a callback can be bound to it.
struct Heard : Object {
    void Take(bool success, PlatformType platform, std::string token) {
        answers.push_back({success, platform, std::move(token)});
    }
    struct Answer {
        bool success;
        PlatformType platform;
        std::string token;
        bool operator==(const Answer&) const = default;
    };
    std::vector<Answer> answers;
};

class SignInAnswer : public EngineTest {};

TEST_F(SignInAnswer, IsReadFieldByFieldAndAMalformedOneIsNoSuccess) {
    Heard heard;
    auto& listener = World::Get().Root().AddChild("LoginManager").AddComponent<account::SdkLoginListener>();
    listener.onFinished = {&heard, &Heard::Take};
    struct Case {
        const char* text;
        // Empty means that the callback must not run at all, which is different from a reported
        // failure.
        std::optional<Heard::Answer> answer;
    };
    for (const Case& test : {
             Case{"login|succ|google|tok", Heard::Answer{true, PlatformType::Google, "tok"}},
             Case{"login|fail|facebook", Heard::Answer{false, PlatformType::Facebook, ""}},
             Case{"login|fail|facebook|tok", Heard::Answer{false, PlatformType::Facebook, ""}},
             Case{"login|succ|google", Heard::Answer{false, PlatformType::Google, ""}},
             Case{"login|succ|apple|tok|Ann", Heard::Answer{true, PlatformType::Apple, "tok"}},
             Case{"login|succ", std::nullopt},
         }) {
        SCOPED_TRACE(test.text);
        heard.answers.clear();
        // The platform field decides whether anything is reported. "login|succ|google" lacks its
        // token and becomes a failure for Google, while "login|succ" names no platform and stays
        // silent. A token that comes with a failure is dropped, and a fifth field is ignored.
        listener.LoginCall(test.text);
        EXPECT_EQ(heard.answers, test.answer ? std::vector{*test.answer} : std::vector<Heard::Answer>{});
    }
}

}  // namespace
}  // namespace zindora::test
