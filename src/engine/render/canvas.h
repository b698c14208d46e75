#pragma once

#include "engine/core/math.h"

namespace zindora {

/// The picture the game draws, and how its pixels, interface units and world units meet. The
/// interface is laid out for 720 x 1280 units; a canvas of another shape shows more units across or
/// down, never fewer, so nothing designed for the reference falls off the edge. Unit (0, 0) is the
/// canvas's middle, y up, and lies on the world's origin seen from the main camera.
class Canvas {
public:
    static constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

    Canvas(int pixelWidth, int pixelHeight);

    [[nodiscard]] int PixelWidth() const { return _pixelWidth; }
    [[nodiscard]] int PixelHeight() const { return _pixelHeight; }
    /// The canvas's size in interface units; the reference size on one axis, more on the other.
    [[nodiscard]] Vec2 UiSize() const { return _uiSize; }
    [[nodiscard]] float PixelsPerUnit() const { return static_cast<float>(_pixelHeight) / _uiSize.y; }

    /// Pixels count from the top-left corner, y down.
    [[nodiscard]] Vec2 UiToPixel(Vec2 ui) const;
    [[nodiscard]] Vec2 PixelToUi(Vec2 pixel) const;
    /// The world half of the interface: 100 units to a world unit, interface y along world z.
    [[nodiscard]] static Vec3 UiToWorld(Vec2 ui, float height = 0.0f) {
        return {ui.x / kUiUnitsPerWorldUnit, height, ui.y / kUiUnitsPerWorldUnit};
    }
    [[nodiscard]] static Vec2 WorldToUi(Vec3 world) { return Vec2(world.x, world.z) * kUiUnitsPerWorldUnit; }

    /// Where this canvas stands in a window's drawable of `width` x `height` pixels: as large as
    /// fits with its shape kept, centred, the rest left black.
    [[nodiscard]] PixelRect Letterbox(int width, int height) const;
    /// A point of the drawable (in its pixels) as a pixel of a canvas drawn at `letterbox`.
    [[nodiscard]] Vec2 DrawableToPixel(Vec2 drawable, const PixelRect& letterbox) const;

private:
    int _pixelWidth;
    int _pixelHeight;
    Vec2 _uiSize{};
};

}  // namespace zindora
