#pragma once

#include "engine/scene/component.h"

namespace zindora {

/// Cuts off what the node and its children draw and take outside the node's rectangle: a scroll
/// view's viewport, a panel that rows slide into. Clips nest; a turned clip cuts by its upright bounds.
class RectClip : public Component {};

}  // namespace zindora
