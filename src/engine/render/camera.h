#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zindora {

class Canvas;

/// An orthographic eye high above the table, looking down the world's -y: world x runs to the right
/// of the picture and world z up it. The game has a main camera and a second one that draws chosen
/// pieces over a dialog; each sees the items whose layer bit is in its mask.
struct Camera {
    /// World x and z at the middle of the picture.
    Vec2 center{};
    /// The world y of the eye; it sees down to `height - depth`.
    float height = 20.0f;
    float depth = 40.0f;
    /// World units across and down the picture.
    Vec2 viewSize{7.2f, 12.8f};
    std::uint32_t layerMask = ~0u;

    /// A camera that shows exactly the canvas's interface units, as the main camera does.
    [[nodiscard]] static Camera Fitting(const Canvas& canvas);

    /// From world to clip space.
    [[nodiscard]] Mat4 ViewProjection() const;
    /// From the world to the canvas's pixels (top-left, y down) and back on the ground plane `y`.
    [[nodiscard]] Vec2 WorldToPixel(Vec3 world, Vec2 canvasPixels) const;
    [[nodiscard]] Vec3 PixelToWorld(Vec2 pixel, Vec2 canvasPixels, float y = 0.0f) const;
    /// The ray a tap at this pixel sends down into the world.
    [[nodiscard]] Ray PixelRay(Vec2 pixel, Vec2 canvasPixels) const;
};

}  // namespace zindora
