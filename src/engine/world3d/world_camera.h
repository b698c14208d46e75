#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/physics/body_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// Where in a frame a camera's picture goes: over the scene's background interface and under its
/// HUD, or over the dialogs (a piece shown inside a dialog).
ZINDORA_ENUM(CameraStage, Board, OverDialogs);

/// An eye of the 3D half: orthographic, standing where its node is (high over the table), looking down. The
/// main camera shows the table, the element camera the pieces that touches pick, a third draws chosen pieces
/// over a dialog. Each draws the nodes whose layer is in its mask; cameras of one stage go in `depth` order.
/// Unless a template gives `size`, a camera shows exactly the canvas's interface units.
class WorldCamera : public Component {
public:
    static void Declare(Declaration<WorldCamera>& declare);

    /// The camera as the renderer takes it, from the node's pose and the canvas.
    [[nodiscard]] Camera View() const;

    /// A tap at a point in interface units, from the canvas's middle as the window reports it.
    [[nodiscard]] Ray UiRay(Vec2 ui) const;
    /// A tap at a pixel of the canvas, from its top-left corner, y down.
    [[nodiscard]] Ray PixelRay(Vec2 pixel) const;
    /// Where a point seen by this camera lies on the interface, in interface units.
    [[nodiscard]] Vec2 WorldToUi(Vec3 world) const;

    [[nodiscard]] LayerMask CullingMask() const { return static_cast<LayerMask>(cullingMask); }
    void SetCullingMask(LayerMask mask) { cullingMask = static_cast<int>(mask); }
    [[nodiscard]] int Depth() const { return depth; }
    [[nodiscard]] CameraStage Stage() const { return stage; }

    /// Draw order within the stage; lower first.
    int depth = 0;
    /// The layers drawn, one bit each; every layer by default.
    int cullingMask = -1;
    CameraStage stage = CameraStage::Board;
    /// World units from the middle of the picture to its top; 0 fits the canvas.
    float size = 0.0f;
    /// How far below its node the camera sees.
    float viewDepth = 40.0f;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace zindora
