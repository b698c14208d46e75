/*
 * Lowers a panel's top edge by topInset once, at creation, so later changes to the inset have no
 * effect.
 */
#include "framework/ui/area_fit_mono.h"

#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(AreaFitMono);

void AreaFitMono::Declare(Declaration<AreaFitMono>& declare) {
    declare.Field("bUpOffset", &AreaFitMono::bUpOffset);
}

void AreaFitMono::Created() {
    if (topInset == 0.0f || !bUpOffset) return;
    auto& rect = GetNode().GetOrAddComponent<UiRect>();
    // The bottom edge stays; the top comes down.
    const RectLayout layout = rect.Layout();
    rect.SetSizeDelta(layout.sizeDelta - Vec2{0.0f, topInset});
    // With pivot y 0.5 and an inset of 40, the height loses 40 and the pivot drops 20.
    rect.SetAnchoredPosition(layout.anchoredPosition - Vec2{0.0f, topInset * layout.pivot.y});
}

}  // namespace zindora
