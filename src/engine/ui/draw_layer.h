#pragma once

#include "engine/scene/component_type.h"

namespace zindora {

/// Starts a layer of its own for its node's subtree, so that the engine can draw something between
/// it and what comes before: a scene's background is a layer, its HUD the next, and the 3D half goes
/// between. Each root under the canvas is a layer already.
class DrawLayer : public Component {};

}  // namespace zindora
