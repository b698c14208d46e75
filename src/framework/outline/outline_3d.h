#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/mesh_view.h"

namespace zindora {

/// The coloured rim round a piece on the board: every element's "Model" child carries one, switched
/// on while the piece is selected or highlighted, and the unlock showcase switches it off on its
/// copies. The engine's models draw the rim themselves (a mask, then the model pushed out along its
/// smoothed normals, worked out once a mesh); this component says which models, in what colour and
/// width. Settings changed in one frame reach the models together a frame later, so a caller may set
/// them one by one.
class Outline3D : public Component {
public:
    static void Declare(Declaration<Outline3D>& declare);

    /// Depth tests of the rim's two passes; templates number them as `DepthTest` does, 0 to 8.
    [[nodiscard]] DepthTest MaskMode() const;
    void SetMaskMode(DepthTest test);
    [[nodiscard]] DepthTest FillMode() const;
    void SetFillMode(DepthTest test);
    [[nodiscard]] const Color& OutlineColor() const { return outlineColor; }
    void SetOutlineColor(const Color& color);
    [[nodiscard]] float OutlineWidth() const { return outlineWidth; }
    /// Kept between 0 and 10.
    void SetOutlineWidth(float width);

    int maskMode = static_cast<int>(DepthTest::Always);
    int fillMode = static_cast<int>(DepthTest::Always);
    Color outlineColor{0.0f, 1.0f, 0.0f, 1.0f};
    float outlineWidth = 3.0f;
    /// The smoothed normals come stored with the model rather than worked out when first drawn; the
    /// engine reads what the model has, so this only records the template's wish.
    bool precomputeOutline = false;

protected:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    void Init();
    void RequestUpdate();
    void ApplySettings();
    void ShowOnModels(bool on);

    /// The models of the node and of its shown descendants, found when first switched on.
    std::vector<Ref<MeshView>> _renderers;
    bool _initFlag = false;
    bool _needsUpdate = false;
    std::int64_t _requestFrame = 0;
};

}  // namespace zindora
