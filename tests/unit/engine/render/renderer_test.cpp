/*
 * Draws small scenes into an offscreen picture and checks single pixels of the result. A test
 * fills the world or interface list, adds it to the frame together with a camera, draws, and reads
 * the bytes back. The frame keeps what it was given until it is cleared, so drawing twice repeats
 * the same picture. Probe points are worked out from the canvas middle at (360, 640), with a
 * hundred pixels to a world unit and world z running up the picture.
 */
#include "engine/render/renderer.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/frame.h"
#include "engine/render/primitives.h"
#include "engine/render/ui_draw_list.h"
#include "engine/render/world_draw_list.h"

namespace zindora {
namespace {

using Rgba = std::array<int, 4>;

/// A small world on a 720 x 1280 canvas, a hundred pixels to a world unit, read back pixel by pixel.
class RendererTest : public ::testing::Test {
protected:
    // The camera is made from the canvas and the meshes need the renderer, so both must be
    // declared ahead of what uses them here. The box is one unit high and set half a unit down,
    // which puts the table's top at height 0.
    RendererTest() : camera(Camera::Fitting(canvas)) {
        table =
            renderer.AddMesh(primitives::RoundedBox({7, 1, 12}, 0.1f, {Color{0.3f, 0.4f, 0.8f, 1}, 0.1f}));
        ball = renderer.AddMesh(primitives::Ellipsoid(Vec3(0.5f), {Color{0.9f, 0.9f, 0.9f, 1}, 0.2f}));
        world.AddMesh({table, ComposeMatrix({0, -0.5f, 0}, kNoRotation, Vec3(1))});
    }

