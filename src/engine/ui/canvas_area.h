#pragma once

#include "engine/core/math.h"

namespace zindora {

/// How much larger than the reference the canvas is along each axis, and the smaller and larger of
/// the two. Widgets that must grow with a long or a wide screen multiply by these.
struct UiScaleFactors {
    float x = 1.0f;
    float y = 1.0f;
    float min = 1.0f;
    float max = 1.0f;
};

/// The canvas as the interface lays itself out in it. Screens are drawn for 720 x 1280 units; the
/// renderer's canvas picks the real size at start, the reference on one axis and more on the other,
/// and maps pixels to units. Here is what layouts need on top: the scale factors, and the part of
/// the canvas that no notch, rounded corner or system bar covers. Canvas space has its origin at
/// the canvas's middle, y up.
class CanvasArea {
public:
    static constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

    /// `safeArea` is in canvas units; an empty one counts as the whole canvas.
    explicit CanvasArea(Vec2 size, const Rect& safeArea = {});

    [[nodiscard]] Vec2 Size() const { return _size; }
    [[nodiscard]] Rect Bounds() const { return {-_size * 0.5f, _size * 0.5f}; }
    [[nodiscard]] const Rect& SafeArea() const { return _safeArea; }
    /// How far the safe area's top lies below the canvas's top: what a panel lowers its top edge by
    /// to keep its content clear of a notch.
    [[nodiscard]] float TopInset() const { return _size.y * 0.5f - _safeArea.max.y; }
    [[nodiscard]] UiScaleFactors ScaleFactors() const;

private:
    Vec2 _size;
    Rect _safeArea;
};

}  // namespace zindora
