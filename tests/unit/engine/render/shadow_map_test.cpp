/*
 * Checks the sun's matrices by carrying world points into shadow texture space. The corners of the
 * volume the camera sees must land between 0 and 1 on all three axes, and two points on one sun
 * ray must share a texture position and differ in depth.
 */
#include "engine/render/shadow_map.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/world_draw_list.h"

namespace zindora {
namespace {

TEST(ShadowMap, TheSunSeesAllThatTheCameraSeesBetweenFloorAndCeiling) {
    // Straight down and nearly straight down are the awkward cases, where the sun runs along the
    // vertical axis.
    for (const Vec3 sun :
         {Vec3(0.4f, -1, -0.5f), Vec3(0, -1, 0), Vec3(0, -1, 1e-4f), Vec3(-1, -0.3f, 0.2f)}) {
        Lighting lighting;
        lighting.sunDirection = sun;
        Camera camera;
        camera.center = {0.5f, -1.0f};
        const Mat4 sunClip = ShadowMap::SunViewProjection(lighting, camera);
        const Mat4 texture = ShadowMap::TextureMatrix(sunClip);
        for (const float x : {-3.6f, 3.6f}) {
            for (const float y : {lighting.shadowFloor, lighting.shadowCeiling}) {
                for (const float z : {-6.4f, 6.4f}) {
                    const Vec4 p = texture * Vec4(camera.center.x + x, y, camera.center.y + z, 1.0f);
                    for (int axis = 0; axis < 3; ++axis) {
                        EXPECT_GE(p[axis], 0.0f);
                        EXPECT_LE(p[axis], 1.0f);
                    }
                }
            }
        }
        // Higher up is nearer the sun, so it shadows what lies below it.
        const Vec4 high = texture * Vec4(0, 3, 0, 1);
        // Follows the ray down to y = 0: for the first sun it ends at (1.2, 0, -1.5).
        const Vec4 low =
            texture * Vec4(Vec3(0, 3, 0) + glm::normalize(sun) * (3.0f / -glm::normalize(sun).y), 1);
        EXPECT_NEAR(high.x, low.x, 1e-4f);
        EXPECT_NEAR(high.y, low.y, 1e-4f);
        EXPECT_LT(high.z, low.z);
    }
}

}  // namespace
}  // namespace zindora
