#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace zindora::shapes {

/// Whether a cell of the grid lies on the path.
ZINDORA_ENUM(SlotType, Empty = 0, Solid = 1);

/// One cell of the authoring grid, numbered from 1 in reading order.
struct ShapeGizmosOne {
    SlotType kType = SlotType::Empty;
    int nIndex = 0;
    std::array<int, 2> vLoc{};
    /// Where the cell's square stands on the layout, from its middle, and its edge: what a designer
    /// looking at the grid sees.
    Vec2 position{};
    float imageSize = 0.0f;

    [[nodiscard]] int Index() const { return nIndex; }
    void SetIndex(int index) { nIndex = index; }
};

/// The level-shape tool's grid: `origin` cells across and down, through which it draws a random path
/// of `count` cells, a chain of left, right, up and down steps that never revisits a cell, and writes
/// it as a shape file of the brush-stroke game. The designer names the tool after the file the game
/// loads ("Shape{N}_{k}"). Chance comes from the stream it is given, so a seed remakes every file.
class ShapeGizmosControl {
public:
    /// The gap between two cells' squares, in layout units.
    static constexpr int Interval = 3;
    static constexpr int kMaxTries = 1000;

    ShapeGizmosControl(std::string name, RandomStream& random);

    /// Lays out the grid in a rectangle of `area` layout units; each cell at most 100 units.
    void CreateShape(Vec2 area);
    /// Draws a path of `count` cells, trying afresh up to `kMaxTries` times; whether one was found.
    /// After a failure the last try stays on the grid.
    bool CreateLinkPath();
    /// Writes the grid into the game's shape folder below `assets`, but only when the path holds
    /// exactly `count` cells: a shorter one is a layer no stroke can clear. Says on `report` what it
    /// did; whether it wrote.
    bool OutputData(const std::filesystem::path& assets, std::ostream& report) const;
    /// Writes the grid as "<name>.json" into `folder`, whatever it holds.
    void WriteJson(const std::filesystem::path& folder) const;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<ShapeGizmosOne>& Cells() const { return _cells; }
    [[nodiscard]] int SolidCount() const;
    /// The cell numbers of the last try in the order drawn, as "12>>13>>20".
    [[nodiscard]] const std::string& PathText() const { return _pathText; }
    /// The shape file's text.
    [[nodiscard]] std::string JsonText() const;

    /// Cells across and down.
    std::array<int, 2> origin{7, 8};
    int count = 20;

private:
    using NeighbourFinder = std::function<std::optional<int>(const ShapeGizmosOne& cell)>;

    bool TryPath();

    std::string _name;
    RandomStream& _random;
    int _size = 0;
    std::map<int, NeighbourFinder> _funcs;
    std::vector<ShapeGizmosOne> _cells;
    std::string _pathText;
};

}  // namespace zindora::shapes
