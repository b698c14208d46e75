/*
 * Builds the renderer's camera from a node's position and the shared canvas, and converts between
 * interface points, canvas pixels and the world through it. The camera is made anew on each call,
 * so a moved node or a changed canvas counts at once.
 */
#include "engine/world3d/world_camera.h"

#include "engine/render/canvas.h"
#include "engine/scene/node.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(WorldCamera);

void WorldCamera::Declare(Declaration<WorldCamera>& declare) {
    declare.Field("depth", &WorldCamera::depth);
    declare.Field("cullingMask", &WorldCamera::cullingMask);
    declare.Field("stage", &WorldCamera::stage);
    declare.Field("size", &WorldCamera::size);
    declare.Field("viewDepth", &WorldCamera::viewDepth);
}

Camera WorldCamera::View() const {
    const Canvas& canvas = World3D::Get().Screen();
    Camera camera = Camera::Fitting(canvas);
    // The size is half the height, and the width keeps the fitted proportions: size 8 on a fitted
    // 720 by 1280 view gives 9 by 16.
    if (size > 0.0f) {
        const float aspect = camera.viewSize.x / camera.viewSize.y;
        camera.viewSize = {2.0f * size * aspect, 2.0f * size};
    }
    // The table is the x-z plane, so z becomes the centre's second coordinate; the node's rotation
    // is not read.
    const Vec3 at = GetNode().Position();
    camera.center = {at.x, at.z};
    camera.height = at.y;
    camera.depth = viewDepth;
    camera.layerMask = CullingMask();
    return camera;
}

Ray WorldCamera::UiRay(Vec2 ui) const {
    return PixelRay(World3D::Get().Screen().UiToPixel(ui));
}

Ray WorldCamera::PixelRay(Vec2 pixel) const {
    const Canvas& canvas = World3D::Get().Screen();
    return View().PixelRay(pixel, {canvas.PixelWidth(), canvas.PixelHeight()});
}

Vec2 WorldCamera::WorldToUi(Vec3 world) const {
    const Canvas& canvas = World3D::Get().Screen();
    return canvas.PixelToUi(View().WorldToPixel(world, {canvas.PixelWidth(), canvas.PixelHeight()}));
}

void WorldCamera::Enabled() {
    World3D::Get().Draw().AddCamera(*this);
}

void WorldCamera::Disabled() {
    if (World3D::Exists()) World3D::Get().Draw().RemoveCamera(*this);
}

}  // namespace zindora
