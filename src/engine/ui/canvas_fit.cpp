/*
 * Picks a canvas size from a window's shape, then fits that canvas into a window with one uniform
 * scale and centred bars. The constructor derives scale and viewport first, since both point
 * conversions and the safe area depend on them.
 */
#include "engine/ui/canvas_fit.h"

#include <algorithm>

namespace zindora {

Vec2 CanvasFit::CanvasSizeFor(Vec2 windowPixels) {
    // A window without area has no aspect to divide by, so it gets the reference size.
    if (windowPixels.x <= 0.0f || windowPixels.y <= 0.0f) return kReferenceSize;
    const float aspect = std::clamp(windowPixels.x / windowPixels.y, kNarrowestAspect, kWidestAspect);
    const float referenceAspect = kReferenceSize.x / kReferenceSize.y;
    // A 1080 x 2400 window has aspect 0.45, below 0.5625, so the canvas becomes 720 x 1600.
    if (aspect < referenceAspect) return {kReferenceSize.x, kReferenceSize.x / aspect};
    return {kReferenceSize.y * aspect, kReferenceSize.y};
}

CanvasFit::CanvasFit(Vec2 canvasSize, Vec2 windowPixels, const Rect& safeArea)
    : _size(canvasSize), _window(glm::max(windowPixels, Vec2{1.0f})) {
    // The smaller ratio keeps the whole canvas inside the window; the other axis gets the bars.
    _pixelsPerUnit = std::min(_window.x / _size.x, _window.y / _size.y);
    const Vec2 drawn = _size * _pixelsPerUnit;
    _viewport.min = (_window - drawn) * 0.5f;
    _viewport.max = _viewport.min + drawn;

    const Rect safePixels = safeArea.IsEmpty() ? Rect{{}, _window} : safeArea;
    // Window y runs down, so the pixel rectangle's top is its min.
    const Vec2 lowerLeft = ToCanvas({safePixels.min.x, safePixels.max.y});
    const Vec2 upperRight = ToCanvas({safePixels.max.x, safePixels.min.y});
    // Clipping drops whatever part of the safe area lies over the letterbox bars.
    _safeArea = Rect{lowerLeft, upperRight}.Intersect(CanvasRect());
    if (_safeArea.IsEmpty()) _safeArea = CanvasRect();
}

UiScaleFactors CanvasFit::ScaleFactors() const {
    const Vec2 scale = _size / kReferenceSize;
    return {scale.x, scale.y, std::min(scale.x, scale.y), std::max(scale.x, scale.y)};
}

Vec2 CanvasFit::ToCanvas(Vec2 windowPixel) const {
    const Vec2 fromTopLeft = (windowPixel - _viewport.min) / _pixelsPerUnit;
    return {fromTopLeft.x - _size.x * 0.5f, _size.y * 0.5f - fromTopLeft.y};
}

Vec2 CanvasFit::ToWindow(Vec2 canvasPoint) const {
    const Vec2 fromTopLeft{canvasPoint.x + _size.x * 0.5f, _size.y * 0.5f - canvasPoint.y};
    return _viewport.min + fromTopLeft * _pixelsPerUnit;
}

}  // namespace zindora
