/*
 * Lists the graphics found through the node once, at creation; onShow then only drops references
 * that have gone empty, so graphics added later are not picked up.
 */
#include "framework/effects/unregister_graphic_raycast.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace zindora {

ZINDORA_COMPONENT(UnregisterGraphicRaycast);

void UnregisterGraphicRaycast::Created() {
    for (UiGraphic* graphic : GetNode().GetComponentsInChildren<UiGraphic>())
        _allGraphics.emplace_back(graphic);
}

void UnregisterGraphicRaycast::onShow() {
    std::erase_if(_allGraphics, [](const Ref<UiGraphic>& graphic) { return !graphic; });
}

}  // namespace zindora
