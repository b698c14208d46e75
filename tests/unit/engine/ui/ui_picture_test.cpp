/*
 * Draws the sample screen with the real renderer in an offscreen context, then checks the number
 * of draw calls and the colour of a few pixels. The fixture builds the screen under a canvas and
 * steps the world and interface, whose collected layers are then put into a render frame. Pixel()
 * looks only into the buffer that ReadPixels fills, so a test must draw and read back before it
 * asks for a colour.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/input/touch_input.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"
#include "unit/engine/ui/screen_sample.h"

namespace zindora::test {
namespace {

/// The sample screen drawn by the real renderer, offscreen, and kept as a picture to look at. Named
/// with the renderer's tests, which run without the leak check that Mesa's drivers trip.
class RendererUiScreen : public ::testing::Test {
protected:
    RendererUiScreen() {
        Node& canvas = _world.Root().AddChild("Canvas");
        canvas.AddComponent<UiCanvas>();
        Node& main = canvas.AddChild("Main");
        main.AddComponent<UiRect>().SetLayout(RectLayout::Stretched());
        BuildSampleScreen(main);
    }

    void Frame() {
        _now.uptime += 1.0 / 60.0;
        _clock.Advance(_now);
        _touches.BeginFrame();
        _ui.HandleInput(_touches);
        _world.RunStarts();
        _world.RunUpdates();
        _world.RunLatePhase();
        _ui.LateUpdate();
        _world.EndFrame();
    }

    [[nodiscard]] std::array<int, 3> Pixel(Vec2 ui) const {
        const Vec2 pixel = _canvas.UiToPixel(ui);
        // The buffer holds rows of four bytes a pixel. On this 720-wide canvas, pixel (360, 640)
        // starts at (640 * 720 + 360) * 4 = 1844640.
        const auto at =
            (static_cast<std::size_t>(pixel.y) * _canvas.PixelWidth() + static_cast<std::size_t>(pixel.x)) *
            4;
        return {_pixels[at], _pixels[at + 1], _pixels[at + 2]};
    }

    Assets _assets{{"tests/fixtures/ui"}};
    DeviceTime _now;
    Clock _clock{_now};
    GlyphAtlas _atlas;
    Tweens _tweens;
    TouchInput _touches;
    // Declared ahead of the renderer, so that the context exists before the renderer is made and
    // is still there when it is destroyed, as members go in reverse order.
    OffscreenContext _context;
    Canvas _canvas{720, 1280};
    Renderer _renderer{720, 1280};
    RendererTextures _textures{_renderer};
    UiSystem _ui{_textures};
    World _world;
    std::vector<std::uint8_t> _pixels;
};

TEST_F(RendererUiScreen, TheSampleScreenDrawsInAFewCalls) {
    for (int i = 0; i < 3; ++i) Frame();
    // The namespace is spelled out because plain Frame means the fixture's method here.
    zindora::Frame frame;
    const Camera camera = Camera::Fitting(_canvas);
    for (const auto& layer : _ui.Collect()) frame.AddUi(layer->list, camera);
    _renderer.Draw(frame);
    EXPECT_LE(_renderer.DrawCalls(), 12);
    _renderer.ReadPixels(_pixels);
    // The picture stays in the temporary directory after the run, and its path goes into the
    // test's report.
    const auto file = std::filesystem::temp_directory_path() / "zindora-ui-screen.png";
    _renderer.SaveScreenshot(file);
    RecordProperty("picture", file.string());

    // The cream panel, the blue frame around it, and the green of the main button.
    const auto cream = Pixel({0, 200});
    EXPECT_GT(cream[0], 230);
    EXPECT_GT(cream[1], 220);
    const auto frameBlue = Pixel({-293, 0});
    EXPECT_GT(frameBlue[2], 200);
    EXPECT_LT(frameBlue[0], 120);
    const auto green = Pixel({200, -360});
    EXPECT_GT(green[1], 150);
    EXPECT_LT(green[0], 150);
}

}  // namespace
}  // namespace zindora::test
