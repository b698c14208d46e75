#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/park/magic_cube/cube_tray.h"

namespace zindora::magic_cube {

class CubeItem;

/// One slot of the cube game's tray and the cube it holds. A captured cube spins slowly on it.
class TablePlacePoint : public Component {
public:
    static void Declare(Declaration<TablePlacePoint>& declare);

    /// Its 1-based place in the tray.
    int _id = 0;
    /// The slots' common parent, under which a captured cube stands.
    Ref<Node> tfContent;
    Ref<CubeItem> _cube;

    /// Takes the cube out of the block onto this slot: its cell is empty from now on.
    void CaptureCube(CubeItem& cube);
};

/// The cube game's tray of slots under the block. A taken cube joins the last cube of its picture;
/// three alike side by side fuse with a burst, score and send the block gathering; a tray full
/// with nothing to fuse loses the game.
class TableControl : public Component {
public:
    static void Declare(Declaration<TableControl>& declare);

    /// The score a fusion makes.
    static constexpr int CFG_SCORE = 5;
    /// Where the burst stands over the middle slot: toward the camera, over the cubes.
    static constexpr Vec3 posOff{0.0f, 0.3f, 0.0f};

    std::vector<Ref<TablePlacePoint>> _points;
    /// Where the burst plays.
    Ref<Node> tfContent;
    /// The burst's template.
    std::string _boomEffect;

    void Collect(CubeItem& cube);
    /// The rules' numbers of the cubes in the tray, slot by slot.
    [[nodiscard]] std::vector<int> TrayCubes() const;
    /// Empties the tray for a new game.
    void Clear();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void MoveCube(int cube, int from, int to, float delay);
    void Eliminate(const CubeTray::Fusion& fusion, bool won);
    void Fused(std::vector<Ref<CubeItem>> cubes, int middle, bool won);
    [[nodiscard]] Vec3 SlotPosition(int slot) const;

    std::optional<CubeTray> _tray;
};

}  // namespace zindora::magic_cube
