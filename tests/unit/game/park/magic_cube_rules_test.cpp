#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/park/magic_cube/cube_block.h"
#include "game/park/magic_cube/cube_level.h"
#include "game/park/magic_cube/cube_tray.h"

namespace zindora::magic_cube {
namespace {

class CubeRules : public testing::Test {
protected:
    Random random{11};
};

TEST_F(CubeRules, LevelsComeInWholeTriplesWithSixSecondsACube) {
    std::map<std::pair<int, int>, std::set<int>> depths;
    for (int i = 0; i < 2000; ++i) {
        const CfgData cfg = CfgData::Create(620.0f, 700.0f);
        const Cell r = cfg.range;
        ASSERT_GE(std::min(r.x, r.y), 3);
        ASSERT_LE(std::max(r.x, r.y), 5);
        ASSERT_EQ(cfg.allModeCount, r.x * r.y * r.z);
        ASSERT_EQ(cfg.allModeCount % 3, 0);
        ASSERT_EQ(cfg.time, cfg.allModeCount * 6);
        // The cell is capped at 110 units and otherwise fills the narrower of the area's sides.
        const float cell = std::min({110.0f, std::floor(620.0f / static_cast<float>(r.x)),
                                     std::floor(700.0f / static_cast<float>(std::max(r.y, r.z)))});
        ASSERT_FLOAT_EQ(cfg.size, cell / 100.0f);
        ASSERT_FLOAT_EQ(cfg.CubePoint({0, 0, 0}).x, -cfg.CubePoint(r - 1).x);
        depths[{r.x, r.y}].insert(r.z);
    }
    EXPECT_EQ(depths[std::pair(3, 4)], (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(depths[std::pair(4, 4)], (std::set<int>{3, 6, 9}));
    EXPECT_EQ(depths[std::pair(5, 5)], (std::set<int>{3, 6, 9}));
}

TEST_F(CubeRules, PicturesComeThreeOfEachAndRepeatOnlyPastTheNinetyOne) {
    for (const int triples : {9, 75, 91, 100}) {
        const std::vector<int> ids = CubeBlock::DealIds(triples);
        ASSERT_EQ(std::ssize(ids), triples * 3);
        std::map<int, int> counts;
        for (const int id : ids) ++counts[id];
        for (const auto& [id, count] : counts) {
            EXPECT_TRUE(id >= 2 && id <= 92) << id;
            EXPECT_EQ(count % 3, 0) << id;
        }
        EXPECT_EQ(std::ssize(counts), std::min(triples, 91)) << triples;
    }
}

/// A 3 x 3 x 3 block whose cubes bear the pictures given, in the order the cubes are made.
CubeBlock Block(Cell range, const std::vector<int>& ids) {
    CubeBlock block;
    block.Build(range);
    block.SetIds(ids);
    return block;
}

TEST_F(CubeRules, OnlyTheSurfaceAndCubesBesideAnEmptyCellAreWithinReach) {
    CubeBlock block = Block({3, 3, 3}, std::vector<int>(27, 5));
    const int middle = block.CubeAt({1, 1, 1});
    const auto reachable = [&](std::vector<int> tray = {}) { return block.Available(tray).at(0).second; };
    EXPECT_EQ(std::ranges::count(reachable(), middle), 0);
    EXPECT_EQ(std::ssize(reachable()), 26);
    const int face = block.CubeAt({1, 1, 0});
    block.SetEmpty(face, true);
    EXPECT_EQ(std::ranges::count(reachable(), middle), 1);
    // The tray's cubes count too, after the block's.
    EXPECT_EQ(reachable({face}).back(), face);
}

TEST_F(CubeRules, AnEndedGameIsNeverCheckedAgain) {
    CubeBlock block = Block({3, 3, 3}, CubeBlock::DealIds(9));
    for (const GameStatus ended : {GameStatus::Victory, GameStatus::Failure}) {
        const CubeBlock::Check check = block.Judge(ended, {});
        EXPECT_FALSE(check.status.has_value()) << static_cast<int>(ended);
        EXPECT_TRUE(check.shuffles.empty());
    }
    EXPECT_EQ(block.Judge(GameStatus::Waiting, {}).status, GameStatus::Playing);
}

TEST_F(CubeRules, ABlockWithNoTripleWithinReachShufflesUntilItHasOne) {
    // Thirteen pictures twice each on the surface, and the third cube of picture 0 hidden in the
    // middle: nothing can be made until a shuffle brings the middle cube out.
    std::vector<int> ids;
    for (int i = 0; i < 13; ++i) ids.insert(ids.end(), {i, i});
    CubeBlock block;
    block.Build({3, 3, 3});
    ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(block.CubeAt({1, 1, 1})), 0);
    block.SetIds(ids);
    ASSERT_FALSE(block.FindMove({}).has_value());
    const CubeBlock::Check check = block.Judge(GameStatus::Playing, {});
    EXPECT_FALSE(check.shuffles.empty());
    EXPECT_EQ(check.status, GameStatus::Playing);
    ASSERT_EQ(check.hint.size(), 3u);
    for (const int cube : check.hint) EXPECT_EQ(block.At(cube).id, 0);
    EXPECT_NE(block.At(block.CubeAt({1, 1, 1})).id, 0);
}

TEST_F(CubeRules, GatheringSlidesCubesOverTheEmptyCellsTowardTheMiddle) {
    struct Case {
        int side;
        int from;
        int to;
    };
    // Along an even side the lower half gathers onto n / 2 and the upper onto n / 2 + 1.
    for (const auto& [side, from, to] :
         std::vector<Case>{{4, 0, 2}, {4, 1, 2}, {5, 0, 2}, {5, 4, 2}, {3, 0, 1}}) {
        CubeBlock block = Block({side, 1, 1}, std::vector<int>(static_cast<size_t>(side), 1));
        for (int x = 0; x < side; ++x) {
            if (x != from) block.SetEmpty(block.CubeAt({x, 0, 0}), true);
        }
        const int cube = block.CubeAt({from, 0, 0});
        const auto swaps = block.GatherPass(0);
        EXPECT_EQ(swaps.size(), 1u) << side << " " << from;
        EXPECT_EQ(block.At(cube).cell, Cell(to, 0, 0)) << side << " " << from;
    }
    // The top cell of a side of four never moves along it.
    CubeBlock block = Block({4, 1, 1}, std::vector<int>(4, 1));
    for (int x = 0; x < 3; ++x) block.SetEmpty(block.CubeAt({x, 0, 0}), true);
    EXPECT_TRUE(block.GatherPass(0).empty());
}

TEST_F(CubeRules, AGatheringPassMovesOneCubeARow) {
    // Two cubes on one row of x (u = y) at different z: only the first found moves in this pass.
    CubeBlock block = Block({5, 1, 2}, std::vector<int>(10, 1));
    for (int z = 0; z < 2; ++z) {
        for (int x = 1; x < 5; ++x) block.SetEmpty(block.CubeAt({x, 0, z}), true);
    }
    EXPECT_EQ(block.GatherPass(0).size(), 1u);
    EXPECT_EQ(block.GatherPass(0).size(), 1u);
    EXPECT_TRUE(block.GatherPass(0).empty());
}

TEST_F(CubeRules, TheTrayPlacesByPictureFusesThreeAndFillsUp) {
    CubeTray tray(7);
    // Picture 1, 2, then 1 again: it goes right after the first 1 and pushes the 2 one slot right.
    tray.Collect(0, 1);
    tray.Collect(1, 2);
    const CubeTray::Collected third = tray.Collect(2, 1);
    EXPECT_EQ(third.slot, 1);
    ASSERT_EQ(third.shifts.size(), 1u);
    EXPECT_EQ(third.shifts[0].cube, 1);
    EXPECT_EQ(third.shifts[0].to, 2);
    const CubeTray::Collected fused = tray.Collect(3, 1);
    ASSERT_EQ(fused.fusions.size(), 1u);
    EXPECT_EQ(fused.fusions[0].first, 0);
    EXPECT_EQ(fused.fusions[0].cubes, (std::array<int, 3>{0, 2, 3}));
    // The 2 left behind closes up to the first slot.
    ASSERT_EQ(fused.closes.size(), 1u);
    EXPECT_EQ(fused.closes[0].to, 0);
    EXPECT_EQ(tray.Cubes(), std::vector<int>{1});
    EXPECT_FALSE(fused.full);
}

TEST_F(CubeRules, TheLastSlotLosesUnlessItCompletesATriple) {
    const auto nearlyFull = [] {
        CubeTray tray(7);
        tray.Collect(0, 1);
        tray.Collect(1, 1);
        for (int i = 2; i < 6; ++i) tray.Collect(i, 10 + i);
        return tray;
    };
    CubeTray losing = nearlyFull();
    EXPECT_TRUE(losing.Collect(6, 99).full);
    EXPECT_TRUE(losing.Collect(7, 1).refused);
    CubeTray saved = nearlyFull();
    const CubeTray::Collected last = saved.Collect(6, 1);
    EXPECT_EQ(last.fusions.size(), 1u);
    EXPECT_FALSE(last.full);
    EXPECT_EQ(saved.Cubes().size(), 4u);
}

}  // namespace
}  // namespace zindora::magic_cube
