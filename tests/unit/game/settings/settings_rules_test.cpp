/*
 * Checks the text rules behind the settings screen: when a rename is offered, how text is
 * percent-encoded, and how a support mail link is built from its fields. The mail test leans on
 * the encoding one, since encoded fields are what keep the link in shape.
 */
#include "game/settings/settings_rules.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace zindora::test {
namespace {

using settings::IsShowReNameBtn;
using settings::PercentEncode;
using settings::SupportMailInfo;
using settings::SupportMailLink;

TEST(SettingsRules, TheRenameIsOfferedOnlyUntilThePlayerChoseANameOfTheirOwn) {
    // The match is on "Player" at the start, in that case: "MyPlayer1" and "player123" fail it,
    // and "Pla" is shorter than the prefix.
    const struct {
        const char* name;
        bool offered;
    } cases[] = {
        {"", true},      {"Player1699999999", true}, {"Player", true},     {"Pla", false},
        {"Anna", false}, {"player123", false},       {"MyPlayer1", false},
    };
    for (const auto& one : cases) EXPECT_EQ(IsShowReNameBtn(one.name), one.offered) << one.name;
}

TEST(SettingsRules, PercentEncodingLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(PercentEncode("a b&c=d?e#f\n%"), "a%20b%26c%3Dd%3Fe%23f%0A%25");
    EXPECT_EQ(PercentEncode("\xC3\xB1"), "%C3%B1");
}

TEST(SettingsRules, TheSupportMailCannotBeGivenMoreFieldsByWhatItCarries) {
    SupportMailInfo info;
    info.address = "help@example.org";
    info.productName = "Zindora&cc=someone@example.org";
    info.appVersion = "1.2";
    info.deviceModel = "Desk\ntop";
    info.osText = "Linux";
    info.region = "English";
    const std::string link = SupportMailLink(info);
    EXPECT_TRUE(
        link.starts_with("mailto:help@example.org?subject=Zindora%26cc%3Dsomeone%40example.org%281.2%29"));
    // This one is the link's own separator; the ampersand inside productName has become %26.
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
    EXPECT_EQ(link.find('\n'), std::string::npos);
    EXPECT_EQ(link.find("UID"), std::string::npos);
    // With userId empty the UID line was left out; "42" adds "UID:42" and a line break, encoded.
    info.userId = "42";
    EXPECT_NE(SupportMailLink(info).find("UID%3A42%0A"), std::string::npos);
}

}  // namespace
}  // namespace zindora::test
