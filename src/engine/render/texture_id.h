#pragma once

#include <cstdint>

namespace zindora {

/// A texture the renderer holds. Id 0 is a white pixel, for untextured quads.
using TextureId = std::uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

/// A mesh uploaded to the renderer.
using MeshId = std::uint32_t;

}  // namespace zindora
