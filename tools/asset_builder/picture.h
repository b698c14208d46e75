#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zindora::build {

/// A picture as the builder handles it: straight (not premultiplied) RGBA, rows from the top. Icons
/// are read into it, shrunk and packed, and atlas pages are written from it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Picture() = default;
    Picture(int pictureWidth, int pictureHeight)
        : width(pictureWidth),
          height(pictureHeight),
          rgba(static_cast<std::size_t>(pictureWidth) * pictureHeight * 4) {}

    [[nodiscard]] std::uint8_t* Pixel(int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    [[nodiscard]] const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    /// Copies `source` with its top-left corner at x, y; it must fit.
    void Paste(const Picture& source, int x, int y);
};

/// Throws `Error` for bytes that are no PNG.
[[nodiscard]] Picture DecodePng(std::string_view bytes);
/// The same picture always gives the same bytes.
[[nodiscard]] std::string EncodePng(const Picture& picture);
/// Throws `Error` for bytes that are no WebP.
[[nodiscard]] Picture DecodeWebp(std::string_view bytes);

/// The picture shrunk to `width` x `height` by averaging the pixels that each new pixel covers,
/// weighted by their alpha, so that a clear edge keeps its colour instead of darkening.
[[nodiscard]] Picture Shrink(const Picture& picture, int width, int height);

/// Gives fully clear pixels the colour of their nearest visible neighbours, keeping them clear, so
/// that filtering and smaller mip levels blend an edge with its own colour rather than with black.
void BleedIntoClear(Picture& picture);

}  // namespace zindora::build
