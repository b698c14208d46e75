/*
 * Validates the shape files and the configuration that the brushstroke game loads from its asset
 * folder. The first test walks each shape file, checks its name, grid size and path, and gathers
 * the shape numbers by path length to compare them with the configured counts. The second checks
 * the timing factors and the rows of picture ids against the models' table.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zindora::test {
namespace {

using nlohmann::json;

// The tests run from the source root, so these are the files the game ships.
const std::filesystem::path kFolder = "assets/BrushstrokeEliminate";
constexpr int kFirstCount = 6;
constexpr int kLastCount = 24;

json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that can't be opened is recorded as a failure and read as null, while malformed text
    // makes the parser throw.
    EXPECT_TRUE(in) << file;
    return in ? json::parse(in) : json();
}

/// Whether one stroke of side steps can cover every cell of `cells` once: a path through them all.
bool OneStrokeCovers(const std::set<std::pair<int, int>>& cells) {
    // This is a depth-first search with backtracking: `seen` holds the cells of the current path,
    // and a cell is taken out again when no continuation from it works. The path is complete when
    // `seen` is as large as `cells`, since only members of `cells` enter it.
    std::set<std::pair<int, int>> seen;
    const auto walk = [&](const auto& self, std::pair<int, int> at) -> bool {
        if (seen.size() == cells.size()) return true;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const std::pair next{at.first + dx, at.second + dy};
            if (!cells.contains(next) || seen.contains(next)) continue;
            seen.insert(next);
            if (self(self, next)) return true;
            seen.erase(next);
        }
        return false;
    };
    // A path may exist from one end cell and not from another, so every cell is tried as the
    // start. In a row of three cells, starting in the middle fails and starting at either end
    // succeeds. An empty set gives false.
    for (const auto& start : cells) {
        seen = {start};
        if (walk(walk, start)) return true;
    }
    return false;
}

TEST(BrushstrokeContentTest, EveryShapeHoldsOnePathOfItsCountAndTheConfigurationCountsThem) {
    std::map<int, std::set<int>> numbers;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder / "LevelShapes")) {
        const std::string name = entry.path().filename().string();
        int count = 0;
        int number = 0;
        // Both numbers have to be read from the name: "Shape12_3.json" gives path length 12 and
        // shape number 3.
        ASSERT_EQ(std::sscanf(name.c_str(), "Shape%d_%d.json", &count, &number), 2) << name;
        numbers[count].insert(number);
        ++files;

        const json shape = Read(entry.path());
        const int across = shape["Row"];
        const int down = shape["Col"];
        const json& data = shape["Data"];
        ASSERT_EQ(data.size(), static_cast<size_t>(across * down)) << name;
        std::set<std::pair<int, int>> path;
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) {
                // Data is stored line by line, with Row as the width: with 5 across, x 2 and y 1
                // give cell 7.
                const int cell = x + y * across;
                const int value = data[static_cast<size_t>(cell)];
                ASSERT_TRUE(value == 0 || value == 1) << name;
                if (value == 1) path.insert({x, y});
            }
        }
        EXPECT_EQ(path.size(), static_cast<size_t>(count)) << name;
        EXPECT_TRUE(OneStrokeCovers(path)) << name << " has no one-stroke path";
        // The game's grid keeps each cell at least a fingertip wide when it has at most 7 by 8.
        EXPECT_LE(across, 7) << name;
        EXPECT_LE(down, 8) << name;
    }
    EXPECT_GE(files, kLastCount - kFirstCount + 1);

    const json configuration = Read(kFolder / "Configuration.json");
    for (int count = kFirstCount; count <= kLastCount; ++count) {
        const std::set<int>& found = numbers[count];
        ASSERT_FALSE(found.empty()) << "no shape of " << count;
        // The set is sorted, so its last number equals its size when the numbers run from 1
        // without a gap: 1, 2, 3 passes, but 1, 2, 4 has 4 against a size of 3.
        EXPECT_EQ(*found.rbegin(), static_cast<int>(found.size())) << count << " skips a number";
        // The configured value is an exclusive upper bound, one above the highest shape number, so
        // four shapes need a 5.
        EXPECT_EQ(configuration["ShapeCount"][std::to_string(count)], static_cast<int>(found.size()) + 1)
            << count;
    }
}

TEST(BrushstrokeContentTest, TheTargetsAreToysOfTheirOwnThatStandOutOfTheirLayers) {
    const json configuration = Read(kFolder / "Configuration.json");
    const json models = Read("assets/Json/cfgModel.json");
    EXPECT_GT(configuration["TotalTimeFactor"], 0);
    EXPECT_GT(configuration["DeductTime"], 0);
    const json& rows = configuration["TargetId"];
    // A level has six layers and each takes a row of its own, so fewer than six rows could not
    // fill it.
    ASSERT_GE(rows.size(), 6u);
    for (const json& row : rows) {
        ASSERT_GE(row.size(), 2u) << row;
        for (size_t i = 0; i < row.size(); ++i) {
            const int id = row[i];
            // The first id of a row is the target and the rest are fillers; a filler equal to the
            // target could not be told from the path.
            if (i > 0) {
                EXPECT_NE(id, row[0].get<int>()) << row;
            }
            // Those are drawn larger, and these are the bonus game's pictures.
            EXPECT_FALSE(id >= 93407 && id <= 93607) << id;
            EXPECT_FALSE(id >= 101 && id <= 129) << id;
            // Its picture is the toy's sketch, which only a toy of the models' table has.
            EXPECT_TRUE(models.contains(std::to_string(id))) << id;
        }
    }
}

}  // namespace
}  // namespace zindora::test
