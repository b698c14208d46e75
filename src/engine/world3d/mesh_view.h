#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/world_drawable.h"
#include "engine/world3d/world_resources.h"

namespace zindora {

/// A lit model on its node: a piece on the board ("Elements/duck"), the table, a wall. The model is
/// read once through `WorldResources`; many pieces share it. The outline is the selection rim: a
/// mask of the model, then the model pushed out along its smoothed normals, drawn outside the mask.
class MeshView : public Component, public WorldDrawable {
public:
    static void Declare(Declaration<MeshView>& declare);

    /// Throws `Error` when no such model exists.
    void SetMesh(std::string path);
    [[nodiscard]] const std::string& MeshPath() const { return mesh; }
    /// The model's vertices and hull; null while no mesh is named.
    [[nodiscard]] const MeshData* Data() const;

    void SetTint(const Color& color) { tint = color; }
    [[nodiscard]] const Color& Tint() const { return tint; }

    void SetOutline(bool on) { outline = on; }
    [[nodiscard]] bool HasOutline() const { return outline; }
    void SetOutlineColor(const Color& color) { outlineColor = color; }
    /// In pixels of the reference canvas, kept between 0 and 10.
    void SetOutlineWidth(float width);
    /// Depth tests of the outline's two passes, numbered as `DepthTest`.
    void SetOutlineTests(DepthTest mask, DepthTest fill);

    void Collect(WorldDrawList& list, LayerMask cameraMask) const override;

    std::string mesh;
    Color tint = kWhite;
    bool outline = false;
    Color outlineColor{0.0f, 1.0f, 0.0f, 1.0f};
    float outlineWidth = 3.0f;
    int maskMode = static_cast<int>(DepthTest::Always);
    int fillMode = static_cast<int>(DepthTest::Always);
    bool castShadows = true;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Resolve() const;

    // Found on first use, since a clone names its model before it is created.
    mutable const WorldResources::Model* _model = nullptr;
};

}  // namespace zindora
