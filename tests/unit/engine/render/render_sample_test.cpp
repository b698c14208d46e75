/*
 * Draws the sample scene once without a window and saves it as a picture for people to look at.
 * The only checks are that the file exists and that the scene stays within 30 draw calls, so a
 * change in looks does not fail here.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

#include "engine/platform/offscreen_context.h"
#include "unit/engine/render/sample_scene.h"

namespace zindora::testing {
namespace {

// The picture to look at beside the art direction. ZINDORA_RENDER_SAMPLE names where it goes.
TEST(RenderSample, DrawsTheTableOfToys) {
    // Made first and so destroyed last, as the renderer needs a live graphics context throughout
    // its life.
    OffscreenContext context;
    const Canvas canvas(720, 1280);
    Renderer renderer(canvas.PixelWidth(), canvas.PixelHeight());
    SampleScene scene(renderer, canvas);
    scene.Build();
    renderer.Draw(scene.frame);
    const char* named = std::getenv("ZINDORA_RENDER_SAMPLE");
    const std::filesystem::path file =
        named != nullptr ? std::filesystem::path(named)
                         : std::filesystem::path(::testing::TempDir()) / "render_sample.png";
    renderer.SaveScreenshot(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(renderer.DrawCalls(), 30);
    std::cout << "sample picture: " << file.string() << ", " << renderer.DrawCalls() << " draw calls\n";
}

}  // namespace
}  // namespace zindora::testing
