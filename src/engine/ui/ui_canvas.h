#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// Makes its node the interface's canvas. Below it, nodes are laid out in UI units from the canvas's
/// middle with y up; its own transform takes those units into the world, 100 to a world unit and UI
/// y along world z, so a button's world position is where 3D code expects it (a coin flies from it,
/// a piece lands on it). The game's roots (main, top, super, and the two roots of 3D things) hang
/// under it; those with a `UiRect` are drawn and tapped, in their order, later ones above.
class UiCanvas : public Component {
public:
    static void Declare(Declaration<UiCanvas>& declare);

    /// In UI units: the reference size on one axis and more on the other, chosen at start.
    [[nodiscard]] Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    [[nodiscard]] Rect CanvasRect() const { return {-_size * 0.5f, _size * 0.5f}; }
    /// A plain child for 3D things, last among the canvas's children, whose own pose undoes the
    /// canvas's: below it, positions are world units again, while it keeps its place in the
    /// drawing order between the interface's roots.
    Node& AddWorldRoot(std::string name);

    /// From a node below the canvas to canvas units.
    [[nodiscard]] Mat4 ToCanvas(const Node& node) const;
    [[nodiscard]] static Vec2 Apply(const Mat4& matrix, Vec2 point) {
        const Vec4 moved = matrix * Vec4(point, 0.0f, 1.0f);
        return {moved.x, moved.y};
    }

    /// The canvas above a node, or null.
    [[nodiscard]] static UiCanvas* Of(const Node& node);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    Vec2 _size{720.0f, 1280.0f};
};

}  // namespace zindora
