#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/text/distance_field.h"

namespace zindora {

class Font;

/// One glyph as it lies in the atlas.
struct AtlasGlyph {
    std::uint16_t page = 0;
    /// Where its field lies on the page; empty for blanks, which draw nothing.
    PixelRect pixels;
    /// The field's corners around the pen position on the baseline, in ems, y up.
    Rect plane;
};

/// Every glyph that text has drawn so far, as signed distance fields on square single-channel pages
/// that the renderer uploads as textures. A glyph is rasterised once, at one size, and serves every
/// font size, outline and scale. A page that fills up is followed by another; glyphs stay for good.
///
/// Sampling: `d = texture(page, uv).r` is 0.5 on the outline, above inside and below outside, over
/// a reach of 8 pixels of a 48-pixel em. A quad covers what its vertex `edge` admits:
/// `alpha = smoothstep(edge - w, edge + w, d)` with `w = 0.7 * fwidth(d)`, linear filtering, no mipmaps.
class GlyphAtlas : public Current<GlyphAtlas> {
public:
    static constexpr int kDefaultPageSize = 1024;
    /// Glyphs are rasterised at this many pixels to the em, and their fields reach this many pixels
    /// beyond the outline: outlines reach at most a seventh of an em.
    static constexpr int kEmPixels = 48;
    static constexpr int kSpreadPixels = 8;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize);

    /// Rasterises the glyph on first use.
    const AtlasGlyph& Glyph(const Font& font, std::uint32_t glyph);

    [[nodiscard]] int PageSize() const { return _pageSize; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(_pages.size()); }
    /// `PageSize()` rows of `PageSize()` bytes.
    [[nodiscard]] std::span<const std::uint8_t> Pixels(int page) const;

    /// What changed on the page since the last call, for the renderer to upload; then none.
    std::optional<PixelRect> TakeChanges(int page);

private:
    struct Page {
        std::vector<std::uint8_t> pixels;
        std::optional<PixelRect> changed;
    };

    AtlasGlyph Rasterise(const Font& font, std::uint32_t glyph);
    std::optional<PixelRect> Reserve(int width, int height);

    int _pageSize;
    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    DistanceField _field;
    // Glyphs are packed in shelves: rows as tall as the tallest glyph placed in them.
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace zindora
