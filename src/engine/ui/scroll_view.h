#pragma once

#include "engine/core/event.h"
#include "engine/scene/component_type.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_axis.h"

namespace zindora {

class UiRect;

/// A viewport that its content slides in: dragged with inertia, pulled past its ends and springing
/// back, scrolled by the wheel, and clipped to the viewport. The node is the viewport; `content` is
/// a child anchored at the viewport's top (vertical) or left (horizontal), which the view moves.
/// Buttons inside still take taps; a drag past the threshold goes to the view instead.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    static void Declare(Declaration<ScrollView>& declare);

    [[nodiscard]] UiRect* Content() const { return _content.Get(); }
    void SetContent(UiRect& content) { _content = &content; }
    [[nodiscard]] ScrollAxis& Axis() { return _axis; }
    [[nodiscard]] ScrollDirection Direction() const { return _direction; }
    /// 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
    [[nodiscard]] float NormalizedPosition() const { return _axis.Normalized(); }
    void SetNormalizedPosition(float position);
    /// Jumps the content to `offset` units from its start (its top, or its left), and stops it.
    void SetOffset(float offset);
    /// The viewport's length along the scrolling axis.
    [[nodiscard]] float ViewportLength();
    void SetContentLength(float length);

    void Grab(const UiPointer& pointer) override;
    void BeginDrag(const UiPointer& pointer) override;
    void Drag(const UiPointer& pointer) override;
    void EndDrag(const UiPointer& pointer) override;
    void Scroll(const UiPointer& pointer) override;

    /// The normalised position, whenever the content moved.
    Event<float> onValueChanged;

protected:
    void Created() override;
    void Update() override;

private:
    [[nodiscard]] float Along(Vec2 point) const {
        return _direction == ScrollDirection::Vertical ? point.y : point.x;
    }
    void SyncLengths();
    void PlaceContent();

    Ref<UiRect> _content;
    ScrollDirection _direction = ScrollDirection::Vertical;
    ScrollBounds _bounds = ScrollBounds::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _wheelStep = 40.0f;
    ScrollAxis _axis{ScrollDirection::Vertical};
};

}  // namespace zindora
