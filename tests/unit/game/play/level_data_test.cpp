/*
 * Checks how a level is put together from the design tables and the player's difficulty points.
 * The fixture writes small tables, loads them and builds levels through LevelMgr, while two tests
 * call the static steps for the proportion and the wave directly. The points pick a band, and the
 * band sets the share of kinds kept and the seconds given for each piece.
 */
#include "game/play/level_data.h"

#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/modules/user.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class LevelDataTest : public DataTest {
protected:
    void SetUp() override {
        WriteAsset("Json/cfgModel.json",
                   R"({"1": {"type": 1, "template": "apple"}, "2": {"type": 1, "template": "duck"},
                       "3": {"type": 1, "template": "car"}, "4": {"type": 1, "template": "bus"},
                       "9": {"type": 2, "template": "Special/hint"}})");
        // The bands meet without a gap: 0 to 49 points keep half of a normal level's kinds, 50 to
        // 100 keep them all at 12 s a piece.
        WriteAsset("Json/cfgLevelDifficulty.json",
                   R"([{"Id": 1, "PointsRange": [0, 49], "NormalTimeK": 10, "RapidlyTimeK": 5,
                        "FixedLevelModelTypeProportion": 0.5, "RandomLevelGroupId": 1},
                       {"Id": 2, "PointsRange": [50, 100], "NormalTimeK": 12, "RapidlyTimeK": 6,
                        "FixedLevelModelTypeProportion": 1, "RandomLevelGroupId": 2}])");
        // The three Time values take different paths: 0 stays 0, -1 has the time worked out from
        // the band, and 300 is used as written.
        WriteAsset("Json/cfgLevelFixed.json",
                   R"({"1": {"Models": [1, 2, 3], "Time": 0},
                       "2": {"Models": [1, 2, 3, 4], "SpecialModels": [9], "IsWaveDivision": true, "Time": -1},
                       "3": {"Models": [1, 2, 3, 4], "IsRapidlyLevel": true, "Time": 300}})");
        // The tables have to be written before this call, which loads them.
        DataCfg::Init();
        cf_const::WavePercentage = 0.5f;
        cf_const::DynamicDifficultyDefaultPoints = 50;
        cf_const::DynamicDifficultyMinPoints = 0;
        cf_const::DynamicDifficultyMaxPoints = 100;
    }

    static const LevelData& Build(int level) {
        // The index counts from zero, so level 2 is asked for as 1. The reference returned is to
        // what LevelMgr::Data holds now, so finish reading one level before building the next.
        LevelMgr::SetLevelData(LevelType::Ordinary, 0, level - 1);
        return *LevelMgr::Data;
    }
};

TEST_F(LevelDataTest, TheProportionCutsFromTheEndOrRepeatsFromTheStart) {
    struct Case {
        std::vector<int> models;
        float proportion;
        std::vector<int> expected;
    };
    // The new length is the old one times the proportion, rounded down: 3 * 1.5 = 4.5 gives 4
    // entries, the fourth starting over at 1, and 3 * 0.7 = 2.1 gives 2. An empty list stays empty
    // whatever the proportion.
    const std::vector<Case> cases{
        {{1, 2, 3}, 1.5f, {1, 2, 3, 1}}, {{1, 2, 3}, 0.7f, {1, 2}},       {{1, 2, 3}, 1.0f, {1, 2, 3}},
        {{1, 2, 3}, 0.0f, {}},           {{1, 2}, 2.6f, {1, 2, 1, 2, 1}}, {{}, 2.0f, {}},
    };
    for (const Case& item : cases) {
        std::vector<int> models = item.models;
        LevelData::RemoveModelsByProportion(models, item.proportion);
        EXPECT_EQ(models, item.expected) << "proportion " << item.proportion;
    }
}

TEST_F(LevelDataTest, TheFirstWaveTakesItsShareOnlyWhenBothWavesHoldKinds) {
    struct Case {
        int kinds;
        bool isHas;
        std::vector<int> expected;
    };
    // With WavePercentage at 0.5, nine kinds give 4.5, cut to 4. One kind gives 0.5, cut to 0, and
    // a first wave without kinds is not recorded at all.
    for (const Case& item :
         std::vector<Case>{{9, true, {4}}, {2, true, {1}}, {1, true, {}}, {9, false, {}}}) {
        OrdinaryLevel level;
        level.Models.assign(static_cast<std::size_t>(item.kinds), 1);
        WaveControl::WaveDivision(level, item.isHas);
        EXPECT_EQ(level.Wave, item.expected) << item.kinds << " kinds";
    }
}

TEST_F(LevelDataTest, AHandMadeLevelTakesItsTimeItsKindsAndItsWaveFromTheBand) {
    // 60 points fall in the upper band, whose proportion of 1 leaves the listed kinds as they are.
    DB::User->DynamicDifficultyPoints = 60;
    const LevelData& first = Build(1);
    EXPECT_EQ(first.Models, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first.Time, 0);
    EXPECT_TRUE(first.Wave.empty());
    EXPECT_EQ(DB::User->Curlv, 0);

    // 4 kinds and the special one after the proportion: 5 entries, 15 pieces at 12 s each.
    const LevelData& second = Build(2);
    EXPECT_EQ(second.Models, (std::vector<int>{1, 2, 3, 4, 9}));
    EXPECT_EQ(second.Time, 180);
    EXPECT_EQ(second.Wave, (std::vector<int>{2}));
    ASSERT_EQ(second.ModelConfigs.size(), 5U);
    EXPECT_EQ(second.ModelConfigs[4].type, 2);

    // A lower band halves a normal level's kinds, but never a rapid one's.
    DB::User->DynamicDifficultyPoints = 10;
    // Four kinds times 0.5 keep the first two. The special piece is added after the cut, so it
    // survives.
    EXPECT_EQ(Build(2).Models, (std::vector<int>{1, 2, 9}));
    const LevelData& rapid = Build(3);
    EXPECT_EQ(rapid.Models.size(), 4U);
    EXPECT_EQ(rapid.Time, 300);
    EXPECT_EQ(rapid.OrdLevelType, OrdinaryLevelType::Rapidly);
}

TEST_F(LevelDataTest, AFreshPlayerStartsAtTheDefaultPoints) {
    // -1 stands for points not yet set; building a level replaces it with the default.
    ASSERT_EQ(DB::User->DynamicDifficultyPoints, -1);
    (void)Build(1);
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, 50);
}

}  // namespace
}  // namespace zindora::test
