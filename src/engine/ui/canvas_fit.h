#pragma once

#include "engine/core/math.h"

namespace zindora {

/// How much the canvas is larger than the reference along each axis, and the smaller and larger of
/// the two. Widgets that must grow with a long or wide screen multiply by these.
struct UiScaleFactors {
    float x = 1.0f;
    float y = 1.0f;
    float min = 1.0f;
    float max = 1.0f;
};

/// The interface's canvas on one window. Screens are drawn for 720 x 1280 units; on another shape the
/// canvas grows along one axis so that the reference always fits whole (a long phone gets more
/// height, a tablet more width). Shapes beyond 3:4 and 9:21 are letterboxed to the nearest of the two.
/// The canvas's size is chosen once, at start; when the window changes afterwards the same canvas is
/// scaled into it and letterboxed.
///
/// Canvas space has its origin at the canvas's centre and y up. Window pixels have theirs at the
/// window's top-left with y down, as the platform reports them.
class CanvasFit {
public:
    static constexpr Vec2 kReferenceSize{720.0f, 1280.0f};
    /// Width over height of the widest and the narrowest window that the canvas follows.
    static constexpr float kWidestAspect = 3.0f / 4.0f;
    static constexpr float kNarrowestAspect = 9.0f / 21.0f;

    /// The canvas for a window of this many pixels, with the whole window safe.
    [[nodiscard]] static Vec2 CanvasSizeFor(Vec2 windowPixels);

    /// `safeArea` is in window pixels, as the platform reports it; an empty one counts as the whole window.
    CanvasFit(Vec2 canvasSize, Vec2 windowPixels, const Rect& safeArea = {});

    [[nodiscard]] Vec2 Size() const { return _size; }
    [[nodiscard]] Rect CanvasRect() const { return {-_size * 0.5f, _size * 0.5f}; }
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Where the canvas is drawn, in window pixels: the whole window but for the letterbox bars.
    [[nodiscard]] const Rect& Viewport() const { return _viewport; }
    /// The part of the canvas that no notch, rounded corner or system bar covers.
    [[nodiscard]] const Rect& SafeArea() const { return _safeArea; }
    /// How far the safe area's top lies below the canvas's top: what a panel lowers its top edge by.
    [[nodiscard]] float TopInset() const { return _size.y * 0.5f - _safeArea.max.y; }
    [[nodiscard]] UiScaleFactors ScaleFactors() const;

    [[nodiscard]] Vec2 ToCanvas(Vec2 windowPixel) const;
    [[nodiscard]] Vec2 ToWindow(Vec2 canvasPoint) const;

private:
    Vec2 _size;
    Vec2 _window;
    float _pixelsPerUnit = 1.0f;
    Rect _viewport;
    Rect _safeArea;
};

}  // namespace zindora
