/*
 * Builds the smaller levels of a picture on the CPU, each from the one before. MipLevels checks
 * the input and calls HalfLevel until both sides are one pixel. HalfLevel averages blocks of two
 * by two pixels, with one table decoding sRGB bytes to linear light and another encoding the
 * average back. The tables are the only shared state; they are filled on first use, which the
 * language guards between threads, and then only read.
 */
#include "engine/render/mip_levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/error.h"

namespace zindora {
namespace {

/// Linear light in sixteen bits, enough that encoding it back is exact to the byte.
constexpr int kLinearSteps = 65535;

// Byte 10 is 0.039 and takes the straight part of the curve, giving about 0.00304; from byte 11 on
// the power applies.
const std::array<float, 256>& ToLinear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return values;
    }();
    return table;
}

// Indexed by linear light times kLinearSteps, so it has 65536 entries with both ends included.
const std::vector<std::uint8_t>& ToSrgb() {
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> values(kLinearSteps + 1);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double l = static_cast<double>(i) / kLinearSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
            values[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
        }
        return values;
    }();
    return table;
}

}  // namespace

// An odd side loses its last row or column: a width of 5 gives 2, made from columns 0 to 3.
MipLevel HalfLevel(const MipLevel& level) {
    const std::array<float, 256>& linear = ToLinear();
    const std::vector<std::uint8_t>& srgb = ToSrgb();
    MipLevel half{std::max(1, level.width / 2), std::max(1, level.height / 2), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // A side of one pixel is not halved: its two source pixels along it are one.
    const int stepX = level.width > 1 ? 1 : 0;
    const int stepY = level.height > 1 ? 1 : 0;
    const auto at = [&level](int x, int y) { return (static_cast<std::size_t>(y) * level.width + x) * 4; };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int left = x * 2;
            const int top = y * 2;
            // When a side is one pixel the same offsets appear twice, so the sum still has four
            // terms and the division by four holds.
            const std::array<std::size_t, 4> corners{at(left, top), at(left + stepX, top),
                                                     at(left, top + stepY), at(left + stepX, top + stepY)};
            std::uint8_t* out = &half.pixels[(static_cast<std::size_t>(y) * half.width + x) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                float sum = 0;
                for (const std::size_t corner : corners) sum += linear[level.pixels[corner + channel]];
                // Two black and two white pixels sum to 2.0, which picks entry 32768 and gives
                // byte 188, where averaging the bytes would give about 128. Four white ones reach
                // the last entry, 65535.
                out[channel] = srgb[static_cast<std::size_t>(std::lround(sum * 0.25f * kLinearSteps))];
            }
            int alpha = 0;
            for (const std::size_t corner : corners) alpha += level.pixels[corner + 3];
            // Adding 2 rounds to the nearest: alphas 255, 255, 0 and 0 sum to 510 and give 128.
            out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

// A 5x3 picture yields 5x3, 2x1 and 1x1. Empty sizes and byte counts that do not match throw
// before any level is made.
std::vector<MipLevel> MipLevels(int width, int height, std::vector<std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) throw Error("a picture of {}x{} pixels is empty", width, height);
    if (pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw Error("a {}x{} picture needs {} bytes, not {}", width, height,
                    static_cast<std::size_t>(width) * height * 4, pixels.size());
    std::vector<MipLevel> levels;
    // The full-size level takes over the caller's bytes without a copy; the error text above has
    // read their count by then.
    levels.push_back({width, height, std::move(pixels)});
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalfLevel(levels.back()));
    return levels;
}

}  // namespace zindora
