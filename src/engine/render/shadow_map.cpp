/*
 * Keeps a depth-only framebuffer and works out the sun's matrices for it. SunViewProjection fits
 * an orthographic box around the camera's view, TextureMatrix turns that result into lookup
 * coordinates, and BindForDrawing directs draws into the map. Both passes must use the same sun
 * matrix, or shadows drift away from their casters.
 */
#include "engine/render/shadow_map.h"

#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/world_draw_list.h"

namespace zindora {

ShadowMap::ShadowMap() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a sampler2DShadow lookup returns how much of the spot is lit instead of
    // a depth, and linear filtering can blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // There is no colour attachment, so colour drawing and reading are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the GL driver cannot keep a shadow map");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

Mat4 ShadowMap::SunViewProjection(const Lighting& lighting, const Camera& camera) {
    const Vec3 travel = glm::normalize(lighting.sunDirection);
    const Vec3 middle(camera.center.x, (lighting.shadowFloor + lighting.shadowCeiling) * 0.5f,
                      camera.center.y);
    // lookAt needs an up vector that isn't parallel to the view. A sun travelling along z, such as
    // (0, 0, -1), takes x instead.
    const Vec3 up = std::abs(travel.z) < 0.99f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    // The distance of 20 doesn't limit the scene, because the near and far planes are fitted to
    // the corners below.
    const Mat4 view = glm::lookAtRH(middle - travel * 20.0f, middle, up);
    // Starting from the opposite extremes lets the first corner set both bounds.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    const Vec2 half = camera.viewSize * 0.5f;
    for (const float x : {-half.x, half.x}) {
        for (const float y : {lighting.shadowFloor, lighting.shadowCeiling}) {
            for (const float z : {-half.y, half.y}) {
                const Vec3 corner = Vec3(view * Vec4(camera.center.x + x, y, camera.center.y + z, 1.0f));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }
    // A margin keeps the soft edge's samples inside the map at the picture's borders.
    const Vec3 margin = Vec3(high - low) * Vec3(0.02f, 0.02f, 0.0f);
    // Each side grows by 2 percent, so a box 10 wide becomes 10.4. Depth gets its own slack of one
    // unit at each end in the projection.
    low -= margin;
    high += margin;
    // Looking down its -z, the sun's near plane is at the box's highest z.
    return glm::orthoRH_NO(low.x, high.x, low.y, high.y, -high.z - 1.0f, -low.z + 1.0f) * view;
}

Mat4 ShadowMap::TextureMatrix(const Mat4& sunViewProjection) {
    // The scale applies first, then the shift: -1 goes to 0 and 1 goes to 1, for depth as well as
    // for x and y.
    const Mat4 toTexture = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    return toTexture * sunViewProjection;
}

// The viewport changes along with the framebuffer and nothing is cleared, so the caller clears the
// depth and later sets both back.
void ShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
}

}  // namespace zindora
