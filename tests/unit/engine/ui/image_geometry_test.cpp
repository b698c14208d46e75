/*
 * Checks the meshes built for UI images and the reverse lookup from a point to the texture.
 * BuildImageMesh turns a rectangle, a sprite frame and an ImageShape into vertices and triangles
 * for simple, covering, sliced and filled images. UvAt and AlphaHitTest take the same rectangle,
 * frame and shape, so a tap must land on the texel that the mesh draws there. Positions have y
 * running up while v runs down, which is why the expected v values are flipped throughout.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace zindora {
namespace {

// Spans the whole texture and has no borders, so u and v are plain fractions of the rectangle
// across and down.
const SpriteFrame kSquare{{{0, 0}, {1, 1}}, {200, 200}, {}};

/// The triangles' total area, and whether every one of them is counter-clockwise.
struct Coverage {
    float area = 0.0f;
    bool counterClockwise = true;
};

// Sums signed areas, so a clockwise triangle would lower the total as well as clear the flag. An
// empty mesh gives zero area and keeps the flag set.
Coverage CoverageOf(const UiMesh& mesh) {
    Coverage coverage;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The cross product of two edges is twice the triangle's area, positive when a, b and c
        // turn counter-clockwise with y up.
        const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        coverage.area += twice * 0.5f;
        // The small tolerance lets triangles of no area pass, whose cross product may round to
        // just below zero.
        if (twice < -1e-3f) coverage.counterClockwise = false;
    }
    return coverage;
}

TEST(ImageGeometry, SimpleImagesStretchOrKeepTheirProportions) {
    UiMesh mesh;
    const Rect rect{{-50, -50}, {50, 50}};
    BuildImageMesh(rect, kSquare, {}, kWhite, mesh);
    // One quad, with vertex 0 at the lower left and vertex 2 at the upper right; the checks below
    // rely on that order.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].position, rect.min);
    EXPECT_EQ(mesh.vertices[2].position, rect.max);
    // Texture rows run down: the top-right corner shows the picture's first row.
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(1, 0));
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0, 1));

    // The checks below index from zero again, so the mesh must hold nothing but the next image.
    mesh.Clear();
    const SpriteFrame wide{{{0.5f, 0}, {1, 0.25f}}, {200, 100}, {}};
    BuildImageMesh(rect, wide, {.preserveAspect = true}, kWhite, mesh);
    // A 2:1 sprite in a square of 100 is limited by its width: it becomes 100 x 50 and is centred,
    // leaving 25 empty above and below.
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-50, -25));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(50, 25));
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0.5f, 0.25f));
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(1, 0));
    // Two sprite pixels make one layout unit, the scale on which the border sizes in the sliced
    // tests rest.
    EXPECT_EQ(wide.NativeSize(), Vec2(100, 50));
}

TEST(ImageGeometry, CoveringImagesFillTheRectangleAndCutTheSpritesOverflow) {
    // A sprite of 200 x 100 pixels in the atlas's right half, upper quarter.
    const SpriteFrame wide{{{0.5f, 0}, {1, 0.25f}}, {200, 100}, {}};
    struct Case {
        const char* what;
        Rect rect;
        Vec2 lowerLeftUv;
        Vec2 upperRightUv;
    };
    // The sprite is scaled until both sides are filled, and the excess is cut evenly. In the
    // square it becomes 200 x 100, so half its width shows: 0.25 of u around the centre 0.75, from
    // 0.625 to 0.875. At 400 x 100 it becomes 400 x 200, so half its height shows: v from 0.0625
    // to 0.1875.
    const Case cases[] = {
        {"square: the middle half of its width", {{-50, -50}, {50, 50}}, {0.625f, 0.25f}, {0.875f, 0}},
        {"its own shape: all of it", {{0, 0}, {400, 200}}, {0.5f, 0.25f}, {1, 0}},
        {"wider still: the middle half of its height", {{0, 0}, {400, 100}}, {0.5f, 0.1875f}, {1, 0.0625f}},
    };
    for (const auto& [what, rect, lowerLeftUv, upperRightUv] : cases) {
        SCOPED_TRACE(what);
        UiMesh mesh;
        const ImageShape shape{.preserveAspect = true, .cover = true};
        BuildImageMesh(rect, wide, shape, kWhite, mesh);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_EQ(mesh.vertices[0].position, rect.min);
        EXPECT_EQ(mesh.vertices[2].position, rect.max);
        EXPECT_NEAR(mesh.vertices[0].uv.x, lowerLeftUv.x, 1e-6f);
        EXPECT_NEAR(mesh.vertices[0].uv.y, lowerLeftUv.y, 1e-6f);
        EXPECT_NEAR(mesh.vertices[2].uv.x, upperRightUv.x, 1e-6f);
        EXPECT_NEAR(mesh.vertices[2].uv.y, upperRightUv.y, 1e-6f);
        // Taps read the picture where it is drawn: the corner shows the cut corner, the middle the middle.
        const std::optional<Vec2> corner = UvAt(rect, wide, shape, rect.min);
        ASSERT_TRUE(corner.has_value());
        EXPECT_NEAR(corner->x, lowerLeftUv.x, 1e-6f);
        EXPECT_NEAR(corner->y, lowerLeftUv.y, 1e-6f);
        // The cut is symmetric, so the rectangle's centre shows the frame's centre (0.75, 0.125)
        // in each case.
        const std::optional<Vec2> middle = UvAt(rect, wide, shape, rect.Center());
        ASSERT_TRUE(middle.has_value());
        EXPECT_NEAR(middle->x, 0.75f, 1e-6f);
        EXPECT_NEAR(middle->y, 0.125f, 1e-6f);
    }
    // A nine-slice ignores it: its borders already keep their size.
    UiMesh sliced;
    BuildImageMesh({{0, 0}, {400, 100}}, {{{0, 0}, {1, 1}}, {100, 100}, {20, 20, 20, 20}},
                   {.type = ImageType::Sliced, .cover = true}, kWhite, sliced);
    // Nine quads of four vertices, the same count as without covering.
    EXPECT_EQ(sliced.vertices.size(), 36u);
}

TEST(ImageGeometry, SlicedImagesKeepTheirBordersAtAtlasScale) {
    // 100 sprite pixels with 20-pixel borders: 10 units of border at native scale.
    const SpriteFrame frame{{{0, 0}, {1, 1}}, {100, 100}, {20, 20, 20, 20}};
    struct Case {
        const char* what;
        Rect rect;
        bool fillCenter;
        // Nine cells when the image is whole, eight without the middle. When the borders meet, the
        // middle column has no width and is left out, leaving two columns of three rows.
        std::size_t quads;
        // The x of the four cutting lines from left to right. Borders of 10 units each do not fit
        // a width of 10, so both shrink to 5 and the two inner lines meet at 0.
        std::array<float, 4> columns;
    };
    const Case cases[] = {
        {"stretched", {{-100, -50}, {100, 50}}, true, 9, {-100, -90, 90, 100}},
        {"a frame without its middle", {{-100, -50}, {100, 50}}, false, 8, {-100, -90, 90, 100}},
        {"narrower than its borders", {{-5, -50}, {5, 50}}, true, 6, {-5, 0, 0, 5}},
    };
    for (const auto& [what, rect, fillCenter, quads, columns] : cases) {
        SCOPED_TRACE(what);
        UiMesh mesh;
        BuildImageMesh(rect, frame, {.type = ImageType::Sliced, .fillCenter = fillCenter}, kWhite, mesh);
        // Quads do not share vertices, so neighbours may carry different texture coordinates at
        // the same position.
        EXPECT_EQ(mesh.vertices.size(), quads * 4);
        EXPECT_EQ(mesh.indices.size(), quads * 6);
        std::set<float> xs;
        for (const UiMeshVertex& vertex : mesh.vertices) xs.insert(vertex.position.x);
        // Building a set from the columns merges the doubled 0 of the narrow case, as it does for
        // the mesh's own positions.
        std::set<float> expected(columns.begin(), columns.end());
        EXPECT_EQ(xs, expected);
        const Coverage coverage = CoverageOf(mesh);
        EXPECT_TRUE(coverage.counterClockwise);
        // The quads tile the rectangle without gap or overlap only when the middle is drawn; the
        // hollow frame covers less, so its area is not compared.
        if (fillCenter) {
            EXPECT_NEAR(coverage.area, rect.Size().x * rect.Size().y, 0.01f);
        }
    }

    UiMesh mesh;
    BuildImageMesh({{-100, -50}, {100, 50}}, frame, {.type = ImageType::Sliced}, kWhite, mesh);
    std::set<float> us;
    // Rounding to thousandths removes float noise, which would otherwise split one coordinate into
    // several set entries.
    for (const UiMeshVertex& vertex : mesh.vertices) us.insert(std::round(vertex.uv.x * 1000.0f) / 1000.0f);
    EXPECT_EQ(us, (std::set<float>{0.0f, 0.2f, 0.8f, 1.0f}));
    // Texture rows run down, so the bottom border shows the picture's last rows.
    const std::map<float, float> vAtY{{-50.0f, 1.0f}, {-40.0f, 0.8f}, {40.0f, 0.2f}, {50.0f, 0.0f}};
    for (const UiMeshVertex& vertex : mesh.vertices) {
        // at() throws for a y that is not a key, so this also requires the rows to lie exactly at
        // the four listed heights.
        EXPECT_NEAR(vertex.uv.y, vAtY.at(vertex.position.y), 1e-5f) << "at y " << vertex.position.y;
    }
}

TEST(ImageGeometry, ASqueezedMiddleShowsItsCentreAtAtlasScale) {
    // A square button narrower than its sprite: 10 units of middle are 20 pixels, from the centre of
    // the sprite's 60-pixel middle, so that it samples the same mipmap as its borders.
    const SpriteFrame frame{{{0, 0}, {1, 1}}, {100, 100}, {20, 20, 20, 20}};
    UiMesh mesh;
    BuildImageMesh({{-15, -50}, {15, 50}}, frame, {.type = ImageType::Sliced}, kWhite, mesh);
    // At x = -5 the border's quad ends at u 0.2 while the middle's quad begins at 0.4: 20 pixels
    // around pixel 50 run from 40 to 60. The picture jumps at that seam, so each position collects
    // a set of u values rather than one.
    std::map<float, std::set<float>> usAtX;
    for (const UiMeshVertex& vertex : mesh.vertices)
        usAtX[vertex.position.x].insert(std::round(vertex.uv.x * 1000.0f) / 1000.0f);
    const std::map<float, std::set<float>> expected{
        {-15.0f, {0.0f}}, {-5.0f, {0.2f, 0.4f}}, {5.0f, {0.6f, 0.8f}}, {15.0f, {1.0f}}};
    EXPECT_EQ(usAtX, expected);
}

TEST(ImageGeometry, FilledImagesCoverTheirAmount) {
    struct Case {
        const char* what;
        Rect rect;
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        std::size_t vertices;
        float coveredFraction;
        // A corner that the mesh must contain. It tells apart shapes of equal area, such as a
        // quarter swept in the wrong direction.
        Vec2 mustHave;
    };
    const Rect square{{-50, -50}, {50, 50}};
    // Radial fills are fans around a pivot: the middle of the rectangle for Radial360, the middle
    // of an edge for Radial180 and a corner for Radial90. The vertex count is the pivot, the two
    // ends of the sweep and the rectangle corners passed between them. A clockwise quarter from
    // the bottom has the pivot, (0, -50), (-50, -50) and (-50, 0), so 4. A whole turn passes four
    // corners and repeats its start as its end, so 7.
    const Case cases[] = {
        {"horizontal from the right",
         {{0, 0}, {100, 50}},
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.3f,
         true,
         4,
         0.3f,
         {70, 50}},
        {"vertical from the bottom",
         square,
         FillMethod::Vertical,
         FillOrigin::Bottom,
         0.5f,
         true,
         4,
         0.5f,
         {50, 0}},
        {"nothing at zero", square, FillMethod::Radial360, FillOrigin::Bottom, 0.0f, true, 0, 0.0f, {0, 0}},
        {"a clockwise quarter from the bottom",
         square,
         FillMethod::Radial360,
         FillOrigin::Bottom,
         0.25f,
         true,
         4,
         0.25f,
         {-50, -50}},
        {"an eighth counter-clockwise from the top",
         square,
         FillMethod::Radial360,
         FillOrigin::Top,
         0.125f,
         false,
         3,
         0.125f,
         {-50, 50}},
        {"half a turn from the right",
         square,
         FillMethod::Radial360,
         FillOrigin::Right,
         0.5f,
         true,
         5,
         0.5f,
         {-50, 0}},
        {"a whole turn", square, FillMethod::Radial360, FillOrigin::Left, 1.0f, true, 7, 1.0f, {50, 50}},
        {"amounts beyond one are clamped",
         square,
         FillMethod::Radial360,
         FillOrigin::Left,
         3.0f,
         false,
         7,
         1.0f,
         {50, 50}},
        {"a half ring over the top",
         {{-100, 0}, {100, 100}},
         FillMethod::Radial180,
         FillOrigin::Bottom,
         0.5f,
         true,
         4,
         0.5f,
         {-100, 100}},
        {"a quarter from the bottom-left corner",
         {{0, 0}, {100, 100}},
         FillMethod::Radial90,
         FillOrigin::BottomLeft,
         0.5f,
         true,
         3,
         0.5f,
         {0, 100}},
        {"a quarter from the top-right corner",
         {{0, 0}, {100, 100}},
         FillMethod::Radial90,
         FillOrigin::TopRight,
         1.0f,
         false,
         4,
         1.0f,
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiMesh mesh;
        const ImageShape shape{.type = ImageType::Filled,
                               .fillMethod = c.method,
                               .fillOrigin = c.origin,
                               .fillAmount = c.amount,
                               .fillClockwise = c.clockwise};
        BuildImageMesh(c.rect, kSquare, shape, kWhite, mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        const Coverage coverage = CoverageOf(mesh);
        EXPECT_TRUE(coverage.counterClockwise);
        // Area grows in proportion to the amount in these cases because their sweeps end on an
        // axis or a diagonal; at other angles a fan across a square would not cover exactly its
        // share.
        EXPECT_NEAR(coverage.area, c.coveredFraction * c.rect.Size().x * c.rect.Size().y, 0.5f);
        // An empty mesh has no corner to look for, and the listed one is just a filler.
        if (c.vertices == 0) continue;
        const bool found = std::any_of(
            mesh.vertices.begin(), mesh.vertices.end(),
            [&](const UiMeshVertex& vertex) { return glm::length(vertex.position - c.mustHave) < 0.01f; });
        EXPECT_TRUE(found) << "no corner at " << c.mustHave.x << ", " << c.mustHave.y;
        for (const UiMeshVertex& vertex : mesh.vertices) {
            // Filling cuts the picture and does not squeeze it: a vertex keeps the texture
            // coordinate that its place in the full rectangle would have.
            const Vec2 fraction = (vertex.position - c.rect.min) / c.rect.Size();
            const Vec2 expectedUv{fraction.x, 1.0f - fraction.y};
            EXPECT_NEAR(vertex.uv.x, expectedUv.x, 1e-4f);
            EXPECT_NEAR(vertex.uv.y, expectedUv.y, 1e-4f);
        }
    }
}

TEST(ImageGeometry, AlphaHitTestReadsTheSpriteUnderThePoint) {
    // A 4 x 2 atlas whose left half is clear; the sprite takes the whole atlas.
    const AlphaMap atlas{4, 2, {0, 0, 255, 255, 0, 0, 255, 255}};
    const SpriteFrame frame{{{0, 0}, {1, 1}}, {100, 100}, {20, 0, 20, 0}};
    const Rect rect{{0, 0}, {100, 100}};
    EXPECT_FALSE(AlphaHitTest(rect, frame, {}, atlas, {10, 50}, 0.5f));
    EXPECT_TRUE(AlphaHitTest(rect, frame, {}, atlas, {90, 50}, 0.5f));
    // With a threshold of zero a fully clear texel counts as a hit, yet a point outside the
    // rectangle, as in the next check, still misses.
    EXPECT_TRUE(AlphaHitTest(rect, frame, {}, atlas, {10, 50}, 0.0f));
    EXPECT_FALSE(AlphaHitTest(rect, frame, {}, atlas, {110, 50}, 0.0f));

    // An atlas whose first row, the top of the picture, is opaque.
    const AlphaMap topOpaque{2, 2, {255, 255, 0, 0}};
    // y = 90 is near the top, so v is about 0.1 and reads the first row; y = 10 reads the second.
    EXPECT_TRUE(AlphaHitTest(rect, frame, {}, topOpaque, {50, 90}, 0.5f));
    EXPECT_FALSE(AlphaHitTest(rect, frame, {}, topOpaque, {50, 10}, 0.5f));

    // Stretched wide, a sliced image keeps its borders in place: the middle maps to the sprite's middle.
    const Rect wide{{0, 0}, {400, 100}};
    const ImageShape sliced{.type = ImageType::Sliced};
    // Inside the left border 5 units are 10 of the sprite's 100 pixels, hence 0.1. Likewise 399 is
    // 1 unit, or 2 pixels, from the right edge, hence 0.98.
    EXPECT_NEAR(UvAt(wide, frame, sliced, {5, 50})->x, 0.1f, 1e-5f);
    EXPECT_NEAR(UvAt(wide, frame, sliced, {200, 50})->x, 0.5f, 1e-5f);
    EXPECT_NEAR(UvAt(wide, frame, sliced, {399, 50})->x, 0.98f, 1e-5f);
    // The middle, 10 to 390, maps onto pixels 20 to 80. Point 210 falls on pixel 51.6, just inside
    // the opaque half, and 190 on pixel 48.4, just inside the clear one.
    EXPECT_TRUE(AlphaHitTest(wide, frame, sliced, atlas, {210, 50}, 0.5f));
    EXPECT_FALSE(AlphaHitTest(wide, frame, sliced, atlas, {190, 50}, 0.5f));
}

}  // namespace
}  // namespace zindora
