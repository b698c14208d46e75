/*
 * Checks how the road's manager works out when the current cycle ends, when it resets the steps,
 * and which reward a claim gives, and how the entrance shows or hides itself. The manager is a
 * singleton fed by static settings, the reward table and the saved player data, so a test first
 * writes those, then calls Initialized and only then reads the end time. Dates are built relative
 * to today, which keeps the cases valid on whatever day they run.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/extend/date_time_extend.h"
#include "game/passes/road_to_riches_dialog.h"
#include "game/passes/road_to_riches_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using passes::RoadToRichesEntrance;
using passes::RoadToRichesMgr;

// Used for the opening date in the settings as well as the saved end, so both are written in the
// same text form.
std::string Day(const DateTime& day) {
    return DateTimeExtend::ToStringDate(day);
}

// Starts each test with the player exactly at the unlock level, which already counts as unlocked,
// and with no rewards. The destructor clears the static tables that tests fill, so nothing carries
// over into other tests.
class RoadToRichesTest : public DataTest {
public:
    RoadToRichesTest() {
        cf_const::RoadToRichesUnlockLv = 10;
        DB::User->Maxlv = 10;
        DataCfg::cfgRoadToRichesRewards.clear();
    }
    ~RoadToRichesTest() override {
        DataCfg::cfgRoadToRichesRewards.clear();
        cf_const::RoadToRichesOpenTime.clear();
    }

    // Replaces the whole table, so an empty list means that kind has no rows at all.
    static void Rewards(std::vector<cfgRoadToRichesReward> fixed, std::vector<cfgRoadToRichesReward> random) {
        DataCfg::cfgRoadToRichesRewards.clear();
        DataCfg::cfgRoadToRichesRewards["fixed"] = std::move(fixed);
        DataCfg::cfgRoadToRichesRewards["random"] = std::move(random);
    }
};

TEST_F(RoadToRichesTest, ACycleEndsAtTheMidnightItsLengthCountsFromTheOpeningDate) {
    const DateTime today = DateTime::Today();
    struct Case {
        int openedDaysAgo;
        std::vector<std::string> lengthSetting;
        int endsInDays;
    };
    // The days left are the length minus the remainder of the days since opening divided by the
    // length. Opened 3 days ago with length 3, the old cycle ended at today's midnight and a full
    // 3 days lie ahead; 6 days ago with length 7 leaves 1.
    const Case cases[] = {
        // Opened on the 1st, today the 5th: cycles 1st-4th, 4th-7th, so this one ends in 2 days.
        {4, {"3"}, 2},
        {0, {"3"}, 3},
        {3, {"3"}, 3},
        {6, {"7"}, 1},
        // A length that is no whole number above 0 counts as 3 days, and so does none at all.
        {4, {"0"}, 2},
        {4, {"-2"}, 2},
        {4, {"three"}, 2},
        {4, {}, 2},
    };
    for (const Case& c : cases) {
        cf_const::RoadToRichesOpenTime = {Day(today.AddDays(-c.openedDaysAgo))};
        for (const std::string& text : c.lengthSetting) cf_const::RoadToRichesOpenTime.push_back(text);
        DB::Other->RoadToRichesEndTime = std::string();
        // Any count above 0 would do: it makes the reset that comes with a new cycle visible.
        DB::Other->RoadToRichesCount = 5;
        RoadToRichesMgr::I().Initialized();
        ASSERT_TRUE(RoadToRichesMgr::I().EndTime().has_value()) << c.openedDaysAgo;
        EXPECT_EQ(*RoadToRichesMgr::I().EndTime(), today.AddDays(c.endsInDays)) << c.openedDaysAgo;
        EXPECT_EQ(DB::Other->RoadToRichesEndTime.Get(), Day(today.AddDays(c.endsInDays)));
        EXPECT_EQ(DB::Other->RoadToRichesCount.Get(), 0);
    }
    // No setting at all reads as an opening today, the same as an unreadable date.
    for (const std::vector<std::string>& setting : {std::vector<std::string>{}, {"soon", "3"}}) {
        cf_const::RoadToRichesOpenTime = setting;
        DB::Other->RoadToRichesEndTime = std::string();
        RoadToRichesMgr::I().Initialized();
        ASSERT_TRUE(RoadToRichesMgr::I().EndTime().has_value());
        EXPECT_EQ(*RoadToRichesMgr::I().EndTime(), today.AddDays(3));
    }
}

TEST_F(RoadToRichesTest, ARunningCycleKeepsItsStepsAndTheRoadWaitsForItsLevelAndItsOpening) {
    const DateTime today = DateTime::Today();
    cf_const::RoadToRichesOpenTime = {Day(today.AddDays(-10)), "3"};
    // By the setting alone the end would be in 2 days, as 10 leaves a remainder of 1 when divided
    // by 3. Saving 1 day instead proves that a running cycle keeps its saved end.
    DB::Other->RoadToRichesEndTime = Day(today.AddDays(1));
    DB::Other->RoadToRichesCount = 4;
    RoadToRichesMgr::I().Initialized();
    EXPECT_EQ(*RoadToRichesMgr::I().EndTime(), today.AddDays(1));
    EXPECT_EQ(DB::Other->RoadToRichesCount.Get(), 4);

    // A cycle that ended gives way to the one that holds today, with no steps.
    DB::Other->RoadToRichesEndTime = Day(today);
    RoadToRichesMgr::I().Initialized();
    EXPECT_EQ(*RoadToRichesMgr::I().EndTime(), today.AddDays(2));
    EXPECT_EQ(DB::Other->RoadToRichesCount.Get(), 0);

    // One level short of the unlock: Initialized has to drop the end time it held from the call
    // before.
    DB::User->Maxlv = 9;
    RoadToRichesMgr::I().Initialized();
    EXPECT_FALSE(RoadToRichesMgr::I().EndTime().has_value());
    EXPECT_EQ(RoadToRichesMgr::I().RemainingSeconds(), 0);

    // Not open yet: nothing runs, and what was saved stays.
    DB::User->Maxlv = 10;
    // The saved cycle is over too, yet its steps are kept, because before the opening there is no
    // new cycle to reset them for.
    DB::Other->RoadToRichesEndTime = Day(today.AddDays(-1));
    DB::Other->RoadToRichesCount = 2;
    cf_const::RoadToRichesOpenTime = {Day(today.AddDays(3)), "3"};
    RoadToRichesMgr::I().Initialized();
    EXPECT_FALSE(RoadToRichesMgr::I().EndTime().has_value());
    EXPECT_EQ(DB::Other->RoadToRichesCount.Get(), 2);
}

TEST_F(RoadToRichesTest, TheClaimsOfACycleTakeTheFixedRowsFromTheSecondThenRandomOnes) {
    // The random list has a single row, so the draw is certain and can be compared.
    Rewards({{{{0, 10}}}, {{{0, 20}}}, {{{0, 30}}}}, {{{{10, 1}}}});
    struct Case {
        int count;
        IntGrid reward;
    };
    // In these cases every 3 steps move one row on: 3 steps give the second fixed row, 6 the
    // third, and 9 runs past the three fixed rows into the random ones. The first fixed row, with
    // 10, is not reached by any of them.
    const Case cases[] = {{3, {{0, 20}}}, {6, {{0, 30}}}, {9, {{10, 1}}}, {30, {{10, 1}}}};
    for (const Case& c : cases) {
        DB::Other->RoadToRichesCount = c.count;
        EXPECT_EQ(RoadToRichesMgr::I().GetReward(), c.reward) << c.count;
    }
}

// 3 steps ask for the second fixed row, but there is only one, and the random list is empty. The
// caller's action must still run exactly once, or whatever waits for the claim would hang.
TEST_F(RoadToRichesTest, AClaimWithNothingToDrawGoesOnWithoutADialog) {
    Rewards({{{{0, 10}}}}, {});
    DB::Other->RoadToRichesCount = 3;
    EXPECT_TRUE(RoadToRichesMgr::I().GetReward().empty());
    int calls = 0;
    RoadToRichesMgr::I().ClaimReward(Unowned([&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 0);
}

TEST_F(RoadToRichesTest, TheEntranceOfALockedRoadHidesAndCountsNothingDown) {
    cf_const::RoadToRichesOpenTime = {Day(DateTime::Today()), "3"};
    DB::User->Maxlv = 9;
    Node& node = GetEngine().Tree().Root().AddChild("Road");
    auto& time = node.AddChild("Time").AddComponent<Label>();
    auto& entrance = node.AddComponent<RoadToRichesEntrance>();
    entrance._ttTime = time;
    // The label has to be set before this call. The choice to show or hide is made here, which is
    // why the test calls Init again after raising the level.
    entrance.Init();
    Run(2.0);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_EQ(time.Text(), "");
    EXPECT_FALSE(entrance.Eject());

    // Unlocked, the same entrance shows the cycle's time left.
    DB::User->Maxlv = 10;
    entrance.Init();
    Run(1.0);
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_NE(time.Text(), "");
}

}  // namespace
}  // namespace zindora::test
