/*
 * Fixes the canvas's size in interface units at construction and derives the conversions between
 * units, canvas pixels and drawable pixels from it.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace zindora {

Canvas::Canvas(int pixelWidth, int pixelHeight) : _pixelWidth(pixelWidth), _pixelHeight(pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        throw Error("a canvas of {}x{} pixels is empty", pixelWidth, pixelHeight);
    const Vec2 pixels(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    // The larger ratio wins, so neither axis falls below the reference: 1080 x 1440 pixels give
    // max(0.667, 0.889), hence 960 x 1280 units.
    const float unitsPerPixel = std::max(kReferenceSize.x / pixels.x, kReferenceSize.y / pixels.y);
    _uiSize = pixels * unitsPerPixel;
}

Vec2 Canvas::UiToPixel(Vec2 ui) const {
    const float scale = PixelsPerUnit();
    return {(ui.x + _uiSize.x * 0.5f) * scale, (_uiSize.y * 0.5f - ui.y) * scale};
}

Vec2 Canvas::PixelToUi(Vec2 pixel) const {
    const float scale = PixelsPerUnit();
    return {pixel.x / scale - _uiSize.x * 0.5f, _uiSize.y * 0.5f - pixel.y / scale};
}

PixelRect Canvas::Letterbox(int width, int height) const {
    // A 720 x 1280 canvas in a 1000 x 1280 drawable has fit 1 and stands at x = 140, with bars on
    // both sides.
    const double fit =
        std::min(static_cast<double>(width) / _pixelWidth, static_cast<double>(height) / _pixelHeight);
    // At least one pixel remains, because DrawableToPixel divides by the box's size.
    const int boxWidth = std::clamp(static_cast<int>(std::lround(_pixelWidth * fit)), 1, std::max(width, 1));
    const int boxHeight =
        std::clamp(static_cast<int>(std::lround(_pixelHeight * fit)), 1, std::max(height, 1));
    return {(width - boxWidth) / 2, (height - boxHeight) / 2, boxWidth, boxHeight};
}

Vec2 Canvas::DrawableToPixel(Vec2 drawable, const PixelRect& letterbox) const {
    // Points over the bars are not clamped and land outside the canvas.
    const Vec2 inBox = drawable - Vec2(static_cast<float>(letterbox.x), static_cast<float>(letterbox.y));
    return inBox * Vec2(static_cast<float>(_pixelWidth) / static_cast<float>(letterbox.width),
                        static_cast<float>(_pixelHeight) / static_cast<float>(letterbox.height));
}

}  // namespace zindora
