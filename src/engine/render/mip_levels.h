#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zindora {

/// One level of a mipmapped picture: four bytes a pixel, sRGB colour with straight alpha, rows from
/// the top.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A picture with every smaller level down to one pixel, each half the one before (rounded down),
/// made as the GL makes them for an sRGB texture: colour averaged in linear light, alpha as it is.
/// Pure arithmetic, so it can run away from the thread that owns the GL context.
[[nodiscard]] std::vector<MipLevel> MipLevels(int width, int height, std::vector<std::uint8_t> pixels);

/// The level below `level`.
[[nodiscard]] MipLevel HalfLevel(const MipLevel& level);

}  // namespace zindora
