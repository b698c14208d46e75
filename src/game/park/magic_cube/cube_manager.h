#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/park/magic_cube/cube_block.h"

namespace zindora {
class Component;
class LinearTriggerOne;
class Node;
}  // namespace zindora

namespace zindora::magic_cube {

class CubeItem;

/// The block as the player sees it: one cube node for each cell of the rules' block, placed,
/// pictured and moved as the rules say. It builds the block, gives out and loads the pictures,
/// checks for a triple within reach after each change and shuffles when there is none, and
/// gathers the cubes toward the middle after a fusion, one axis at a time.
class CubeManager {
public:
    /// The cubes are copies of `cell` under `content`; `owner`'s going ends every slide, wait and
    /// loader the block starts.
    CubeManager(Component& owner, Node& content, CubeItem& cell);
    CubeManager(const CubeManager&) = delete;
    CubeManager& operator=(const CubeManager&) = delete;

    void CreateCubes();
    /// The pictures for the level, three of each; `cubeCount` becomes the number of triples.
    [[nodiscard]] std::vector<int> GetCubeID(int& cubeCount) const;
    void SetCubeID(std::span<const int> ids);
    /// Three loaders, each putting the pictures on a third of the cubes without holding up a frame.
    void LoadCubeTexture();
    /// Sets the game playing when a triple is within reach, and shuffles the block until one is.
    void JudgetEliminateCube();
    /// Slides the cubes together along x, y and z, a moment apart, then checks again.
    void GatherTogetherCubes();
    void Destroy();

    /// The cube the rules know as `model`.
    [[nodiscard]] CubeItem* Cube(int model) const;
    [[nodiscard]] CubeBlock& Block() { return _block; }
    /// Its cell counts as empty from now on (it went to the tray), or again as filled.
    void SetEmpty(CubeItem& cube, bool empty);
    /// The hint's cubes back to their own colour.
    void ClearHint();

private:
    void SwapCube(const CubeBlock::Swap& swap);
    void Place(CubeItem& cube, bool slide);
    void GatherAxis(int axis);
    static Routine LoadPictures(std::vector<Ref<CubeItem>> cubes);

    Component& _owner;
    Ref<Node> _tfContent;
    Ref<CubeItem> _pCell;
    CubeBlock _block;
    std::vector<Ref<CubeItem>> _dicCubes;
    std::deque<Ref<CubeItem>> _poolCubes;
    /// The three cubes of the triple found by the last check; nothing shows them.
    std::vector<Ref<CubeItem>> ltCubes;
    /// The gathering's steps, registered under "GatherTogetherCubes" until `Destroy`.
    LinearTriggerOne* _chain = nullptr;
};

}  // namespace zindora::magic_cube
