/*
 * Registers the AnimHelper component type and adds no behaviour.
 */
#include "framework/extend/anim_helper.h"

#include "engine/scene/component_type.h"

namespace zindora {

ZINDORA_COMPONENT(AnimHelper);

}  // namespace zindora
