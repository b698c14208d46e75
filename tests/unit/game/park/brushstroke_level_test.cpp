/*
 * Checks how LevelData builds a level of six layers and steps through them. A small configuration
 * and a Recorder stand in for the shipped data and the screen: CreateLevel asks the recorder for
 * shapes, fills them with picture ids and shows the first layer, and NextLayer shows the others.
 * The last test checks the game's scene template against the built-in assets.
 */
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "game/park/brushstroke/level_data.h"

namespace zindora::test {
namespace {

using park::brushstroke::Configuration;
using park::brushstroke::LevelData;
using park::brushstroke::ShapeData;

/// Eight rows, the targets 10, 20, ... and each row's fillers the target plus 1 to 3; every path
/// length has shapes 1 to 4, and every shape a 3 by 3 grid whose first `count` cells, up to all
/// nine, lie on the path.
Configuration EightRows() {
    Configuration cfg;
    cfg.TotalTimeFactor = 5;
    cfg.DeductTime = 3;
    for (int row = 1; row <= 8; ++row)
        cfg.TargetId.push_back({row * 10, row * 10 + 1, row * 10 + 2, row * 10 + 3});
    // The bound is exclusive, so 5 allows the shape numbers 1 to 4.
    for (int count = 6; count <= 24; ++count) cfg.ShapeCount[std::to_string(count)] = 5;
    return cfg;
}

struct Recorder {
    std::vector<std::pair<int, int>> loaded;
    int shown = 0;

    // Both callbacks keep a pointer to this recorder, so it must neither move nor be destroyed
    // while the level may still call them. They have to be attached before CreateLevel, which
    // already uses both.
    void Attach(LevelData& level) {
        level.loadShape = [this](int count, int number) {
            loaded.emplace_back(count, number);
            ShapeData shape;
            shape.Row = 3;
            shape.Col = 3;
            for (int cell = 0; cell < 9; ++cell) shape.Data.push_back(cell < count ? 1 : 0);
            return shape;
        };
        level.showLayer = [this](const ShapeData&) { ++shown; };
    }
};

TEST(BrushstrokeLevelTest, SixLayersGrowFromSixToAtMostTwentyFourWithRowsOfTheirOwn) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        LevelData level;
        Recorder recorder;
        recorder.Attach(level);
        level.CreateLevel(EightRows());

        ASSERT_EQ(level.TargetDatas().size(), 6u);
        EXPECT_EQ(level.CurLayerIndex(), 0);
        EXPECT_EQ(recorder.shown, 1) << "the first layer is handed on at once";
        std::set<int> targets;
        // Starting from the smallest length puts the first layer under the same growth rule as the
        // rest. Each layer adds 0 to 3 cells, so six layers reach at most 6 + 6 * 3 = 24.
        int previous = LevelData::kFirstCount;
        int cells = 0;
        for (size_t layer = 0; layer < 6; ++layer) {
            const auto& target = level.TargetDatas()[layer];
            EXPECT_EQ(target.Index, static_cast<int>(layer));
            EXPECT_GE(target.Count - previous, 0);
            EXPECT_LE(target.Count - previous, 3);
            previous = target.Count;
            cells += target.Count;
            targets.insert(target.ModelId);
            // Shape numbers stay below the configured bound.
            EXPECT_EQ(recorder.loaded[layer].first, target.Count);
            EXPECT_GE(recorder.loaded[layer].second, 1);
            EXPECT_LE(recorder.loaded[layer].second, 4);
            // The path shows the target, every other cell a filler of the same row.
            const ShapeData& shape = level.Shapes()[layer];
            // With the target 20, path cells must hold 20 and the others 21 to 23; a leftover 0 or
            // 1 from the raw shape would fail either check.
            for (int cell = 0; cell < 9; ++cell) {
                const int picture = shape.Data[static_cast<size_t>(cell)];
                if (cell < target.Count) {
                    EXPECT_EQ(picture, target.ModelId);
                } else {
                    EXPECT_GT(picture, target.ModelId);
                    EXPECT_LE(picture, target.ModelId + 3);
                }
            }
        }
        EXPECT_EQ(targets.size(), 6u) << "each layer has a row of its own";
        EXPECT_GE(level.TargetDatas()[0].Count, 6);
        EXPECT_LE(level.TargetDatas()[0].Count, 9);
        // The time is the sum of all path lengths times the factor: six layers of 6 cells give 36
        // * 5 = 180.
        EXPECT_EQ(level.TotalTime(5), cells * 5);

        // Five calls move on to layers two to six and return false; the sixth call finds none left
        // and returns true without showing anything, so the count stays at 1 + 5.
        for (int next = 1; next < 6; ++next) EXPECT_FALSE(level.NextLayer());
        EXPECT_TRUE(level.NextLayer()) << "no layer is left after the sixth";
        EXPECT_EQ(recorder.shown, 6);
    }
}

TEST(BrushstrokeLevelTest, ABoundOfOnePicksTheFirstShapeAndATwoIdRowFillsWithOnePicture) {
    Configuration cfg;
    cfg.TargetId = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
    // An exclusive bound of 1 leaves no number from 1 upward, and the level must still ask for
    // shape 1.
    for (int count = 6; count <= 24; ++count) cfg.ShapeCount[std::to_string(count)] = 1;
    Random random(7);
    LevelData level;
    Recorder recorder;
    recorder.Attach(level);
    level.CreateLevel(cfg);
    for (size_t layer = 0; layer < 6; ++layer) {
        EXPECT_EQ(recorder.loaded[layer].second, 1);
        const int target = level.TargetDatas()[layer].ModelId;
        const std::set<int> pictures(level.Shapes()[layer].Data.begin(), level.Shapes()[layer].Data.end());
        std::set<int> expected{target};
        // A path of 9 or more covers the whole 3 by 3 grid, so no filler appears; a shorter one
        // leaves cells that can only take the row's second id.
        if (level.TargetDatas()[layer].Count < 9) expected.insert(target + 1);
        EXPECT_EQ(pictures, expected);
    }
}

TEST(BrushstrokeLevelTest, TheSceneAndItsCellBuild) {
    // There is no expectation here, so a failure has to come out of Check itself.
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    world.Templates().Check("_SceneTemplates/GameBrushstrokeEliminateScene");
}

}  // namespace
}  // namespace zindora::test
