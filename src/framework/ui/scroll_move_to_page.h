#pragma once

#include <vector>

#include "engine/scene/component_type.h"
#include "engine/ui/pointer_handlers.h"

namespace zindora {

class Label;
class UiRect;

/// A strip of pages that a swipe turns one page at a time, gliding to centre the new page: the
/// pages of a help dialog. `pageTex` shows "2/5".
class ScrollMoveToPage : public Component, public IDragHandler {
public:
    static void Declare(Declaration<ScrollMoveToPage>& declare);

    [[nodiscard]] int SelectedIndex() const { return _selectedIndex; }
    /// Nothing for a step of 0 or one that leaves the pages.
    void ChangePage(int step);

    void BeginDrag(const UiPointer& pointer) override;
    void Drag(const UiPointer& /*pointer*/) override {}
    void EndDrag(const UiPointer& pointer) override;

protected:
    void Update() override;

private:
    static constexpr float kGlideRate = 10.0f;
    static constexpr float kSnap = 0.1f;

    Ref<UiRect> _container;
    std::vector<Ref<UiRect>> activeListItems;
    Ref<Label> pageTex;
    float _targetPos = 0.0f;
    bool _centering = false;
    Vec2 downPos{};
    Vec2 upPos{};
    int _selectedIndex = -1;
    /// No page is current before the first swipe, so the first swipe onward shows the first page.
    int activeIndex = -1;
};

}  // namespace zindora
