/*
 * Checks the rules that settle what follows a level: booster gear, flying stars, revive price,
 * bonus coins and the level and star chests. Fixtures put design constants or rows in place, tests
 * set the player's DB tables, and the rule's result is read back along with what it stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "game/home/level_chest_control.h"
#include "game/home/model_chest_control.h"
#include "game/play/booster_mgr.h"
#include "game/play/failure_control.h"
#include "game/play/victory_control.h"
#include "game/play/victory_reward_dialog.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class ResultRulesTest : public DataTest {
protected:
    void SetUp() override {
        cf_const::boosterUnlockLv = 3;
        // Text that does not parse as gear pairs makes the booster fall back to values of its own,
        // here 2, 4 and 8.
        cf_const::boosterGear = "broken";
        DB::User->Curlv = 5;
    }
};

TEST_F(ResultRulesTest, TheGearClimbsWithFirstClearsAndDropsOnARestart) {
    BoosterMgr& booster = BoosterMgr::I();
    DB::Booster->CurGear = 0;
    // Four steps of one from gear 0 give gears 1, 2, 3 and 3 again, as the top gear holds.
    const std::vector<int> triples = {2, 4, 8, 8};
    for (int wand : triples) {
        booster.SetGear(1, false);
        EXPECT_EQ(booster.GetValue(), wand);
    }
    EXPECT_EQ(DB::Booster->CurGear.Get(), 3);
    booster.SetGear(0, true);
    EXPECT_EQ(booster.GetValue(), 0);
    // A direct gear outside the table changes nothing.
    booster.SetGear(3, true);
    EXPECT_EQ(DB::Booster->CurGear.Get(), 0);
}

TEST_F(ResultRulesTest, TheGearStaysPutBelowItsLevelAndReadsTheDesignText) {
    cf_const::boosterGear = "1,1|2,3";
    DB::User->Curlv = 0;
    BoosterMgr::I().SetGear(1, false);
    EXPECT_EQ(DB::Booster->CurGear.Get(), 0);
    // A Curlv of 2 already passes an unlock level of 3, so comparing the two numbers directly
    // would fail here. Two steps then reach the pair 2,3 and its value 3.
    DB::User->Curlv = 2;
    BoosterMgr::I().SetGear(1, false);
    BoosterMgr::I().SetGear(1, false);
    EXPECT_EQ(BoosterMgr::I().GetValue(), 3);
    int cur = 0;
    int max = 0;
    BoosterMgr::I().GetProgress(cur, max);
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(max, 2);
}

TEST(VictoryStars, TheStarDoubleFliesOneStarForEveryTwentyUpToFifty) {
    struct Case {
        int extra;
        int count;
        int each;
    };
    // The count is extra / 20 held between 1 and 50, and each star carries extra / count, rounded
    // down: 74 gives 3 stars of 24 and drops 2, while 2000 is held at 50 stars of 40.
    for (const Case& c :
         {Case{74, 3, 24}, Case{5, 1, 5}, Case{2000, 50, 40}, Case{0, 1, 0}, Case{39, 1, 39}}) {
        int count = 0;
        int each = 0;
        VictoryControl::SplitStars(c.extra, count, each);
        EXPECT_EQ(count, c.count) << c.extra;
        EXPECT_EQ(each, c.each) << c.extra;
    }
}

TEST_F(ResultRulesTest, CoinRevivesClimbWithinTheAttempt) {
    cf_const::reviveNeedGold = {100, 250};
    // Past the end of the price list the last price holds, so 2 and 7 cost the same as 1; an empty
    // list costs 0.
    for (int bought : {0, 1, 2, 7}) {
        DB::User->UseGoldReviveNumberTimes = bought;
        EXPECT_EQ(FailureControl::RevivePrice(), bought == 0 ? 100 : 250);
    }
    cf_const::reviveNeedGold = {};
    EXPECT_EQ(FailureControl::RevivePrice(), 0);
}

TEST_F(ResultRulesTest, TheBonusCoinsStayWithinTheirRange) {
    cf_const::VictoryRewardRewardGold = {10, 20};
    for (int i = 0; i < 50; ++i) {
        const int coins = VictoryRewardDialog::DrawCoins();
        EXPECT_GE(coins, 10);
        EXPECT_LE(coins, 20);
    }
    // Without a configured range the draw falls back to 2 to 5, both ends included.
    cf_const::VictoryRewardRewardGold = {};
    for (int i = 0; i < 20; ++i) {
        const int coins = VictoryRewardDialog::DrawCoins();
        EXPECT_GE(coins, 2);
        EXPECT_LE(coins, 5);
    }
}

class ChestTest : public DataTest {
protected:
    void SetUp() override {
        WriteAsset("Json/cfgLevelChest.json",
                   R"([{"id": 0, "lvId": 10, "rewards": "3|5,10|1"}, {"id": 1, "lvId": 5, "rewards": "0|60"},
                       {"id": 2, "lvId": 15, "rewards": "0|80"}, {"id": 3, "lvId": 25, "rewards": "0|90"},
                       {"id": 4, "lvId": 40, "rewards": "0|100"}])");
        WriteAsset("Json/cfgModelChest.json", R"([{"id": 1, "completedNum": 20, "rewards": "0|50"}])");
        DataCfg::Init();
    }

    static home::LevelChestControl::ChestData Compute() {
        // The picker returns its lower bound in place of a random draw, so a reward range of 3|5
        // comes out as 0|30 each time.
        return home::LevelChestControl::Compute([](int a, int) { return a; });
    }
};

TEST_F(ChestTest, TheLevelChestSpansItsRowsAndThenRepeats) {
    struct Case {
        int idLv;
        int maxlv;
        int nMax;
        int nCur;
        const char* rewards;
    };
    // A row's lvId is the level where its chest ends, so row 2 spans 15 - 5 = 10 and level 7 is 2
    // into it. Past the last row, row 0 repeats with its lvId as the length: chest 5 starts at 40,
    // chest 6 at 50.
    for (const Case& c :
         {Case{1, 0, 5, 0, "0|60"}, Case{2, 7, 10, 2, "0|80"}, Case{5, 47, 10, 7, "0|30,10|1"},
          Case{5, 50, 10, 10, "0|30,10|1"}, Case{6, 50, 10, 0, "0|30,10|1"}}) {
        DB::Chest->IdLv = c.idLv;
        DB::User->Maxlv = c.maxlv;
        const auto data = Compute();
        EXPECT_EQ(data.nMax, c.nMax) << c.idLv << " at " << c.maxlv;
        EXPECT_EQ(data.nCur, c.nCur) << c.idLv << " at " << c.maxlv;
        EXPECT_EQ(data.sRewards, c.rewards) << c.idLv << " at " << c.maxlv;
    }
}

TEST_F(ChestTest, AChestAheadOfThePlayerStepsBack) {
    DB::Chest->IdLv = 4;
    DB::User->Maxlv = 12;
    const auto data = Compute();
    // Chest 4 would start at 25, beyond level 12, so the stored id moves back to chest 2, which
    // runs from 5 to 15.
    EXPECT_EQ(DB::Chest->IdLv.Get(), 2);
    EXPECT_EQ(data.nCur, 7);
    EXPECT_EQ(data.nMax, 10);
}

TEST_F(ChestTest, TheStarChestCarriesItsSurplusAndForgetsARowThatIsGone) {
    auto& chest = *DB::Chest;
    chest.Id = 1;
    chest.Num = 27;
    chest.IsReceived = true;
    ASSERT_TRUE(home::ModelChestControl::RefreshData());
    // A received chest takes its price of 20 from the 27 stars and keeps 7 for the next one.
    EXPECT_EQ(chest.Num.Get(), 7);
    EXPECT_FALSE(chest.IsReceived.Get());
    EXPECT_FALSE(chest.IsCompleted.Get());

    chest.Id = 99;
    chest.Num = 15;
    ASSERT_TRUE(home::ModelChestControl::RefreshData());
    // An id without a row restarts at the first row, and the 15 stars saved for it are dropped.
    EXPECT_EQ(chest.Num.Get(), 0);
    EXPECT_EQ(chest.Id.Get(), 1);

    chest.Num = 20;
    ASSERT_TRUE(home::ModelChestControl::RefreshData());
    EXPECT_TRUE(chest.IsCompleted.Get());
}

}  // namespace
}  // namespace zindora::test