    // The bytes in pixels change only here or by an explicit ReadPixels, so Pixel and Brightness
    // speak of the last picture read, not of the frame as it stands.
    void Draw() {
        renderer.Draw(frame);
        renderer.ReadPixels(pixels);
    }
    // Rows run from the top, four bytes to a pixel, and the row length is the canvas's width.
    // After a Resize that no longer fits the picture.
    [[nodiscard]] Rgba Pixel(int x, int y) const {
        const size_t at = (static_cast<size_t>(y) * canvas.PixelWidth() + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    [[nodiscard]] int Brightness(int x, int y) const {
        const Rgba p = Pixel(x, y);
        return p[0] + p[1] + p[2];
    }
    void AddBall(Vec3 at, std::optional<Outline> outline = {}, std::uint32_t layer = 1) {
        world.AddMesh({ball, ComposeMatrix(at, kNoRotation, Vec3(1)), kWhite, layer, outline});
    }

    // Declared ahead of the renderer so that the graphics context exists before it and outlives
    // it.
    OffscreenContext context;
    Canvas canvas{720, 1280};
    Renderer renderer{720, 1280};
    Camera camera;
    WorldDrawList world;
    UiDrawList ui;
    Frame frame;
    MeshId table = 0;
    MeshId ball = 0;
    std::vector<std::uint8_t> pixels;
};

TEST_F(RendererTest, TheSunLightsOneSideAndCastsAShadowOnTheTable) {
    AddBall({0, 3, 0});
    frame.AddWorld(world, camera);
    // Starting from the ball, the point follows the light for three units to find where the shadow
    // should lie, then compares it with open table at (250, 500).
    Draw();
    // The sun stands up and to the left of the picture, so the shadow falls down and to the right.
    const Vec2 shadow = camera.WorldToPixel(Vec3(0, 3, 0) + world.lighting.sunDirection * 3.0f, {720, 1280});
    EXPECT_LT(Brightness(static_cast<int>(shadow.x), static_cast<int>(shadow.y)), Brightness(250, 500) * 0.8);
    // Two points on the ball itself, the same distance from its middle, one towards the sun and
    // one away from it.
    EXPECT_GT(Brightness(360 - 30, 640 - 30), Brightness(360 + 30, 640 + 30) + 60);
    EXPECT_EQ(Pixel(360, 640)[3], 255);
    EXPECT_EQ(renderer.Samples(), 4);
    EXPECT_EQ(renderer.DrawCalls(), 4);  // two meshes, each into the sun's depth and the picture
}

// The ball's radius is 50 pixels and the outline adds 10, so 55 from the middle lies in the ring
// and 75 beyond it. The second ball, with its middle at 360 - 200 = 160, has no outline and must
// not pick up the first one's.
TEST_F(RendererTest, AnOutlineRingsTheModelAndOnlyAroundIt) {
    AddBall({0, 1, 0}, Outline{Color{1, 0, 1, 1}, 10.0f});
    AddBall({-2, 1, 0});
    frame.AddWorld(world, camera);
    Draw();
    EXPECT_EQ(Pixel(360 + 55, 640), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(Pixel(360 - 55, 640), (Rgba{255, 0, 255, 255}));
    EXPECT_NE(Pixel(360 + 75, 640), (Rgba{255, 0, 255, 255}));
    EXPECT_NE(Pixel(360, 640), (Rgba{255, 0, 255, 255}));
    EXPECT_NE(Pixel(160 + 55, 640), (Rgba{255, 0, 255, 255}));
}

TEST_F(RendererTest, ACameraSeesOnlyTheLayersInItsMask) {
    AddBall({0, 1, 0}, {}, 2);
    frame.AddWorld(world, camera);
    Draw();
    const int shown = Brightness(360, 640);
    // Layers are bits: a mask of 1 has nothing in common with the ball's layer 2. The frame is
    // cleared and filled again so that the changed camera is the one used.
    camera.layerMask = 1;
    frame.Clear();
    frame.AddWorld(world, camera);
    Draw();
    EXPECT_LT(Brightness(360, 640), shown - 100);
}

// The quad covers the whole canvas but is clipped to 100 units around the middle, pixels 260 to
// 460 across and 540 to 740 down. The ball's middle falls at (410, 590), inside that square, so
// only the drawing order can put it on top.
TEST_F(RendererTest, InterfaceQuadsAreClippedAndASecondCameraDrawsOverThem) {
    ui.AddRect(kWhiteTexture, {{-360, -640}, {360, 640}}, {{0, 0}, {1, 1}}, Color{1, 0, 0, 1},
               Rect{{-100, -100}, {100, 100}});
    WorldDrawList over;
    over.AddMesh({ball, ComposeMatrix({0.5f, 1, 0.5f}, kNoRotation, Vec3(1))});
    Camera dialogCamera = camera;
    frame.AddUi(ui, camera);
    frame.AddWorld(over, dialogCamera);
    Draw();
    EXPECT_EQ(Pixel(330, 690), (Rgba{255, 0, 0, 255}));
    EXPECT_NE(Pixel(200, 640), (Rgba{255, 0, 0, 255}));
    EXPECT_NE(Pixel(410, 590), (Rgba{255, 0, 0, 255}));  // the ball, over the quad
    // One for the quad and two for the ball, which goes into the sun's depth and the picture.
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(RendererTest, InterfaceColoursComeBackAsTheyWereGiven) {
    const Color cream = Color::Parse("#fff6e0").value();
    const Color blue = Color::Parse("#3f8cf5").value();
    ui.AddRect(kWhiteTexture, {{-360, 0}, {360, 640}}, {{0, 0}, {1, 1}}, cream);
    ui.AddRect(kWhiteTexture, {{-360, -640}, {360, 0}}, {{0, 0}, {1, 1}}, blue);
    // Half of the blue over the cream blends in linear light, as the eye mixes it.
    ui.AddRect(kWhiteTexture, {{-360, 0}, {0, 640}}, {{0, 0}, {1, 1}}, blue.WithAlpha(0.5f));
    frame.AddUi(ui, camera);
    Draw();
    // One step either way is allowed for rounding on the way to linear light and back.
    const auto near = [](Rgba actual, Rgba expected) {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(actual[static_cast<size_t>(i)], expected[static_cast<size_t>(i)], 1);
    };
    near(Pixel(600, 300), {0xff, 0xf6, 0xe0, 255});
    near(Pixel(600, 900), {0x3f, 0x8c, 0xf5, 255});
    // For red, 0xff and 0x3f are 1 and 0.05 as light, and their mean of 0.525 is 0xc0 in sRGB.
    // Averaging the bytes themselves would give 0x9f.
    near(Pixel(100, 300), {0xc0, 0xca, 0xeb, 255});
}

// The same frame is drawn before and after the update, so the texture must change behind an id
// that stays the same.
TEST_F(RendererTest, AGlyphAtlasGrowsInPlace) {
    std::vector<std::uint8_t> coverage(64 * 64, 0);
    const TextureId atlas = renderer.AddTexture(64, 64, PixelFormat::Alpha, coverage);
    ui.AddRect(atlas, {{-360, -640}, {360, 640}}, {{0, 0}, {1, 1}}, kWhite);
    frame.background = kBlack;
    frame.AddUi(ui, camera);
    Draw();
    EXPECT_EQ(Pixel(90, 100), (Rgba{0, 0, 0, 255}));
    // The top-left quarter of the atlas gains full coverage.
    const std::vector<std::uint8_t> glyph(32 * 32, 255);
    renderer.UpdateTexture(atlas, {0, 0, 32, 32}, glyph);
    Draw();
    // The atlas is stretched over the whole canvas, so this pixel reads texel (8, 5), inside the
    // filled quarter, and the next one reads (56, 60), outside it.
    EXPECT_EQ(Pixel(90, 100), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(630, 1200), (Rgba{0, 0, 0, 255}));
    // A block of 32 starting at 40 would end at 72, past the side of 64.
    EXPECT_THROW(renderer.UpdateTexture(atlas, {40, 40, 32, 32}, glyph), Error);
}

TEST_F(RendererTest, AScreenshotIsAPictureOfTheCanvas) {
    ui.AddRect(kWhiteTexture, {{-360, 0}, {360, 640}}, {{0, 0}, {1, 1}}, Color{0, 1, 0, 1});
    frame.AddUi(ui, camera);
    // Drawn without reading back, since the saved file is what is examined.
    renderer.Draw(frame);
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "renderer_shot.png";
    renderer.SaveScreenshot(file);
    const std::optional<std::string> bytes = ReadFile(file);
    ASSERT_TRUE(bytes.has_value());
    const TextureId shot = renderer.AddTexture(*bytes);
    EXPECT_EQ(renderer.TextureSize(shot), (PixelRect{0, 0, 720, 1280}));
    // Drawn upside down, its green top half now fills the bottom of the canvas.
    UiDrawList flipped;
    // The top and bottom texture coordinates are swapped, which turns the picture over. A file
    // saved upside down would come out with its green half at the top and fail.
    flipped.AddRect(shot, {{-360, -640}, {360, 640}}, {{0, 1}, {1, 0}}, kWhite);
    frame.Clear();
    frame.AddUi(flipped, camera);
    Draw();
    EXPECT_EQ(Pixel(360, 1000), (Rgba{0, 255, 0, 255}));
    EXPECT_NE(Pixel(360, 200), (Rgba{0, 255, 0, 255}));
}

// Each input is refused when it is added, before any drawing: bytes that are no picture, 10 bytes
// where 4 x 4 pixels need 64, a mesh without vertices, and 3 extra normals for a mesh with many
// more vertices.
TEST_F(RendererTest, RefusesBadPicturesAndBitmapsOfTheWrongSize) {
    EXPECT_THROW((void)renderer.AddTexture("not a png"), Error);
    const std::vector<std::uint8_t> bytes(10, 0);
    EXPECT_THROW((void)renderer.AddTexture(4, 4, PixelFormat::Rgba, bytes), Error);
    EXPECT_THROW((void)renderer.AddMesh(MeshData{}), Error);
    const std::vector<Vec3> tooFew(3, Vec3(0, 1, 0));
    EXPECT_THROW((void)renderer.AddMesh(primitives::Ellipsoid(Vec3(1), {}), tooFew), Error);
}

TEST_F(RendererTest, AnEmptyFrameDrawsNothingAndAResizedPictureKeepsDrawing) {
    frame.AddWorld(world, camera);
    Draw();
    const Rgba before = Pixel(360, 640);
    frame.Clear();
    Draw();
    // With no passes in the frame nothing is drawn, not even the background, so the previous
    // picture stays.
    EXPECT_EQ(renderer.DrawCalls(), 0);
    EXPECT_EQ(Pixel(360, 640), before);
    renderer.Resize(360, 640);
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    renderer.ReadPixels(pixels);
    // Only the size is checked, because Pixel still counts rows of the old width.
    EXPECT_EQ(pixels.size(), 360u * 640u * 4u);
}

}  // namespace
}  // namespace zindora
