#pragma once

#include "engine/core/math.h"

namespace zindora {

/// Where a piece of interface sits inside its parent: anchors pin its edges to fractions of the
/// parent's rectangle, the pivot is the point that the anchored position places (and about which it
/// turns and scales), and the size delta is what the rectangle adds to the span of its anchors.
/// Templates write these five values; layouts, tweens of size and the notch fit change them.
///
/// Rectangles here are in the parent's own space, whose origin is the parent's pivot. The node's
/// local position is the pivot point that `PivotIn` gives.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    [[nodiscard]] Vec2 SizeIn(const Rect& parent) const;
    /// The point of the parent where the pivot lies.
    [[nodiscard]] Vec2 PivotIn(const Rect& parent) const;
    [[nodiscard]] Rect RectIn(const Rect& parent) const;
    /// The rectangle in its own space, around the pivot: what children and graphics are laid in.
    [[nodiscard]] Rect LocalRect(const Rect& parent) const;

    /// Changes the size only; the pivot stays where it is.
    void SetSize(const Rect& parent, Vec2 size);
    void SetWidth(const Rect& parent, float width);
    void SetHeight(const Rect& parent, float height);

    /// Moves the pivot to a point of the parent; the size stays.
    void SetPivotPosition(const Rect& parent, Vec2 point);

    /// Gives the rectangle exactly this place in the parent, keeping anchors and pivot.
    void Place(const Rect& parent, const Rect& wanted);

    /// The distances of the rectangle's lower-left and upper-right corners from their anchors.
    [[nodiscard]] Vec2 OffsetMin() const;
    [[nodiscard]] Vec2 OffsetMax() const;
    /// Moves one corner and leaves the opposite one where it is.
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    /// Anchors at the parent's corners and no offsets: the parent's whole rectangle.
    [[nodiscard]] static RectLayout Stretched();

    bool operator==(const RectLayout&) const = default;
};

}  // namespace zindora
