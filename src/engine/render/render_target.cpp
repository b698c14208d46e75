/*
 * Owns two framebuffers of the same size: a multisampled one for drawing, with colour and
 * depth-stencil, and a plain one whose colour is a texture. A frame goes through BindForDrawing,
 * the draws and then Resolve, which copies the finished colour into the texture. Picture and
 * ReadPixels see only what the last Resolve left there. The constructor, the destructor and the
 * methods that touch GL need the context current.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zindora {

// The size is fixed for the object's life; another size needs another target.
RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The driver's limit wins over the request: 8 samples asked where 4 are possible gives 4, and
    // Samples reports 4. Zero means no multisampling.
    _samples = std::clamp(samples, 0, static_cast<int>(most));

    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_SRGB8_ALPHA8, width, height);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    // Depth and colour must have the same sample count, or the framebuffer is not complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &_drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the GL driver cannot draw a {}x{} canvas with {} samples", width, height, _samples);
    }

    glGenTextures(1, &_picture);
    glBindTexture(GL_TEXTURE_2D, _picture);
    // The format equals the colour buffer's, which a multisampled blit requires in OpenGL ES 3.0.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_SRGB8_ALPHA8, width, height);
    // GL's default minifying filter chooses between mip levels, and this texture has just one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the GL driver cannot keep a {}x{} picture", width, height);
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_drawFramebuffer);
    glDeleteFramebuffers(1, &_resolveFramebuffer);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteTextures(1, &_picture);
}

// Must come before each frame's draws, as both the constructor and Resolve leave another
// framebuffer bound.
void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glViewport(0, 0, _width, _height);
}

// Resolving needs source and destination rectangles of the same size, so any scaling is left to
// whoever shows the texture. Depth and stencil are not copied. The window's framebuffer is bound
// afterwards.
void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The vector is resized to fit, so a caller can reuse one across calls. Before the first Resolve
// the texture holds nothing defined.
void RenderTarget::ReadPixels(std::vector<std::uint8_t>& pixels) const {
    const size_t row = static_cast<size_t>(_width) * 4;
    pixels.resize(row * _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; pictures count them from the top.
    for (int y = 0; y < _height / 2; ++y) {
        // Rows swap in pairs from the outside in: with a height of 5, rows 0 and 4, then 1 and 3,
        // while row 2 stays.
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<ptrdiff_t>((_height - 1 - y) * row));
    }
}

}  // namespace zindora
