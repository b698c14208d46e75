/*
 * Checks two adjustments made to an ordinary level: a periodic one that changes time and models on
 * certain levels, and one that adds models for paying players. The fixture loads a small model
 * table and sets the constants both controls read. Each test fills an OrdinaryLevel, passes it to
 * a control that edits it in place and looks at the result.
 */
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/modules/user.h"
#include "game/play/level_data.h"
#include "game/play/random_level_control.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class DifficultyControlsTest : public DataTest {
protected:
    void SetUp() override {
        // Both tables must be written before DataCfg::Init reads them.
        WriteAsset("Json/cfgModel.json",
                   R"({"1": {"type": 1}, "2": {"type": 1}, "3": {"type": 1}, "4": {"type": 1},
                       "5": {"type": 1}, "6": {"type": 1}, "7": {"type": 1}, "8": {"type": 1}})");
        WriteAsset("Json/cfgSynthetic.json", R"({"1": {"type": 1, "table": [5, 6, 7, 8]}})");
        DataCfg::Init();
        cf_const::IsOpenPeriodicityControlDifficulty = true;
        // Last digits of the level number: 11, 19 and 29 are hit, 12 is not.
        cf_const::PeriodicityControlDifficultyLevelCondition = {1, 9};
        cf_const::PeriodicityControlDifficultyUseModels = 1;
        cf_const::PeriodicityControlDifficultyTimeChangeNumber = -50;
        cf_const::LvTimeMin = 60;
        cf_const::PayingUsersAfterLevelIncrease = 3;
        // The first number of a row is the spending threshold. The other two agree within each
        // row, which leaves one possible count: 7.5 spent lies between 5 and 50 and gives two.
        cf_const::PayingUsersIncreaseValue = {{0, 1, 1}, {5, 2, 2}, {50, 3, 3}};
        cf_const::BuyNoAdsAddModelsMinNum = 0;
        cf_const::BuyNoAdsAddModelsMaxNum = 0;
    }

    // RemainingModels is not touched, so a test that needs a reserve sets it after this call.
    static void Fill(OrdinaryLevel& level, int lv, std::vector<int> models, int time = 0) {
        level.Lv = lv;
        level.Models = std::move(models);
        level.Time = time;
    }
};

TEST_F(DifficultyControlsTest, ThePeriodicChangeActsOnItsDigitsButNeverOnTheFirstLevel) {
    struct Case {
        int lv;
        int time;
        int expectedTime;
    };
    // Level 19 goes from 90 to 40 and is lifted to the minimum of 60. Level 29 starts below the
    // minimum and ends above its own 40. Level 1 has a matching digit but keeps its 300.
    for (const Case& item :
         std::vector<Case>{{1, 300, 300}, {11, 300, 250}, {19, 90, 60}, {29, 40, 60}, {12, 300, 300}}) {
        OrdinaryLevel level;
        Fill(level, item.lv, {1}, item.time);
        PeriodicityDifficultyControl::ControlTime(level);
        EXPECT_EQ(level.Time, item.expectedTime) << "level " << item.lv;
    }
    cf_const::PeriodicityControlDifficultyModelChangeNumber = 2;
    OrdinaryLevel added;
    Fill(added, 11, {1, 5});
    PeriodicityDifficultyControl::ControlModelNumber(added);
    EXPECT_EQ(added.Models.size(), 4u);
    cf_const::PeriodicityControlDifficultyModelChangeNumber = -3;
    OrdinaryLevel cut;
    // Twelve entries with repeats. Taking three would leave nine, so the cut stops at ten; the
    // limit counts entries, not distinct models.
    Fill(cut, 11, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4});
    PeriodicityDifficultyControl::ControlModelNumber(cut);
    EXPECT_EQ(cut.Models.size(), 10u) << "never below ten kinds";
}

TEST_F(DifficultyControlsTest, APayingPlayerGetsKindsByWhatWasSpentSomeLevelsAfterTheFirstPurchase) {
    auto& user = *DB::User;
    user.IsPayingUsers = true;
    user.FirstConsumeLv = 20;
    user.TotalConsume = 7.5f;
    OrdinaryLevel early;
    Fill(early, 24, {1, 2});
    // A full reserve, so the unchanged list is due to the level and not to a lack of models.
    early.RemainingModels = {5, 6, 7};
    PayingUserDifficultyControl::ControlModelNumber(early);
    EXPECT_EQ(early.Models, (std::vector<int>{1, 2}));

    OrdinaryLevel later;
    Fill(later, 25, {1, 2});
    // One model fewer than the two to be added, which forces the repeat. Only the third entry is
    // pinned below, since the repeat may be either model of the level.
    later.RemainingModels = {5};
    PayingUserDifficultyControl::ControlModelNumber(later);
    // The row of threshold 5 adds two: the one kind of the reserve, then a repeat of the level's own.
    ASSERT_EQ(later.Models.size(), 4u);
    EXPECT_EQ(later.Models[2], 5);
    EXPECT_TRUE(later.RemainingModels.empty());

    user.IsPayingUsers = false;
    OrdinaryLevel unpaid;
    // Far past the first purchase, so it is the cleared flag that prevents the addition.
    Fill(unpaid, 40, {1, 2});
    PayingUserDifficultyControl::ControlModelNumber(unpaid);
    EXPECT_EQ(unpaid.Models.size(), 2u);
}

}  // namespace
}  // namespace zindora::test
