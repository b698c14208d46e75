#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/body_settings.h"
#include "engine/scene/component_type.h"

namespace zindora {
class UiRect;
class WorldCamera;
}  // namespace zindora

namespace zindora::magic_cube {

class CubeItem;
class CubeManager;
class TableControl;

/// The block of the cube game under the player's finger: a drag turns it at once, a press lights
/// up the cube a ray meets, and a tap without a drag sends that cube to the tray. It builds each
/// game's block and counts the triples left; the last one wins.
///
/// The block's content hangs under a frame turned so that its axes are those of an eye looking
/// along z, x to the right and y up the screen: the drags, the intro's angles and the gathering
/// all count in that frame, whatever way the world's cameras look.
class CubeControl : public Component {
public:
    static void Declare(Declaration<CubeControl>& declare);

    /// A drag turns the block this many degrees per interface unit: a tenth of a degree per pixel
    /// of a phone that shows 1.5 pixels a unit.
    static constexpr float kDegreesPerUnit = 0.15f;

    /// The 2D area whose rectangle sizes the cubes.
    Ref<UiRect> tfRoot2D;
    /// The block's content, parent of the cubes; drags turn it.
    Ref<Node> tfContentCubes;
    Ref<TableControl> pTableCtrl;
    Ref<WorldCamera> _camera;
    /// The scene's backdrop sprite, which nothing here moves.
    Ref<Node> spBackground;
    /// Triples left to fuse.
    int nCubeCount = 0;

    [[nodiscard]] Vec2 AreaSize() const;
    /// Builds the game and runs the intro.
    void RestartData();
    /// One triple fewer; the last one stops the clock and wins.
    void DelCubeCount();
    /// As `DelCubeCount`, and whether this triple was the last.
    [[nodiscard]] bool DelCubeCountWon();

    void OnOptDown(Vec3 position);
    void OnOptMove(Vec3 position, Vec3 difference);
    void OnOptClick(Vec3 position);
    void OnOptUp(Vec3 position);

    /// A point the block's camera sees, as the world point of the interface over it.
    [[nodiscard]] Vec3 CameraToUIPos(Vec3 position) const;
    /// The cube a ray through a point of the interface meets first, if any.
    [[nodiscard]] CubeItem* CubeAt(Vec2 ui) const;

    /// The cube under the finger, lit up.
    Ref<CubeItem> lastSelect;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void ClearSelect();
    void IntroEnd();

    std::unique_ptr<CubeManager> _manager;
    LayerMask _raycastLayerMask = 0;
};

}  // namespace zindora::magic_cube
