#pragma once

#include "engine/scene/component.h"

namespace zindora {

/// A marker that templates put on animated pieces; it does nothing by itself.
class AnimHelper : public Component {};

}  // namespace zindora
