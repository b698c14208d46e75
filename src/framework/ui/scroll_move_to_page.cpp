/*
 * Turns a finished drag into a step of one page and glides the strip there over the following
 * frames. EndDrag picks the direction, ChangePage checks the step and sets the target, and Update
 * moves the strip while `_centering` holds.
 */
#include "framework/ui/scroll_move_to_page.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(ScrollMoveToPage);

void ScrollMoveToPage::Declare(Declaration<ScrollMoveToPage>& declare) {
    declare.Field("_container", &ScrollMoveToPage::_container);
    declare.Field("activeListItems", &ScrollMoveToPage::activeListItems);
    declare.Field("pageTex", &ScrollMoveToPage::pageTex);
}

void ScrollMoveToPage::BeginDrag(const UiPointer& pointer) {
    // Otherwise Update would pull the strip towards the old page during the drag.
    _centering = false;
    downPos = pointer.position;
}

void ScrollMoveToPage::EndDrag(const UiPointer& pointer) {
    upPos = pointer.position;
    ChangePage(downPos.x - upPos.x > 0.0f ? 1 : -1);
}

void ScrollMoveToPage::ChangePage(int step) {
    if (step == 0) return;
    const int page = activeIndex + step;
    if (page < 0 || page >= static_cast<int>(activeListItems.size())) return;
    UiRect* target = activeListItems[static_cast<std::size_t>(page)].Get();
    if (target == nullptr) return;
    _selectedIndex = page;
    activeIndex = page;
    if (Label* text = pageTex.Get()) text->SetText(Format("{0}/{1}", page + 1, activeListItems.size()));
    // The strip moves opposite to the page: one at x 600 needs the strip at -600.
    _targetPos = -target->GetNode().LocalPosition().x;
    _centering = true;
}

void ScrollMoveToPage::Update() {
    UiRect* strip = _container.Get();
    if (!_centering || strip == nullptr) return;
    const float now = strip->AnchoredPosition().x;
    // A frame of 0.02 s covers 0.2 of the way left; the clamp keeps a frame longer than 0.1 s from
    // overshooting.
    const float share = std::clamp(Clock::Get().Delta() * kGlideRate, 0.0f, 1.0f);
    float next = now + (_targetPos - now) * share;
    // Each step covers only a share of the rest, so the last stretch is jumped to end the glide.
    if (std::abs(_targetPos - next) < kSnap) {
        next = _targetPos;
        _centering = false;
    }
    strip->SetAnchoredPosition({next, strip->AnchoredPosition().y});
}

}  // namespace zindora
