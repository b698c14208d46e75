/*
 * Checks how the atlas stores glyphs as distance fields on square pages, and how shaping picks a
 * font for each character. The tests get a glyph's number by shaping one character and then ask
 * the atlas for it, which adds it on the first request. Tests on the fixture start with an atlas
 * that has no pages.
 */
#include "engine/text/glyph_atlas.h"

#include <set>

#include "engine/text/shaped_text.h"
#include "text_fixture.h"

namespace zindora {
namespace {

// The cast keeps a single byte, so this works for ASCII characters only. Tags are off, so a "<"
// would be shaped as itself.
std::uint32_t GlyphOf(const Font& font, char32_t character) {
    RichText text;
    ReadRichText(std::string(1, static_cast<char>(character)), false, text);
    ShapedText shaped;
    shaped.Shape(text, &font);
    return shaped.Glyphs().at(0).glyph;
}

// Turns a position inside the glyph's rectangle into an index into its page, which is stored row
// by row with one byte per pixel.
std::uint8_t FieldAt(const GlyphAtlas& atlas, const AtlasGlyph& glyph, int x, int y) {
    const int index = (glyph.pixels.y + y) * atlas.PageSize() + glyph.pixels.x + x;
    return atlas.Pixels(glyph.page)[static_cast<size_t>(index)];
}

TEST_F(TextTest, AtlasFieldIsInsideAboveHalfAndOutsideBelow) {
    const AtlasGlyph& glyph = atlas.Glyph(*GameFont(), GlyphOf(*GameFont(), U'I'));
    // Only a rectangle wider than the spread on both sides has ink at its middle for the next
    // check to read.
    ASSERT_GT(glyph.pixels.width, 2 * GlyphAtlas::kSpreadPixels);

    EXPECT_GT(FieldAt(atlas, glyph, glyph.pixels.width / 2, glyph.pixels.height / 2), 128 + 40)
        << "inside the stem";
    EXPECT_LT(FieldAt(atlas, glyph, 0, 0), 128 - 40) << "the field's corner lies a spread away";
    // The plane rectangle is the field's, in ems: 48 pixels to the em.
    EXPECT_NEAR(glyph.plane.Size().x * GlyphAtlas::kEmPixels, static_cast<float>(glyph.pixels.width), 0.01f);
    EXPECT_NEAR(glyph.plane.Size().y * GlyphAtlas::kEmPixels, static_cast<float>(glyph.pixels.height), 0.01f);
}

TEST(GlyphAtlas, ReportsChangesOnceAndOpensPagesAsItFills) {
    GlyphAtlas small(128);
    const AtlasGlyph first = small.Glyph(*GameFont(), GlyphOf(*GameFont(), U'A'));
    const auto changed = small.TakeChanges(0);
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, first.pixels);
    // The first call used up the report, so nothing is left for the second.
    EXPECT_FALSE(small.TakeChanges(0));
    // Equal addresses show that asking again returns the stored entry instead of adding the letter
    // twice.
    EXPECT_EQ(&small.Glyph(*GameFont(), GlyphOf(*GameFont(), U'A')),
              &small.Glyph(*GameFont(), GlyphOf(*GameFont(), U'A')));

    std::set<std::tuple<int, int, int>> corners;
    for (char32_t character = U'B'; character <= U'Z'; ++character) {
        const AtlasGlyph& glyph = small.Glyph(*GameFont(), GlyphOf(*GameFont(), character));
        EXPECT_LE(glyph.pixels.x + glyph.pixels.width, 128);
        EXPECT_LE(glyph.pixels.y + glyph.pixels.height, 128);
        // The insert gives false when two letters share a page and a corner.
        EXPECT_TRUE(corners.insert({glyph.page, glyph.pixels.x, glyph.pixels.y}).second) << "overlap";
    }
    EXPECT_GT(small.PageCount(), 2);
}

TEST_F(TextTest, BlanksTakeNoRoomInTheAtlas) {
    const AtlasGlyph& space = atlas.Glyph(*GameFont(), GlyphOf(*GameFont(), U' '));
    EXPECT_EQ(space.pixels.width, 0);
    EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(TextTest, ChineseComesFromTheFallbackAndLatinFromTheGameFont) {
    RichText text;
    ReadRichText("Go 你好, win", true, text);
    ShapedText shaped;
    shaped.Shape(text, GameFont().get());

    std::string fonts;
    for (const ShapedGlyph& glyph : shaped.Glyphs()) fonts += glyph.font == GameFont().get() ? 'g' : 'f';
    // The blank after "Go" stays with its run; "," is in the game font, as is the blank after it.
    EXPECT_EQ(fonts, "gggffggggg");
    // Characters are counted, not bytes: the text is 14 bytes long, as each Chinese character
    // takes three.
    EXPECT_EQ(shaped.CharacterCount(), 10);
    for (const ShapedGlyph& glyph : shaped.Glyphs())
        EXPECT_NE(glyph.glyph, 0u) << "missing glyph at " << glyph.cluster;
}

TEST(Font, RefusesBytesThatAreNoFont) {
    EXPECT_THROW(static_cast<void>(Font::Load("not a font", "Broken")), Error);
    EXPECT_THROW(static_cast<void>(Font::Load("", "Empty")), Error);
}

}  // namespace
}  // namespace zindora
