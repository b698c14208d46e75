#include "engine/text/distance_field.h"

#include <cstdlib>
#include <vector>

#include "engine/text/font_faces.h"
#include "engine/text/shaped_text.h"
#include "text_fixture.h"

namespace zindora {
namespace {

struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

Bitmap Take(const FT_GlyphSlot slot) {
    Bitmap taken{static_cast<int>(slot->bitmap.width),
                 static_cast<int>(slot->bitmap.rows),
                 slot->bitmap_left,
                 slot->bitmap_top,
                 {}};
    for (int row = 0; row < taken.height; ++row) {
        const std::uint8_t* source =
            slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        taken.pixels.insert(taken.pixels.end(), source, source + taken.width);
    }
    return taken;
}

/// The rasteriser's own field of the glyph, made from the same coverage bitmap as the atlas's.
Bitmap RasteriserField(const Font& font, std::uint32_t glyph) {
    FT_Face face = font.Faces().face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        throw Error("no field for glyph {}", glyph);
    }
    return Take(face->glyph);
}

std::uint32_t GlyphOf(const Font& font, std::string_view character) {
    RichText text;
    ReadRichText(character, false, text);
    ShapedText shaped;
    shaped.Shape(text, &font);
    return shaped.Glyphs().at(0).glyph;
}

// The atlas's field of each glyph lies where the rasteriser's own would, with the same size and
// offsets, and its values stay close: a pixel off by at most `kLargest` (of 255, where a pixel of
// distance is 16), and `kMean` on average over the pixels within the spread of the outline.
TEST_F(TextTest, AtlasFieldMatchesTheRasterisersOwn) {
    constexpr double kMean = 1.0;
    constexpr int kLargest = 12;
    struct Case {
        const char* character;
        const Font* font;
    };
    // "A", "k" and "x" are drawn with overlapping contours; "ñ" is built of two glyphs.
    const Case cases[] = {
        {"a", GameFont().get()},      {"g", GameFont().get()},        {"A", GameFont().get()},
        {"k", GameFont().get()},      {"x", GameFont().get()},        {"&", GameFont().get()},
        {"%", GameFont().get()},      {"\xC3\xB1", GameFont().get()}, {"0", GameFont().get()},
        {"8", GameFont().get()},      {"设", FallbackFont().get()},   {"置", FallbackFont().get()},
        {"商", FallbackFont().get()}, {"礼", FallbackFont().get()},   {"鑫", FallbackFont().get()}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.character);
        const std::uint32_t glyph = GlyphOf(*tried.font, tried.character);
        const AtlasGlyph& ours = atlas.Glyph(*tried.font, glyph);
        const Bitmap theirs = RasteriserField(*tried.font, glyph);

        ASSERT_EQ(ours.pixels.width, theirs.width);
        ASSERT_EQ(ours.pixels.height, theirs.height);
        constexpr float kEm = GlyphAtlas::kEmPixels;
        EXPECT_FLOAT_EQ(ours.plane.min.x * kEm, static_cast<float>(theirs.left));
        EXPECT_FLOAT_EQ(ours.plane.max.y * kEm, static_cast<float>(theirs.top));

        const std::span<const std::uint8_t> page = atlas.Pixels(ours.page);
        double total = 0;
        int counted = 0;
        int largest = 0;
        for (int y = 0; y < theirs.height; ++y) {
            for (int x = 0; x < theirs.width; ++x) {
                const int their = theirs.pixels[(static_cast<size_t>(y) * static_cast<size_t>(theirs.width)) +
                                                static_cast<size_t>(x)];
                const int our =
                    page[(static_cast<size_t>(ours.pixels.y + y) * static_cast<size_t>(atlas.PageSize())) +
                         static_cast<size_t>(ours.pixels.x + x)];
                largest = std::max(largest, std::abs(our - their));
                if (their == 0 || their == 255) continue;
                total += std::abs(our - their);
                ++counted;
            }
        }
        ASSERT_GT(counted, 0);
        EXPECT_LE(total / counted, kMean);
        EXPECT_LE(largest, kLargest);
    }
}

}  // namespace
}  // namespace zindora
