/*
 * `Glyph` looks a glyph up by font and index, and on a miss `Rasterise` renders its coverage,
 * turns it into a distance field, reserves a place and copies the field there. Packing goes on in
 * the last page alone, at a shelf cursor shared by all fonts. Each copy widens the page's changed
 * area until `TakeChanges` hands it over and clears it.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"
#include "engine/text/font.h"
#include "engine/text/font_faces.h"

namespace zindora {
namespace {

// Keeps linear filtering from reading a neighbour's field.
constexpr int kGap = 1;

PixelRect Union(const std::optional<PixelRect>& area, const PixelRect& added) {
    if (!area) return added;
    const int left = std::min(area->x, added.x);
    const int top = std::min(area->y, added.y);
    const int right = std::max(area->x + area->width, added.x + added.width);
    const int bottom = std::max(area->y + area->height, added.y + added.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(pageSize) {
    if (pageSize < GlyphAtlas::kEmPixels * 2)
        throw Error("a glyph atlas page of {} pixels is too small", pageSize);
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, std::uint32_t glyph) {
    // The font's id fills the upper 32 bits and the glyph index the lower, so equal indices in two
    // fonts stay apart.
    const std::uint64_t key = static_cast<std::uint64_t>(font.Id()) << 32 | glyph;
    const auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;
    // Blanks and failures are stored too, as empty glyphs, and are not tried again. References
    // handed out stay valid as the map grows, because its elements do not move.
    return _glyphs.emplace(key, Rasterise(font, glyph)).first->second;
}

std::span<const std::uint8_t> GlyphAtlas::Pixels(int page) const {
    return _pages.at(static_cast<size_t>(page)).pixels;
}

std::optional<PixelRect> GlyphAtlas::TakeChanges(int page) {
    return std::exchange(_pages.at(static_cast<size_t>(page)).changed, std::nullopt);
}

AtlasGlyph GlyphAtlas::Rasterise(const Font& font, std::uint32_t glyph) {
    FT_Face face = font.Faces().face;
    // Without hinting the shape is not bent to the pixel grid of this one size, which matters as
    // it is drawn at others.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    // A space has no points and ends here, taking no room on a page.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return {};
    // Fields are made from a coverage bitmap rather than from the outline: the game's font overlaps
    // its contours, which a field taken from the outline reads as holes.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    // A negative pitch means rows stored bottom up, while the field expects them top down.
    if (bitmap.pitch < 0) return {};
    _field.Make({bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows},
                static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch, kSpreadPixels);

    const int width = _field.Width();
    const int height = _field.Height();
    const auto place = Reserve(width, height);
    if (!place) return {};

    // `Reserve` may have added a page, so the reference is taken after it.
    Page& page = _pages.back();
    const std::span<const std::uint8_t> values = _field.Values();
    for (int row = 0; row < height; ++row) {
        std::memcpy(&page.pixels[static_cast<size_t>(place->y + row) * static_cast<size_t>(_pageSize) +
                                 static_cast<size_t>(place->x)],
                    &values[static_cast<size_t>(row) * static_cast<size_t>(width)],
                    static_cast<size_t>(width));
    }
    // Several glyphs added between two uploads merge into one rectangle around them all.
    page.changed = Union(page.changed, *place);

    constexpr float kEm = GlyphAtlas::kEmPixels;
    // The field reaches a spread beyond the bitmap on every side.
    const float left = static_cast<float>(slot->bitmap_left - kSpreadPixels);
    // With `bitmap_top` 35 and a bitmap 36 rows high, the field is 52 high and spans 43 down to -9
    // pixels, or about 0.896 to -0.188 em.
    const float top = static_cast<float>(slot->bitmap_top + kSpreadPixels);
    return {static_cast<std::uint16_t>(_pages.size() - 1), *place,
            Rect{{left / kEm, (top - static_cast<float>(height)) / kEm},
                 {(left + static_cast<float>(width)) / kEm, top / kEm}}};
}

std::optional<PixelRect> GlyphAtlas::Reserve(int width, int height) {
    // Refused before the cursor moves, since not even a new page could hold it.
    if (width + kGap > _pageSize || height + kGap > _pageSize) return std::nullopt;
    // On a page of 1024 with the cursor at 1000, a field 30 wide needs 1031 and starts a new
    // shelf.
    if (_shelfX + width + kGap > _pageSize) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // Checked after the shelf change, so that the height is measured from the shelf really used.
    if (_pages.empty() || _shelfY + height + kGap > _pageSize) {
        _pages.push_back(
            {std::vector<std::uint8_t>(static_cast<size_t>(_pageSize) * _pageSize), std::nullopt});
        _shelfX = 0;
        _shelfY = 0;
        _shelfHeight = 0;
    }
    // The gap lies left of and above each field: one 40 wide covers columns 1 to 40, and the next
    // starts at 42.
    const PixelRect place{_shelfX + kGap, _shelfY + kGap, width, height};
    _shelfX += width + kGap;
    // The current shelf may still grow, as nothing lies below it yet.
    _shelfHeight = std::max(_shelfHeight, height + kGap);
    return place;
}

}  // namespace zindora
