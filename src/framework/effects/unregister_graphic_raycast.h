#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_graphic.h"

namespace zindora {

/// The pictures of a busy decoration (a chest's rays, a shower of coins) that never take taps. The
/// interface's hit test passes over every graphic that is no raycast target, so `onShow` has
/// nothing to take out of it; it keeps the list of what it covers for templates that bind it.
class UnregisterGraphicRaycast : public Component {
public:
    void onShow();
    [[nodiscard]] const std::vector<Ref<UiGraphic>>& Graphics() const { return _allGraphics; }

protected:
    void Created() override;

private:
    std::vector<Ref<UiGraphic>> _allGraphics;
};

}  // namespace zindora
