#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/world_drawable.h"

namespace zindora {

/// A lit unit cube with one picture on every face, scaled by its node: the blocks of the cube
/// mini-game and the question block.
class CubeView : public Component, public WorldDrawable {
public:
    static void Declare(Declaration<CubeView>& declare);

    /// A picture by resource path ("Cubes/cube3"); throws `Error` when there is none.
    void SetTexture(std::string path);
    void SetTint(const Color& color) { tint = color; }

    void Collect(WorldDrawList& list, LayerMask cameraMask) const override;

    std::string texture;
    Color tint = kWhite;
    bool castShadows = true;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace zindora
