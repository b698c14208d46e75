// zindora-shapes: writes the shape files of the brush-stroke game, one random path of N cells in a
// grid for each file, and the configuration's count of them. The same seed writes the same files.

#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "shapes/shape_catalogue.h"
#include "shapes/shape_gizmos_control.h"

namespace {

constexpr int kFirstCount = 6;
constexpr int kLastCount = 24;
// The game's grid area is about 660 by 800 units, so seven cells across and eight down keep every
// cell above a fingertip's 88 units; shorter paths get smaller grids so that they wind less thinly.
constexpr zindora::Vec2 kArea{660.0f, 800.0f};

std::array<int, 2> GridFor(int count) {
    if (count <= 9) return {5, 5};
    if (count <= 14) return {6, 6};
    if (count <= 19) return {6, 7};
    return {7, 8};
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 30;
    int perCount = 3;
    std::filesystem::path assets = "assets";
    CLI::App cli("Writes the brush-stroke game's level shapes and their count", "zindora-shapes");
    cli.add_option("--seed", seed, "The seed of the paths")->capture_default_str();
    cli.add_option("--per-count", perCount, "How many shapes each path length gets")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    cli.add_option("--assets", assets, "The game's asset folder")->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    try {
        zindora::RandomStream random(seed);
        bool complete = true;
        for (int count = kFirstCount; count <= kLastCount; ++count) {
            for (int number = 1; number <= perCount; ++number) {
                zindora::shapes::ShapeGizmosControl tool(zindora::Format("Shape{0}_{1}", count, number),
                                                         random);
                tool.origin = GridFor(count);
                tool.count = count;
                tool.CreateShape(kArea);
                (void)tool.CreateLinkPath();
                complete = tool.OutputData(assets, std::cout) && complete;
            }
        }
        const std::filesystem::path folder = assets / "BrushstrokeEliminate";
        zindora::shapes::WriteShapeCounts(folder / "Configuration.json",
                                          zindora::shapes::CountShapes(folder / "LevelShapes"));
        return complete ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "zindora-shapes: " << error.what() << '\n';
        return 1;
    }
}
