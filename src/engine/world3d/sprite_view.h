#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/world_drawable.h"

namespace zindora {

/// How a world sprite lies: square to the camera whatever its node's rotation (a glint over a
/// piece), or flat in its node's own x-z plane, turning with it (a shadow, a ring on the table).
ZINDORA_ENUM(SpriteFacing, Camera, Flat);

/// A picture in the world, `size` world units across, centred on its node and scaled by it.
class SpriteView : public Component, public WorldDrawable {
public:
    static void Declare(Declaration<SpriteView>& declare);

    /// A picture by resource path; throws `Error` when there is none.
    void SetTexture(std::string path);

    void Collect(WorldDrawList& list, LayerMask cameraMask) const override;

    std::string texture;
    Color color = kWhite;
    Vec2 size{1.0f, 1.0f};
    SpriteFacing facing = SpriteFacing::Camera;
    bool additive = false;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace zindora
