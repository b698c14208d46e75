#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/park/magic_cube/cube_level.h"
#include "game/play/game_status.h"

namespace zindora::magic_cube {

/// The cube game's block as rules: which cube stands in each cell, which picture it bears, and which
/// cells count as empty since their cube went to the tray. Every cell keeps a cube for the whole play,
/// so a taken cube stays at its cell and the cell counts as empty. Shuffles and the gathering after a
/// fusion swap cubes between cells; the scene moves the cubes' nodes to follow.
class CubeBlock {
public:
    /// One cube of the block, by its place in the order the cubes were made (z, then y, then x).
    struct Cube {
        int id = 0;
        Cell cell{};
        /// In the tray or fused: its cell counts as empty.
        bool empty = false;
    };
    /// The cubes a player can reach, by picture, in the order each picture was first met.
    using Reachable = std::vector<std::pair<int, std::vector<int>>>;
    /// Two cubes that traded cells.
    using Swap = std::pair<int, int>;

    /// Fills every cell of a block of `range`, each with a cube of its own.
    void Build(Cell range);
    /// The pictures of a level of `triples` triples: three of each, shuffled. Below the 91 pictures
    /// each is used once; above them, random ones of the list come back for a second triple.
    [[nodiscard]] static std::vector<int> DealIds(int triples);
    /// Gives the cubes their pictures in the order they were made.
    void SetIds(std::span<const int> ids);

    [[nodiscard]] Cell Range() const { return _range; }
    [[nodiscard]] int Count() const { return static_cast<int>(_cubes.size()); }
    [[nodiscard]] const Cube& At(int cube) const { return _cubes.at(static_cast<size_t>(cube)); }
    [[nodiscard]] int CubeAt(Cell cell) const { return _cells.at(Linear(cell)); }
    [[nodiscard]] bool Inside(Cell cell) const;
    void SetEmpty(int cube, bool empty) { _cubes.at(static_cast<size_t>(cube)).empty = empty; }

    /// The surface's cubes and those beside an empty cell, then the tray's cubes slot by slot.
    [[nodiscard]] Reachable Available(std::span<const int> trayCubes) const;
    /// The first three reachable cubes of the first picture that has three; none when no triple can
    /// be made.
    [[nodiscard]] std::optional<std::vector<int>> FindMove(std::span<const int> trayCubes) const;
    /// One round of a shuffle: random pairs of cells trade their cubes (an odd cell out keeps its own).
    std::vector<Swap> Shuffle();
    /// One pass of the gathering along `axis` (0 x, 1 y, 2 z): each cube slides over the empty cells
    /// between it and the middle, at most one cube a row.
    std::vector<Swap> GatherPass(int axis);

    void SwapCells(Cell a, Cell b);

    /// What the check after the intro and after each gathering decided.
    struct Check {
        /// The status to set, when it changes.
        std::optional<GameStatus> status;
        /// The shuffle rounds it took to bring a triple within reach, in order.
        std::vector<std::vector<Swap>> shuffles;
        /// The three cubes that make the triple found.
        std::vector<int> hint;
    };
    /// Looks for a triple within reach and shuffles the block until there is one. An ended game is
    /// left alone, so that a gathering that finishes after a loss cannot set it playing again.
    Check Judge(GameStatus status, std::span<const int> trayCubes);

private:
    [[nodiscard]] size_t Linear(Cell cell) const;
    [[nodiscard]] bool IsReachable(const Cube& cube) const;
    [[nodiscard]] bool EmptyCell(Cell cell) const { return _cubes[static_cast<size_t>(CubeAt(cell))].empty; }
    void GatherRow(int axis, int u, int v, int from, int to, int step, std::vector<Swap>& swaps, bool& moved);

    Cell _range{};
    std::vector<Cube> _cubes;
    std::vector<int> _cells;
};

}  // namespace zindora::magic_cube
