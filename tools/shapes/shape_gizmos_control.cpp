/*
 * Builds a grid of cells, draws a random self-avoiding path through it and writes the result as a
 * JSON shape. CreateShape must run first, since it fills the cell list that the path, the count
 * and the output work on. CreateLinkPath then repeats TryPath, which marks cells solid, and
 * OutputData checks the number of solid cells before WriteJson stores the text from JsonText. The
 * neighbour finders read the current origin, so it must not change between laying out the grid and
 * using it.
 */
#include "shapes/shape_gizmos_control.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>

#include "data/design/json_io.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "game/park/brushstroke/shape_data.h"

namespace zindora::shapes {

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kUp = 2;
constexpr int kDown = 3;
constexpr float kMaxCellSize = 100.0f;

}  // namespace

// The finders capture this object, so a copy's finders would still read the first object's origin.
// The random stream is held by reference and must outlive the control.
ShapeGizmosControl::ShapeGizmosControl(std::string name, RandomStream& random)
    : _name(std::move(name)), _random(random) {
    // Each direction finds the neighbour's list index, or nothing at the grid's edge.
    _funcs[kLeft] = [this](const ShapeGizmosOne& cell) -> std::optional<int> {
        const auto [x, y] = cell.vLoc;
        // Without the edge test, the cell at column 0 of row 1 in a grid 7 wide would step from
        // index 7 to 6, the far end of the row above.
        if (x <= 0) return std::nullopt;
        return x - 1 + y * origin[0];
    };
    _funcs[kRight] = [this](const ShapeGizmosOne& cell) -> std::optional<int> {
        const auto [x, y] = cell.vLoc;
        if (x >= origin[0] - 1) return std::nullopt;
        return x + 1 + y * origin[0];
    };
    _funcs[kUp] = [this](const ShapeGizmosOne& cell) -> std::optional<int> {
        const auto [x, y] = cell.vLoc;
        if (y <= 0) return std::nullopt;
        return x + (y - 1) * origin[0];
    };
    _funcs[kDown] = [this](const ShapeGizmosOne& cell) -> std::optional<int> {
        const auto [x, y] = cell.vLoc;
        if (y >= origin[1] - 1) return std::nullopt;
        return x + (y + 1) * origin[0];
    };
}

void ShapeGizmosControl::CreateShape(Vec2 area) {
    const auto [across, down] = origin;
    if (across <= 0 || down <= 0) throw Error("a grid of {} by {} cells has no cell", across, down);
    _cells.clear();
    // The tighter side decides: 7 by 8 cells in an area of 700 by 600 allow 100 across and 75
    // down, so the size is 75.
    _size = static_cast<int>(std::min({kMaxCellSize, std::floor(area.x / static_cast<float>(across)),
                                       std::floor(area.y / static_cast<float>(down))}));
    const auto size = static_cast<float>(_size);
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            ShapeGizmosOne cell;
            // Numbers start at 1 while list indices start at 0, so a cell's number is its index
            // plus one.
            cell.SetIndex(x + y * across + 1);
            cell.vLoc = {x, y};
            // Centres the grid on the origin of the layout, with y falling from row to row. At
            // size 75 and 7 by 8 cells, x runs from -225 to 225 and y from 262.5 to -262.5.
            cell.position = {static_cast<float>(1 - across) * size / 2 + static_cast<float>(x) * size,
                             size * static_cast<float>(down - 1) / 2 - static_cast<float>(y) * size};
            cell.imageSize = size - static_cast<float>(Interval);
            _cells.push_back(cell);
        }
    }
}

// A count larger than the grid uses up all the tries and gives false.
bool ShapeGizmosControl::CreateLinkPath() {
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        if (TryPath()) return true;
    }
    return false;
}

bool ShapeGizmosControl::TryPath() {
    // Clearing comes before the early return, so a failed call leaves no solid cells from an
    // earlier path.
    for (ShapeGizmosOne& cell : _cells) cell.kType = SlotType::Empty;
    if (_cells.empty() || count <= 0) return false;
    std::vector<bool> visited(_cells.size(), false);
    int current = _random.Range(0, static_cast<int>(_cells.size()));
    _cells[static_cast<size_t>(current)].kType = SlotType::Solid;
    visited[static_cast<size_t>(current)] = true;
    _pathText = std::to_string(_cells[static_cast<size_t>(current)].Index());
    for (int step = 1; step < count; ++step) {
        // Each direction is removed once tried, so the search ends after four picks at most and
        // takes a random one of the free neighbours.
        std::vector<int> directions{kLeft, kRight, kUp, kDown};
        std::optional<int> next;
        while (!directions.empty() && !next) {
            const int pick = _random.Range(0, static_cast<int>(directions.size()));
            const int direction = directions[static_cast<size_t>(pick)];
            directions.erase(directions.begin() + pick);
            const std::optional<int> neighbour = _funcs.at(direction)(_cells[static_cast<size_t>(current)]);
            if (neighbour && !visited[static_cast<size_t>(*neighbour)]) next = neighbour;
        }
        // A dead end gives up the whole try instead of stepping back; CreateLinkPath starts again
        // from a new random cell.
        if (!next) return false;
        current = *next;
        _cells[static_cast<size_t>(current)].kType = SlotType::Solid;
        visited[static_cast<size_t>(current)] = true;
        _pathText += Format(">>{0}", _cells[static_cast<size_t>(current)].Index());
    }
    return SolidCount() == count;
}

int ShapeGizmosControl::SolidCount() const {
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](const ShapeGizmosOne& cell) {
        return cell.kType == SlotType::Solid;
    }));
}

bool ShapeGizmosControl::OutputData(const std::filesystem::path& assets, std::ostream& report) const {
    const int solid = SolidCount();
    // Compares with the present count, so changing it after the path was drawn blocks the output.
    if (_cells.empty() || solid != count) {
        report << Format(
            "{0}: {1} of {2} cells lie on the path, so no stroke could clear it; nothing written\n", _name,
            solid, count);
        return false;
    }
    const std::filesystem::path folder = assets / "BrushstrokeEliminate" / "LevelShapes";
    WriteJson(folder);
    report << Format("{0}: {1} by {2}, path {3}\n", _name, origin[0], origin[1], _pathText);
    return true;
}

std::string ShapeGizmosControl::JsonText() const {
    park::brushstroke::ShapeData shape;
    shape.Row = origin[0];
    shape.Col = origin[1];
    shape.Data.assign(_cells.size(), 0);
    for (const ShapeGizmosOne& cell : _cells) {
        // The cell number, less one, gives the place in the row-by-row list; the slot type is
        // stored as 0 or 1.
        shape.Data[static_cast<size_t>(cell.Index() - 1)] = static_cast<int>(cell.kType);
    }
    return ToJsonText(shape);
}

void ShapeGizmosControl::WriteJson(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (_name + ".json");
    // An existing file of the same name is replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << JsonText() << '\n';
    if (!out) throw Error("cannot write {}", file.string());
}

}  // namespace zindora::shapes
