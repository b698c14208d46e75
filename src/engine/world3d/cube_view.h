#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture_id.h"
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
    /// A region of a texture already made, such as a picture of an atlas page, so that cubes whose
    /// pictures share a page draw together. Replaces a picture set by path.
    void SetPicture(TextureId picture, const Rect& region);
    /// No picture: the faces show the tint alone.
    void ClearPicture();
    void SetTint(const Color& color) { tint = color; }

    void Collect(WorldDrawList& list, LayerMask cameraMask) const override;

    std::string texture;
    Color tint = kWhite;
    bool castShadows = true;

private:
    TextureId _picture = kWhiteTexture;
    Rect _region{{0.0f, 0.0f}, {1.0f, 1.0f}};

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace zindora
