#include "engine/ui/canvas_area.h"

#include <algorithm>

namespace zindora {

CanvasArea::CanvasArea(Vec2 size, const Rect& safeArea) : _size(glm::max(size, Vec2{1.0f})) {
    _safeArea = safeArea.IsEmpty() ? Bounds() : safeArea.Intersect(Bounds());
    // A safe area reported wholly off the canvas is nonsense; the whole canvas is safer than none.
    if (_safeArea.IsEmpty()) _safeArea = Bounds();
}

UiScaleFactors CanvasArea::ScaleFactors() const {
    const Vec2 scale = _size / kReferenceSize;
    return {scale.x, scale.y, std::min(scale.x, scale.y), std::max(scale.x, scale.y)};
}

}  // namespace zindora
