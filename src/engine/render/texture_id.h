#pragma once

#include <cstdint>

namespace zindora {

/// A texture the renderer holds. Id 0 is a white pixel, for untextured quads.
using TextureId = std::uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

/// How the bytes of a bitmap read.
enum class PixelFormat : std::uint8_t {
    /// Four bytes a pixel, sRGB colour and straight alpha: pictures and atlases.
    Rgba,
    /// One byte a pixel of coverage, drawn as white with that alpha: glyph atlases.
    Alpha,
};

/// A mesh uploaded to the renderer.
using MeshId = std::uint32_t;

}  // namespace zindora
