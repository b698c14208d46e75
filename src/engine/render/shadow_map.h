#pragma once

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace zindora {

struct Camera;
struct Lighting;

/// Depth seen from the sun, for the soft shadows the pieces cast on the table and on each other.
class ShadowMap {
public:
    static constexpr int kSize = 2048;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// From world to the sun's clip space, fitted around what the camera sees between the lighting's
    /// shadow floor and ceiling.
    [[nodiscard]] static Mat4 SunViewProjection(const Lighting& lighting, const Camera& camera);
    /// The same, into the map's texture coordinates and depth.
    [[nodiscard]] static Mat4 TextureMatrix(const Mat4& sunViewProjection);

    void BindForDrawing() const;
    [[nodiscard]] GLuint Texture() const { return _texture; }

private:
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
};

}  // namespace zindora
