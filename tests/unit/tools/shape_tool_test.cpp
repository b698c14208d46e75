/*
 * Runs the shape tool from seed to result: a random stream feeds the tool, CreateShape lays out
 * the grid, CreateLinkPath draws one path over it, and the outcome is read back as JSON, as path
 * text or as a written file. The helpers turn cell numbers into coordinates and path text into
 * numbers, so that the path can be checked against the grid. The last test needs no tool and
 * follows the counting of shape files into a configuration document.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "shapes/shape_catalogue.h"
#include "shapes/shape_gizmos_control.h"
#include "unit/scratch_folder.h"

namespace zindora::test {
namespace {

using shapes::ShapeGizmosControl;

// Cells are numbered from 1 in reading order; a step goes to a side neighbour.
bool Neighbours(int one, int other, int across) {
    // Comparing numbers alone would mislead at the end of a row: with 7 across, cell 7 is (6, 0)
    // and cell 8 is (0, 1), a distance of 7, while cells 1 and 8 are one step apart.
    const int x1 = (one - 1) % across;
    const int y1 = (one - 1) / across;
    const int x2 = (other - 1) % across;
    const int y2 = (other - 1) / across;
    return std::abs(x1 - x2) + std::abs(y1 - y2) == 1;
}

std::vector<int> PathCells(const std::string& text) {
    std::vector<int> cells;
    std::string rest = text;
    // Takes one number off the front each round: "3>>4>>11" gives 3 and 4 here and leaves "11",
    // which has no separator after it, for the push after the loop. Empty text makes std::stoi
    // throw, which fails the test.
    for (size_t at = 0; (at = rest.find(">>")) != std::string::npos;) {
        cells.push_back(std::stoi(rest.substr(0, at)));
        rest.erase(0, at + 2);
    }
    cells.push_back(std::stoi(rest));
    return cells;
}

TEST(ShapeToolTest, TheDefaultGridGetsOnePathOfTwentySideSteps) {
    RandomStream random(7);
    ShapeGizmosControl tool("Shape20_1", random);
    tool.CreateShape({700.0f, 800.0f});
    ASSERT_TRUE(tool.CreateLinkPath());

    const nlohmann::json file = nlohmann::json::parse(tool.JsonText());
    EXPECT_EQ(file["Row"], 7);
    EXPECT_EQ(file["Col"], 8);
    ASSERT_EQ(file["Data"].size(), 56u);
    EXPECT_EQ(std::count(file["Data"].begin(), file["Data"].end(), 1), 20);
    EXPECT_EQ(std::count(file["Data"].begin(), file["Data"].end(), 0), 36);

    const std::vector<int> path = PathCells(tool.PathText());
    ASSERT_EQ(path.size(), 20u);
    // Starting at the second cell still catches a path that returns to its first, since that
    // number would be counted twice at its later position.
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(Neighbours(path[i - 1], path[i], 7)) << tool.PathText();
        EXPECT_EQ(std::count(path.begin(), path.end(), path[i]), 1) << tool.PathText();
        EXPECT_EQ(file["Data"][static_cast<size_t>(path[i] - 1)], 1);
    }
}

TEST(ShapeToolTest, TheSameSeedWritesTheSameShape) {
    RandomStream first(42);
    RandomStream second(42);
    ShapeGizmosControl one("Shape9_1", first);
    ShapeGizmosControl other("Shape9_1", second);
    for (ShapeGizmosControl* tool : {&one, &other}) {
        tool->origin = {5, 5};
        tool->count = 9;
        tool->CreateShape({500.0f, 500.0f});
        ASSERT_TRUE(tool->CreateLinkPath());
    }
    EXPECT_EQ(one.JsonText(), other.JsonText());
}

// A path that cannot be drawn leaves its last try on the grid; writing that would ship a layer no
// stroke can clear, so the tool refuses and says why.
TEST(ShapeToolTest, APathShorterThanItsCountIsNeverWritten) {
    const ScratchFolder scratch("shape-tool");
    RandomStream random(3);
    ShapeGizmosControl tool("Shape10_1", random);
    tool.origin = {3, 3};
    tool.count = 10;
    tool.CreateShape({300.0f, 300.0f});

    // A grid of 3 by 3 has nine cells, so no seed can give a path of ten different ones.
    EXPECT_FALSE(tool.CreateLinkPath());
    EXPECT_GT(tool.SolidCount(), 0);
    EXPECT_LT(tool.SolidCount(), 10);

    std::ostringstream report;
    EXPECT_FALSE(tool.OutputData(scratch.Path(), report));
    EXPECT_NE(report.str().find("nothing written"), std::string::npos) << report.str();
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "BrushstrokeEliminate/LevelShapes/Shape10_1.json"));

    // Lowering the count to what the grid holds lets the same grid be written without a new path,
    // so the refusal above came from the mismatch alone.
    tool.count = tool.SolidCount();
    EXPECT_TRUE(tool.OutputData(scratch.Path(), report));
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "BrushstrokeEliminate/LevelShapes/Shape10_1.json"));
}

TEST(ShapeToolTest, TheConfigurationCountsTheFilesThatFollowOnFromOne) {
    const ScratchFolder scratch("shape-tool");
    const std::filesystem::path folder = scratch.Path() / "LevelShapes";
    std::filesystem::create_directories(folder);
    for (const char* name : {"Shape6_1.json", "Shape6_2.json", "Shape7_1.json", "Shape7_3.json",
                             "Shape8_2.json", "Shape6_1.json.bak", "notes.txt"}) {
        std::ofstream(folder / name) << "{}";
    }
    const std::filesystem::path configuration = scratch.Path() / "Configuration.json";
    std::ofstream(configuration)
        << R"({"DeductTime": 5, "TargetId": [[1, 2], [3, 4]], "ShapeCount": {"6": 9}})";

    shapes::WriteShapeCounts(configuration, shapes::CountShapes(folder));

    std::ifstream written(configuration);
    const nlohmann::json document = nlohmann::json::parse(written);
    EXPECT_EQ(document["DeductTime"], 5);
    EXPECT_EQ(document["TargetId"], nlohmann::json::parse("[[1, 2], [3, 4]]"));
    // Each value is one past the unbroken run from 1: files 1 and 2 give "6" a 3, the gap after
    // file 1 gives "7" a 2, and 8 has no file 1 and so no entry. The old 9 is replaced.
    EXPECT_EQ(document["ShapeCount"], nlohmann::json::parse(R"({"6": 3, "7": 2})"));
}

}  // namespace
}  // namespace zindora::test
