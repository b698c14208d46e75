/*
 * Converts between the world, clip space and canvas pixels for an eye looking straight down.
 * WorldToPixel and PixelToWorld undo each other in x and z, and PixelRay starts from the latter.
 */
#include "engine/render/camera.h"

#include "engine/render/canvas.h"

namespace zindora {

Camera Camera::Fitting(const Canvas& canvas) {
    Camera camera;
    camera.viewSize = canvas.UiSize() / kUiUnitsPerWorldUnit;
    return camera;
}

Mat4 Camera::ViewProjection() const {
    // Clip z runs from -1 at the eye to 1 at its deepest, so nearer means a smaller depth value.
    const Vec2 half = viewSize * 0.5f;
    Mat4 m(0.0f);
    m[0][0] = 1.0f / half.x;
    m[3][0] = -center.x / half.x;
    m[2][1] = 1.0f / half.y;
    m[3][1] = -center.y / half.y;
    // With height 20 and depth 40, world y of 20, 0 and -20 gives clip z of -1, 0 and 1.
    m[1][2] = -2.0f / depth;
    m[3][2] = 2.0f * height / depth - 1.0f;
    m[3][3] = 1.0f;
    return m;
}

Vec2 Camera::WorldToPixel(Vec3 world, Vec2 canvasPixels) const {
    const Vec2 normalized = (Vec2(world.x, world.z) - center) / viewSize + 0.5f;
    // Pixel y counts downwards while world z runs up the picture, hence the 1 - y.
    return {normalized.x * canvasPixels.x, (1.0f - normalized.y) * canvasPixels.y};
}

Vec3 Camera::PixelToWorld(Vec2 pixel, Vec2 canvasPixels, float y) const {
    const Vec2 normalized(pixel.x / canvasPixels.x, 1.0f - pixel.y / canvasPixels.y);
    const Vec2 ground = center + (normalized - 0.5f) * viewSize;
    return {ground.x, y, ground.y};
}

Ray Camera::PixelRay(Vec2 pixel, Vec2 canvasPixels) const {
    return {PixelToWorld(pixel, canvasPixels, height), Vec3(0.0f, -1.0f, 0.0f)};
}

}  // namespace zindora
