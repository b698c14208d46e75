/*
 * Follows the points that steer dynamic difficulty through wins and losses. Fail only records a
 * penalty for its level. Victory then moves the points, either up by the time left on a first
 * attempt or down by the recorded penalty, and keeps the band number in step. The fixture sets
 * three bands and the thresholds, and starts the player at 45, inside the band from 40 to 60.
 */
#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/modules/user.h"
#include "game/play/level_difficulty.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class DynamicDifficultyTest : public DataTest {
protected:
    void SetUp() override {
        WriteAsset("Json/cfgLevelDifficulty.json",
                   R"([{"Id": 1, "PointsRange": [0, 39]}, {"Id": 2, "PointsRange": [40, 60]},
                       {"Id": 3, "PointsRange": [61, 100]}])");
        DataCfg::Init();
        cf_const::OpenDynamicDifficultyLevel = 3;
        cf_const::DynamicDifficultyDefaultPoints = 50;
        cf_const::DynamicDifficultyMinPoints = 0;
        cf_const::DynamicDifficultyMaxPoints = 100;
        cf_const::DynamicDifficultyDownshiftNeedLevelNumber = 5;
        cf_const::DynamicDifficultyDownshiftThreshold = 0.6f;
        // Listed from high to low, and the first row the share reaches applies: 38 % left misses
        // 0.5, reaches 0.3 and gains 2.
        cf_const::DynamicDifficultyIncreasedPointsByVictoryRemainingTimeThreshold = {
            {0.5f, 3}, {0.3f, 2}, {0, 1}};
        // These run from low to high, and the first row that covers the share applies. The bound
        // is inclusive, so exactly 20 % left still falls under 0.2.
        cf_const::DynamicDifficultyReducedPointsByTimeoutFailResidualModelThreshold = {
            {0.2f, 2}, {0.5f, 4}, {1, 6}};
        cf_const::DynamicDifficultyReducedPointsByFullFailResidualModelThreshold = {
            {0.2f, 1}, {0.5f, 3}, {1, 5}};
        DB::User->DynamicDifficultyPoints = 45;
    }
    using Control = DynamicDifficultyControl;
};

// Only 2.5 tells this rounding from rounding halves up, which would give 3. A total of zero yields
// 0 without dividing, and shares above the whole stop at 100.
TEST_F(DynamicDifficultyTest, SharesRoundHalvesToEven) {
    EXPECT_EQ(Control::Share(3, 8), 38);   // 37.5
    EXPECT_EQ(Control::Share(5, 200), 2);  // 2.5
    EXPECT_EQ(Control::Share(7, 200), 4);  // 3.5
    EXPECT_EQ(Control::Share(3, 0), 0);
    EXPECT_EQ(Control::Share(9, 4), 100);
}

TEST_F(DynamicDifficultyTest, AFirstAttemptWinGainsByTheTimeLeftAndKeepsTheBandInStep) {
    Control::Victory(5, true, 3, 8);  // 38 % left: the 0.3 row
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 47);
    EXPECT_EQ(DB::User->DynamicDifficultyPointsChangeValue.GetOr(5, 0), 2);
    EXPECT_EQ(DB::User->DynamicDifficultyLevel, 2);
    DB::User->DynamicDifficultyPoints = 99;
    // A full share of time gains 3, but 99 + 3 is held at the maximum of 100. That lies in the
    // third band, so the level moves along.
    Control::Victory(6, true, 8, 8);
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 100);
    EXPECT_EQ(DB::User->DynamicDifficultyLevel, 3);
    Control::Victory(2, true, 8, 8);  // below the opening level
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 100);
}

// The points stay at 45 through all three losses. The win on the later attempt takes off the
// recorded 5, and 40 is still inside the band, so no check for leaving it is needed.
TEST_F(DynamicDifficultyTest, LossesKeepTheHarshestPenaltyAndALaterWinSpendsIt) {
    Control::Fail(7, false, 2, 10);  // 20 % left on a full tray: -1
    Control::Fail(7, false, 6, 10);  // 60 %: -5
    Control::Fail(7, true, 1, 10);   // 10 % on time: -2, milder
    EXPECT_EQ(DB::User->DynamicDifficultyPointsChangeValue.GetOr(7, 0), -5);
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 45);
    Control::Victory(7, false, 5, 10);
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 40);
    Control::Victory(8, false, 5, 10);  // never lost: nothing
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 40);
}

TEST_F(DynamicDifficultyTest, APenaltyThatLeavesTheBandNeedsEnoughPenalisedLevels) {
    // 45 - 10 leaves the band [40, 60]; with two of five levels penalised the player stays at 40,
    // with three of five the player drops.
    auto& changes = DB::User->DynamicDifficultyPointsChangeValue;
    for (const auto& [twoOrThree, expected] : std::vector<std::pair<int, int>>{{2, 40}, {3, 35}}) {
        DB::User->DynamicDifficultyPoints = 45;
        // Wipes what the previous round left in the five levels. Level 20 then gets the penalty of
        // 10 and counts as penalised itself, so the loop below adds one level fewer than the
        // number tested.
        for (int lv = 16; lv <= 20; ++lv) changes.Set(lv, 1);
        changes.Set(20, -10);
        for (int k = 1; k < twoOrThree; ++k) changes.Set(20 - k, -1);
        // Two of five is 0.4, under the threshold of 0.6, so the points stop at the band's lower
        // edge. Three of five meets it and the full penalty applies, 45 - 10 = 35.
        Control::Victory(20, false, 0, 10);
        EXPECT_EQ(DB::User->DynamicDifficultyPoints, expected) << twoOrThree << " penalised";
    }
}

// The highest band ends at 100, so 500 matches none and the result carries Id 0, which no row of
// the table has, with usable values in its other fields.
TEST_F(DynamicDifficultyTest, PointsOutsideEveryBandFallBack) {
    const cfgLevelDifficulty band = Control::GetConfigByPoints(500);
    EXPECT_EQ(band.Id, 0);
    EXPECT_FLOAT_EQ(band.NormalTimeK, 10.0f);
    EXPECT_EQ(band.RandomLevelGroupId, 1);
}

}  // namespace
}  // namespace zindora::test
