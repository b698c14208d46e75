/*
 * Holds the block as two tables that mirror each other: _cubes gives a cube's cell, picture and
 * empty flag, and _cells gives the cube standing in a cell. Build fills both, DealIds and SetIds
 * hand out the pictures, and SwapCells then changes both tables together for Shuffle and
 * GatherPass. Those two return their swaps as pairs of cube numbers in the order made, so that a
 * caller can replay them. Judge shuffles until FindMove finds a triple.
 */
#include "game/park/magic_cube/cube_block.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "framework/extend/array_extend.h"

namespace zindora::magic_cube {
namespace {

/// The pictures "MagicCubes/CubeIcons/img2" to "img92".
constexpr int kFirstPicture = 2;
constexpr int kLastPicture = 92;
constexpr int kMatch = 3;

/// The rows a gathering pass walks across, per axis: the axis slid along, then the two others.
constexpr std::array<std::array<int, 3>, 3> kPassAxes = {{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};

// Axis 1 with a = 2, u = 0, v = 1 writes y, x and z in turn and gives the cell {0, 2, 1}.
Cell CellOf(int axis, int a, int u, int v) {
    const auto& axes = kPassAxes.at(static_cast<size_t>(axis));
    Cell cell{};
    cell[axes[0]] = a;
    cell[axes[1]] = u;
    cell[axes[2]] = v;
    return cell;
}

}  // namespace

void CubeBlock::Build(Cell range) {
    if (range.x <= 0 || range.y <= 0 || range.z <= 0) throw Error("a cube block needs every side above 0");
    _range = range;
    const int count = range.x * range.y * range.z;
    _cubes.assign(static_cast<size_t>(count), {});
    _cells.assign(static_cast<size_t>(count), 0);
    int cube = 0;
    for (int z = 0; z < range.z; ++z) {
        for (int y = 0; y < range.y; ++y) {
            for (int x = 0; x < range.x; ++x) {
                _cubes[static_cast<size_t>(cube)].cell = {x, y, z};
                _cells[Linear({x, y, z})] = cube;
                ++cube;
            }
        }
    }
}

std::vector<int> CubeBlock::DealIds(int triples) {
    std::vector<int> pictures;
    for (int id = kFirstPicture; id <= kLastPicture; ++id) pictures.push_back(id);
    ListExtend::SortR(pictures);
    std::vector<int> kept(pictures.begin(),
                          pictures.begin() + std::min<std::ptrdiff_t>(triples, std::ssize(pictures)));
    while (std::ssize(kept) < triples) kept.push_back(ListExtend::Random(pictures));
    std::vector<int> ids;
    ids.reserve(kept.size() * kMatch);
    // Whole copies of the list keep each picture's count a multiple of three: 93 triples take all
    // 91 pictures plus 2 drawn again, 279 ids in all.
    for (int i = 0; i < kMatch; ++i) ids.insert(ids.end(), kept.begin(), kept.end());
    ListExtend::SortR(ids);
    return ids;
}

void CubeBlock::SetIds(std::span<const int> ids) {
    for (size_t i = 0; i < _cubes.size() && i < ids.size(); ++i) _cubes[i].id = ids[i];
}

bool CubeBlock::Inside(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < _range.x && cell.y < _range.y &&
           cell.z < _range.z;
}

size_t CubeBlock::Linear(Cell cell) const {
    if (!Inside(cell)) throw Error("cell {} {} {} lies outside the block", cell.x, cell.y, cell.z);
    // x runs fastest: in a 3 by 3 by 3 block {1, 2, 0} is 1 + 3 * 2 = 7. Without the check above,
    // {3, 0, 0} would pass for {0, 1, 0}, as both give 3.
    const int linear = cell.x + _range.x * (cell.y + _range.y * cell.z);
    return static_cast<size_t>(linear);
}

// In a block of side 3 just the centre is shut in, and it comes within reach once one of its six
// neighbours is empty.
bool CubeBlock::IsReachable(const Cube& cube) const {
    if (cube.empty) return false;
    const Cell c = cube.cell;
    for (int axis = 0; axis < 3; ++axis) {
        if (c[axis] == 0 || c[axis] == _range[axis] - 1) return true;
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const int step : {-1, 1}) {
            Cell next = c;
            next[axis] += step;
            if (Inside(next) && EmptyCell(next)) return true;
        }
    }
    return false;
}

CubeBlock::Reachable CubeBlock::Available(std::span<const int> trayCubes) const {
    Reachable reachable;
    const auto add = [&](int cube) {
        const int id = _cubes.at(static_cast<size_t>(cube)).id;
        auto it = std::ranges::find(reachable, id, &Reachable::value_type::first);
        if (it == reachable.end()) it = reachable.insert(reachable.end(), {id, {}});
        it->second.push_back(cube);
    };
    for (const int cube : _cells) {
        if (IsReachable(_cubes[static_cast<size_t>(cube)])) add(cube);
    }
    // Tray cubes are added without the reach test, which refuses empty cubes. They have to be
    // marked empty beforehand, or one standing on the surface would be counted twice.
    for (const int cube : trayCubes) add(cube);
    return reachable;
}

std::optional<std::vector<int>> CubeBlock::FindMove(std::span<const int> trayCubes) const {
    for (const auto& [id, cubes] : Available(trayCubes)) {
        if (std::ssize(cubes) >= kMatch) return std::vector<int>(cubes.begin(), cubes.begin() + kMatch);
    }
    return std::nullopt;
}

// The empty flag belongs to the cube, so a swap moves holes as well.
void CubeBlock::SwapCells(Cell a, Cell b) {
    int& first = _cells[Linear(a)];
    int& second = _cells[Linear(b)];
    std::swap(first, second);
    _cubes[static_cast<size_t>(first)].cell = a;
    _cubes[static_cast<size_t>(second)].cell = b;
}

std::vector<CubeBlock::Swap> CubeBlock::Shuffle() {
    std::vector<Cell> cells;
    cells.reserve(_cubes.size());
    for (const int cube : _cells) cells.push_back(_cubes[static_cast<size_t>(cube)].cell);
    ListExtend::SortR(cells);
    std::vector<Swap> swaps;
    while (cells.size() >= 2) {
        const Cell a = ListExtend::PopR(cells);
        const Cell b = ListExtend::PopR(cells);
        // Read before SwapCells, so the pair names the cube that stood at a and then the one at b.
        swaps.emplace_back(CubeAt(a), CubeAt(b));
        SwapCells(a, b);
    }
    return swaps;
}

void CubeBlock::GatherRow(int axis, int u, int v, int from, int to, int step, std::vector<Swap>& swaps,
                          bool& moved) {
    moved = false;
    const Cell start = CellOf(axis, from, u, v);
    if (EmptyCell(start)) return;
    int farthest = -1;
    // Stops at the first standing cube, so nothing jumps over another. From 0 to 2 with cells 1
    // and 2 empty, farthest ends at 2; with 2 taken it ends at 1.
    for (int b = from + step; step > 0 ? b <= to : b >= to; b += step) {
        if (!EmptyCell(CellOf(axis, b, u, v))) break;
        farthest = b;
    }
    if (farthest < 0) return;
    const Cell target = CellOf(axis, farthest, u, v);
    swaps.emplace_back(CubeAt(start), CubeAt(target));
    SwapCells(start, target);
    moved = true;
}

std::vector<CubeBlock::Swap> CubeBlock::GatherPass(int axis) {
    const auto& axes = kPassAxes.at(static_cast<size_t>(axis));
    const int n = _range[axes[0]];
    const int uCount = _range[axes[1]];
    const int vCount = _range[axes[2]];
    const int middle = n / 2;
    // An even side has no middle cell: its halves gather onto the two cells above the half-way point.
    const int upper = n % 2 == 0 ? middle + 1 : middle;
    std::vector<Swap> swaps;
    const auto walk = [&](int a, int to, int step) {
        for (int u = uCount - 1; u >= 0; --u) {
            for (int v = vCount - 1; v >= 0; --v) {
                bool moved = false;
                GatherRow(axis, u, v, a, to, step, swaps, moved);
                // Leaves just the v loop: one cube moves for this u, and the next u still gets its
                // turn.
                if (moved) break;
            }
        }
    };
    // Slices nearest the middle go first and so clear cells for those behind them: a side of 5
    // gathers on 2 in the order 1, 0, 3, 4.
    for (int a = middle - 1; a >= 0; --a) walk(a, middle, 1);
    for (int a = upper + 1; a < n; ++a) walk(a, upper, -1);
    return swaps;
}

CubeBlock::Check CubeBlock::Judge(GameStatus status, std::span<const int> trayCubes) {
    Check check;
    if (status == GameStatus::Victory || status == GameStatus::Failure) return check;
    // Every picture left counts a whole number of triples between the block and the tray, so some
    // shuffle always brings one within reach.
    const bool anyLeft =
        !trayCubes.empty() || std::ranges::any_of(_cubes, [](const Cube& c) { return !c.empty; });
    // With nothing left FindMove would fail for ever and the loop below would not end.
    if (!anyLeft) return check;
    for (;;) {
        if (auto move = FindMove(trayCubes)) {
            check.hint = std::move(*move);
            check.status = GameStatus::Playing;
            return check;
        }
        // Kept even when it brings no triple, since the next round starts from the layout it left.
        check.shuffles.push_back(Shuffle());
    }
}

}  // namespace zindora::magic_cube
