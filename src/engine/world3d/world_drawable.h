#pragma once

#include "engine/physics/body_settings.h"

namespace zindora {

class WorldDrawList;

/// A component that shows something in the 3D half: a model, a cube, a sprite, a line, particles.
/// While it is enabled the draw collection asks it, once per camera and frame, to add what it shows
/// when its node's layer is in the camera's mask.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual void Collect(WorldDrawList& list, LayerMask cameraMask) const = 0;

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable&) = default;
    WorldDrawable& operator=(const WorldDrawable&) = default;
};

}  // namespace zindora
