/*
 * Checks how the running count of special block rewards picks a design row: up to FixedRewardStage
 * the row with that id, and after it a draw among the remaining rows. The fixture loads five rows
 * and fixes the first three.
 */
#include "game/play/special_block_reward.h"

#include <set>

#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class SpecialBlockRewardTest : public DataTest {
protected:
    void SetUp() override {
        WriteAsset(
            "Json/cfgSpecialBlockReward.json",
            R"([{"Id": 1, "Rewards": "10|1"}, {"Id": 2, "Rewards": "11|1"}, {"Id": 3, "Rewards": "13|2"},
                       {"Id": 4, "Rewards": "0|20"}, {"Id": 5, "Rewards": "15|1"}])");
        DataCfg::Init();
        cfgSpecialBlockReward_const::FixedRewardStage = 3;
        // The manager is a shared instance, so it is set up again once this test's rows and stage
        // are in place.
        SpecialBlockRewardManager::I().InitData();
    }
    void TearDown() override { DataCfg::Clear(); }
};

TEST_F(SpecialBlockRewardTest, TheFirstRewardsFollowTheFixedRowsAndLaterOnesAreDrawnFromTheRest) {
    const SpecialBlockRewardManager& manager = SpecialBlockRewardManager::I();
    for (int count = 1; count <= 3; ++count) {
        const cfgSpecialBlockReward* row = manager.RewardRow(count);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Id, count);
    }
    std::set<int> drawn;
    // With 36 draws between two rows, missing one of them by chance is practically impossible.
    for (int count = 4; count < 40; ++count) drawn.insert(manager.RewardRow(count)->Id);
    EXPECT_EQ(drawn, (std::set<int>{4, 5}));
    EXPECT_EQ(manager.RewardRow(0), nullptr);
}

}  // namespace
}  // namespace zindora::test
