#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zindora {

/// A signed distance field made from a glyph's coverage bitmap (a byte a pixel, 255 fully covered).
/// The field is `spread` pixels wider than the bitmap on every side. A value is 128 on the outline,
/// above inside and below outside, and moves by 128 over `spread` pixels, clamped to 0..255.
///
/// The outline is placed between pixels from their coverage, at sub-pixel precision, along the
/// coverage's gradient; each pixel of the field then takes the distance to the nearest outline point,
/// carried across the bitmap in two sweeps. Linear in the field's size.
class DistanceField {
public:
    /// `coverage` holds `height` rows of `width` bytes, each row `pitch` bytes after the one before.
    void Make(std::span<const std::uint8_t> coverage, int width, int height, int pitch, int spread);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    /// `Height()` rows of `Width()` bytes.
    [[nodiscard]] std::span<const std::uint8_t> Values() const { return _values; }

private:
    struct Nearest {
        /// The outline point nearest found so far, relative to the pixel's centre.
        float dx = 0.0f;
        float dy = 0.0f;
        float squared = 0.0f;
    };

    void Seed(std::span<const std::uint8_t> coverage, int width, int height, int pitch, int spread);
    void Sweep();
    void Offer(Nearest& to, const Nearest& from, float stepX, float stepY);

    int _width = 0;
    int _height = 0;
    // Kept between glyphs, so that a new glyph allocates nothing once the largest has been made.
    std::vector<float> _coverage;
    std::vector<Nearest> _nearest;
    std::vector<std::uint8_t> _values;
};

}  // namespace zindora
