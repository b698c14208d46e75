#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl.h"

namespace zindora {

/// The canvas's picture: drawn multisampled into sRGB storage, so that blending and filtering happen
/// in linear light, then resolved into a texture that the window shows and screenshots read.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] int Samples() const { return _samples; }

    void BindForDrawing() const;
    void Resolve() const;
    [[nodiscard]] GLuint Picture() const { return _picture; }
    /// The resolved picture's sRGB bytes, rows from the top.
    void ReadPixels(std::vector<std::uint8_t>& pixels) const;

private:
    int _width;
    int _height;
    int _samples;
    GLuint _drawFramebuffer = 0;
    GLuint _colorBuffer = 0;
    GLuint _depthBuffer = 0;
    GLuint _resolveFramebuffer = 0;
    GLuint _picture = 0;
};

}  // namespace zindora
