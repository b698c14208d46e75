#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_layout.h"

namespace zindora {

/// The rectangle of one piece of interface: every node under a canvas that is drawn, tapped or laid
/// out has one. Its five values are what templates write (`anchorMin`, `anchorMax`, `pivot`, `at`,
/// `size`); the rectangle follows from them and from the parent's rectangle, and is worked out only
/// when someone asks for it after a change, or once a frame for all of them. The node's local
/// position is kept at the pivot, in UI units, so that the world pose is right for 3D code too.
class UiRect : public Component {
public:
    static void Declare(Declaration<UiRect>& declare);

    [[nodiscard]] RectLayout Layout() const { return {_anchorMin, _anchorMax, _pivot, _at, _size}; }
    void SetLayout(const RectLayout& layout);
    [[nodiscard]] Vec2 AnchoredPosition() const { return _at; }
    void SetAnchoredPosition(Vec2 position);
    [[nodiscard]] Vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// The rectangle's real size, whatever its anchors; setting it keeps the pivot where it is.
    [[nodiscard]] Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// Gives the rectangle this place in its parent's rectangle (in the parent's own space).
    void Place(const Rect& wanted);

    /// Around the pivot, in the node's own UI units: where graphics and children are laid.
    [[nodiscard]] const Rect& LocalRect();
    /// The parent's rectangle in the parent's own space; a canvas's for its children.
    [[nodiscard]] Rect ParentRect() const;
    /// Changes whenever the local rectangle does, so that graphics know to rebuild.
    [[nodiscard]] std::uint32_t Revision() {
        Refresh();
        return _revision;
    }

    /// Brings the rectangle and the node's position up to date now.
    void Refresh() { (void)LocalRect(); }

protected:
    void Created() override;

private:
    void Changed() { _dirty = true; }

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _at{};
    Vec2 _size{100.0f, 100.0f};
    Rect _rect;
    Rect _parentRect;
    std::uint32_t _revision = 0;
    bool _dirty = true;
};

}  // namespace zindora
