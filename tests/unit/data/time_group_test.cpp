#include "data/segments/time_group_mgr.h"
#include "framework/resources/storage_mgr.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// Two countries: Brazil moves after 3 days and a paying Brazilian keeps the group 5 more days;
/// Germany moves after 7 and keeps it for good.
class TimeGroupTest : public EngineTest {
protected:
    TimeGroupTest() {
        WriteAsset("Json/cfgTimeGroup.json", R"({
            "countries": [
                {"country": ["br"], "changeDays": 3, "backDays": 5},
                {"country": ["de", "at"], "changeDays": 7, "backDays": -1}
            ],
            "groups": {"g1": {"level": "Json2/", "speed": 2}, "g2": {"level": "Json3/"}}
        })");
    }
};

TEST_F(TimeGroupTest, APlayerWhoDoesNotPayMovesOnceTheCountrysDaysHavePassed) {
    struct Case {
        int playDays;
        const char* country;
        std::optional<std::string> level;
    };
    const Case cases[] = {
        {2, "BR", std::nullopt}, {3, "BR", "Json2/"},     {30, "BR-sp", "Json2/"}, {6, "de", std::nullopt},
        {7, "AT", "Json3/"},     {9, "fr", std::nullopt}, {9, "", std::nullopt},
    };
    const auto& manager = TimeGroupMgr::I();
    for (const auto& one : cases) {
        const auto group = manager.SetGroup(false, one.playDays, one.country);
        EXPECT_EQ(group ? std::optional<std::string>(group->at("level")) : std::nullopt, one.level)
            << one.country << " " << one.playDays;
    }
    // A number is kept as its text.
    EXPECT_EQ(manager.SetGroup(false, 3, "br")->at("speed"), "2");
    EXPECT_TRUE(TimeGroupMgr::IsChange());
    EXPECT_EQ(TimeGroupMgr::BackDays(), -1);
}

TEST_F(TimeGroupTest, APayingPlayerKeepsTheGroupOnlyForTheDaysTheCountryAllows) {
    const auto& manager = TimeGroupMgr::I();
    EXPECT_FALSE(manager.SetGroup(true, 10, "br"));  // never moved
    ASSERT_TRUE(manager.SetGroup(false, 4, "br"));
    manager.SetConfigBackDays(4, "br");
    EXPECT_EQ(TimeGroupMgr::BackDays(), 9);
    manager.SetConfigBackDays(6, "br");  // counted once
    EXPECT_EQ(TimeGroupMgr::BackDays(), 9);
    EXPECT_TRUE(manager.SetGroup(true, 8, "br"));
    EXPECT_FALSE(manager.SetGroup(true, 9, "br"));

    // Without an end, the days count from 0 and never end the group.
    StorageMgr::SetInt(TimeGroupMgr::kBackDaysKey, -1);
    manager.SetConfigBackDays(4, "de");
    EXPECT_EQ(TimeGroupMgr::BackDays(), 0);
    EXPECT_TRUE(manager.SetGroup(true, 400, "de"));
}

}  // namespace
}  // namespace zindora::test
