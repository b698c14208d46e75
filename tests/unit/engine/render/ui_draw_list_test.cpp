/*
 * Checks how the interface list turns rects, quads and triangles into vertices, indices and
 * batches. Consecutive shapes on one texture share a batch, while the clip travels in the
 * vertices. The tests also fix the corner order, the direction of the texture coordinates and the
 * reuse of storage after Clear.
 */
#include "engine/render/ui_draw_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

/// Quads described by the texture each uses: "aab" is two quads on texture a, then one on b.
UiDrawList Quads(const std::string& textures) {
    UiDrawList list;
    float x = 0.0f;
    for (const char texture : textures) {
        // Only texture c brings a clip of its own, so a case can mix clipped and unclipped quads.
        const Rect clip = texture == 'c' ? Rect{{0, 0}, {50, 50}} : UiDrawList::kNoClip;
        list.AddRect(static_cast<TextureId>(texture - 'a'), {{x, 0}, {x + 10, 10}}, {{0, 0}, {1, 1}}, kWhite,
                     clip);
        x += 10.0f;
    }
    return list;
}

struct BatchCase {
    const char* textures;
    size_t drawCalls;
};

TEST(UiDrawList, BatchesConsecutiveQuadsOfATextureWhateverTheirClip) {
    for (const BatchCase& c :
         {BatchCase{"", 0}, BatchCase{"a", 1}, BatchCase{"aaaaaaaa", 1}, BatchCase{"aab", 2},
          BatchCase{"abab", 4}, BatchCase{"aaabbbaaa", 3}, BatchCase{"ccca", 2}}) {
        SCOPED_TRACE(c.textures);
        const UiDrawList list = Quads(c.textures);
        EXPECT_EQ(list.Batches().size(), c.drawCalls);
        uint32_t indices = 0;
        for (const UiBatch& batch : list.Batches()) {
            // Each batch must begin where the one before it ended, so that together they cover the
            // index list with no gap or overlap.
            EXPECT_EQ(batch.firstIndex, indices);
            indices += batch.indexCount;
        }
        EXPECT_EQ(indices, list.Indices().size());
        EXPECT_EQ(list.Vertices().size(), std::string(c.textures).size() * 4);
    }
}

// The order of adding makes the saving: 220 quads on one atlas, then 300 on the other. Texts added
// panel by panel would switch textures each time and take 40 batches.
TEST(UiDrawList, AScreenFromTwoAtlasesTakesTwoDrawCalls) {
    UiDrawList list;
    constexpr TextureId kSprites = 3;
    constexpr TextureId kGlyphs = 4;
    for (int panel = 0; panel < 20; ++panel) {
        const float y = static_cast<float>(panel) * 40.0f;
        // Nine slices of a frame, an icon and a counter background, all on one atlas...
        for (int slice = 0; slice < 11; ++slice)
            list.AddRect(kSprites, {{0, y}, {30, y + 30}}, {{0, 0}, {1, 1}}, kWhite);
    }
    // ...then the texts over them.
    for (int glyph = 0; glyph < 300; ++glyph)
        list.AddRect(kGlyphs, {{0, 0}, {8, 12}}, {{0, 0}, {1, 1}}, kWhite);
    EXPECT_EQ(list.Batches().size(), 2u);
}

TEST(UiDrawList, UprightRectsMapTheirTopToThePictureTop) {
    UiDrawList list;
    list.AddRect(kWhiteTexture, {{-5, -5}, {5, 5}}, {{0.25f, 0.5f}, {0.75f, 1.0f}}, Color{1, 0, 0, 0.5f});
    const auto v = list.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Vec2(-5, -5));
    // Vertex 0 is the lower left corner. Positions grow upwards but v grows downwards, so the
    // bottom edge gets the larger v, 1.0.
    EXPECT_EQ(v[0].uv, Vec2(0.25f, 1.0f));
    EXPECT_EQ(v[2].position, Vec2(5, 5));
    EXPECT_EQ(v[2].uv, Vec2(0.75f, 0.5f));
    // Half alpha is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(v[0].color, (std::array<std::uint8_t, 4>{255, 0, 0, 128}));
}

TEST(UiDrawList, AGradientGivesEachCornerItsColour) {
    UiDrawList list;
    const Color top{1, 1, 1, 1};
    const Color bottom{0, 0, 1, 1};
    list.AddQuad(kWhiteTexture, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, {{0, 0}, {1, 1}},
                 std::array<Color, 4>{bottom, bottom, top, top});
    // Corners run from the lower left through the lower right, so vertex 1 is a bottom corner and
    // vertex 3 a top one.
    EXPECT_EQ(list.Vertices()[1].color, (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(list.Vertices()[3].color, (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST(UiDrawList, TrianglesTakeTheirClipAndDropOnesThatPointOutside) {
    UiDrawList list;
    const std::vector<UiVertex> fan{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};
    // The last triangle names vertex 9 of a fan of four. It must go as a whole, which leaves six
    // of the nine indices.
    const std::vector<std::uint16_t> indices{0, 1, 2, 0, 2, 3, 0, 3, 9};
    const Rect clip{{1, 1}, {5, 5}};
    list.AddTriangles(2, fan, indices, clip);
    EXPECT_EQ(list.Indices().size(), 6u);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, 2u);
    for (const UiVertex& vertex : list.Vertices()) EXPECT_EQ(vertex.clip, clip);
}

TEST(UiDrawList, ClearingKeepsTheStorageForTheNextFrame) {
    UiDrawList list = Quads("aabbaabb");
    const UiVertex* storage = list.Vertices().data();
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    // As many quads as before the clearing, so the old storage is large enough and the address has
    // no reason to change.
    for (int i = 0; i < 8; ++i) list.AddRect(0, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, kWhite);
    EXPECT_EQ(list.Vertices().data(), storage);
}

}  // namespace
}  // namespace zindora
