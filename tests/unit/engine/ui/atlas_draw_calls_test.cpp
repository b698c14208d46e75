/*
 * Draws one and the same screen twice, from separate pictures and from a packed atlas, and
 * compares the draw calls. The test writes both folders from a single sprite list, then
 * DrawBusyScreen sets up the engine on one folder, builds the nodes, runs two frames and draws the
 * collected interface. The order of the list matters: the frame's sprite is last, and the icons
 * are picked from those before it.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "asset_builder/atlas_packer.h"
#include "asset_builder/icon_table.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/input/touch_input.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"

namespace zindora::test {
namespace {

namespace fs = std::filesystem;

// Fifty-four cells at a pitch of 110 take 660 by 990, which fits the canvas of 720 by 1280.
constexpr int kColumns = 6;
constexpr int kRows = 9;
constexpr float kCell = 110.0f;

/// The shipped icons and a sliced frame, as the build makes them.
std::vector<build::PackedSprite> GameSprites() {
    // The paths are relative, so the test has to run from the directory that holds assets,
    // node_modules and tests.
    std::vector<build::PackedSprite> sprites = build::ReadSpriteBundle(
        build::IconKind()
            .Build({"table.icons", "Icons/table", ReadFile(fs::path("assets/Icons/table.icons")).value_or(""),
                    "node_modules"})
            .at(0)
            .bytes);
    // Must stay the last entry, because DrawBusyScreen leaves the last one out when it picks
    // icons.
    sprites.push_back(
        {"Sprites/rounded",
         build::DecodePng(ReadFile(fs::path("tests/fixtures/ui/Sprites/rounded.png")).value_or("")),
         {26, 26, 26, 26}});
    return sprites;
}

void Write(const fs::path& file, const std::string& bytes) {
    // Sprite paths such as Sprites/rounded contain folders of their own, which an output stream
    // doesn't create.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A busy screen, a store page of reward cells: each a sliced frame with an icon in it, every
/// cell a different icon. Drawn offscreen by the real renderer from the sprites in `folder`.
int DrawBusyScreen(const fs::path& folder, const std::vector<build::PackedSprite>& sprites,
                   const fs::path& picture) {
    Assets assets{{folder.string()}};
    DeviceTime now;
    Clock clock{now};
    GlyphAtlas glyphs;
    Tweens tweens;
    TouchInput touches;
    // Declared before the renderer and its textures, so that it is there when they are made and,
    // as locals are destroyed in reverse, still there when they go.
    OffscreenContext context;
    Canvas canvas{720, 1280};
    Renderer renderer{720, 1280};
    RendererTextures textures{renderer};
    UiSystem ui{textures};
    World world;
    Node& canvasNode = world.Root().AddChild("Canvas");
    canvasNode.AddComponent<UiCanvas>();
    Node& root = canvasNode.AddChild("Main");
    root.AddComponent<UiRect>().SetLayout(RectLayout::Stretched());
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const int column = cell % kColumns;
        const int row = cell / kColumns;
        // Centres the grid on the parent's middle: columns run from (0 - 2.5) * 110 = -275 to 275,
        // and rows from -440 to 440.
        const Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCell,
                      (static_cast<float>(row) - (kRows - 1) / 2.0f) * kCell};
        Node& frame = root.AddChild("Cell");
        frame.AddComponent<UiRect>().SetLayout({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100}});
        auto& face = frame.AddComponent<Image>();
        face.SetSprite("Sprites/rounded");
        face.SetShape({ImageType::Sliced});
        Node& icon = frame.AddChild("Icon");
        icon.AddComponent<UiRect>().SetLayout({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 80}});
        // Goes round the icons again if there are fewer than cells. The minus one skips the
        // frame's sprite, so the list needs at least one icon besides it.
        icon.AddComponent<Image>().SetSprite(
            sprites[static_cast<std::size_t>(cell) % (sprites.size() - 1)].path);
    }
    for (int step = 0; step < 2; ++step) {
        now.uptime += 1.0 / 60.0;
        clock.Advance(now);
        touches.BeginFrame();
        ui.HandleInput(touches);
        world.RunStarts();
        world.RunUpdates();
        world.RunLatePhase();
        // Comes after the world's late phase, so the interface works from nodes that have finished
        // moving for this frame.
        ui.LateUpdate();
        world.EndFrame();
    }
    zindora::Frame drawn;
    const Camera camera = Camera::Fitting(canvas);
    for (const auto& layer : ui.Collect()) drawn.AddUi(layer->list, camera);
    renderer.Draw(drawn);
    renderer.SaveScreenshot(picture);
    return renderer.DrawCalls();
}

/// Named with the renderer's tests, which run without the leak check that Mesa's drivers trip.
TEST(RendererAtlas, ABusyScreenDrawsFromTheAtlasInAFewCalls) {
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("atlas-draws-{}", ::getpid());
    const std::vector<build::PackedSprite> sprites = GameSprites();
    for (const build::PackedSprite& sprite : sprites) {
        Write(folder / "apart" / (sprite.path + ".png"), build::EncodePng(sprite.picture));
        // An all-zero border means the sprite isn't sliced and gets no slice file; the rounded
        // frame's reads "26 26 26 26".
        if (sprite.border != std::array<float, 4>{})
            Write(folder / "apart" / (sprite.path + ".slice"),
                  fmt::format("{} {} {} {}", sprite.border[0], sprite.border[1], sprite.border[2],
                              sprite.border[3]));
    }
    for (const build::BuiltFile& file : build::AtlasPacker::Pack("Atlases/ui", sprites))
        Write(folder / "packed" / file.path, file.bytes);

    // The pictures lie outside the folder removed at the end, so they stay to be looked at until
    // the next run writes over them.
    const fs::path before = fs::temp_directory_path() / "zindora-busy-screen-apart.png";
    const fs::path after = fs::temp_directory_path() / "zindora-busy-screen-atlas.png";
    const int apart = DrawBusyScreen(folder / "apart", sprites, before);
    const int packed = DrawBusyScreen(folder / "packed", sprites, after);
    std::cout << "a busy screen of " << kColumns * kRows << " cells: " << apart
              << " draw calls from pictures apart, " << packed << " from the atlas (" << before.string()
              << ", " << after.string() << ")\n";
    RecordProperty("picture", after.string());
    // Each cell's frame and icon come from different pictures, so drawing apart costs at least one
    // call a cell, 54 in all. From the atlas, the 108 images may take two calls at most.
    EXPECT_GE(apart, kColumns * kRows);
    EXPECT_LE(packed, 2);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zindora::test
