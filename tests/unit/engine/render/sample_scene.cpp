/*
 * Sets up one fixed picture for the renderer's tests. The constructor uploads the meshes and
 * textures once and keeps their ids, and Build refills the draw lists from those ids on each call.
 * It fills the world and both interface lists first, then gives them to the frame with the camera.
 * Placement depends only on an item's index, so a repeated Build gives equal lists.
 */
#include "unit/engine/render/sample_scene.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/primitives.h"

namespace zindora::testing {
namespace {

namespace p = primitives;

Color Hex(const char* text) {
    // A text that does not parse turns white instead of raising an error.
    return Color::Parse(text).value_or(kWhite);
}

Mat4 Place(Vec3 position, Vec3 degrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f)) {
    return ComposeMatrix(position, RotationFromAngles(degrees), scale);
}

/// A toy as the asset builder made it from its recipe, so that the sample shows the game's own art.
MeshData BuiltToy(std::string_view name) {
    for (const std::string& folder : app::BuiltInAssetFolders()) {
        const auto file = std::filesystem::path(folder) / "Elements" / (std::string(name) + ".mesh");
        // The first folder with a readable file wins, and the throw below is reached only when no
        // folder has one.
        if (const auto bytes = ReadFile(file)) return MeshData::Decode(*bytes);
    }
    throw Error("the asset builder made no model {}", name);
}

/// The same toys in the same places on every run, without the engine's random source.
float Jitter(int i, int salt) {
    const float x = std::sin(static_cast<float>(i * 127 + salt * 311) * 12.9898f) * 43758.5453f;
    // Taking off the floor keeps the result from 0 up to 1 for negative x too: -2.3 - (-3) = 0.7.
    return x - std::floor(x);
}

}  // namespace

// The canvas is kept by reference and read again in each Build, so it must outlive the scene.
SampleScene::SampleScene(Renderer& renderer, const Canvas& canvas)
    : camera(Camera::Fitting(canvas)), _canvas(canvas) {
    for (const char* toy : {"apple", "donut", "gift", "grapes", "duck", "mushroom", "basketball"}) {
        _models.push_back(renderer.AddMesh(BuiltToy(toy)));
    }
    _table = renderer.AddMesh(p::RoundedBox({6.8f, 1.0f, 8.6f}, 0.25f, {Hex("#2f62b8"), 0.15f}));
    std::vector<std::uint8_t> gradient;
    for (int y = 0; y < 64; ++y) {
        // Dividing by 63, not 64, lets the last row reach the second colour in full.
        const Color c = Mix(Hex("#8ff03c"), Hex("#3dbb1e"), static_cast<float>(y) / 63.0f);
        for (const std::uint8_t byte : ColorBytes(c)) gradient.push_back(byte);
    }
    _gradient = renderer.AddTexture(1, 64, PixelFormat::Rgba, gradient);
    std::vector<std::uint8_t> block;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool rim = x < 3 || y < 3 || x > 28 || y > 28;
            // An exclamation mark: columns 13 to 18, with the bar in rows 7 to 19 and the dot in
            // rows 23 to 26.
            const bool mark = (x > 12 && x < 19 && y > 6 && y < 20) || (x > 12 && x < 19 && y > 22 && y < 27);
            const Color c = rim ? Hex("#b86a10") : mark ? kWhite : Hex("#ffb21a");
            for (const std::uint8_t byte : ColorBytes(c)) block.push_back(byte);
        }
    }
    _block = renderer.AddTexture(32, 32, PixelFormat::Rgba, block);
}

void SampleScene::Build() {
    frame.Clear();
    world.Clear();
    background.Clear();
    hud.Clear();
    AddToys();
    AddInterface();
    // Background and hud go through the same call, so only their place before or after the world
    // sets them apart.
    frame.AddUi(background, camera);
    frame.AddWorld(world, camera);
    frame.AddUi(hud, camera);
}

void SampleScene::AddToys() {
    world.AddMesh({_table, Place({0, -0.5f, 0.3f})});
    constexpr int kColumns = 6;
    constexpr int kRows = 7;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        // The shift is at most 0.175 either way on a grid about 1 unit wide, so neighbours keep
        // their order. Each axis has its own salt, or the shifts would move together.
        const Vec3 at(-2.6f + static_cast<float>(column) * 1.04f + (Jitter(i, 1) - 0.5f) * 0.35f,
                      0.42f + Jitter(i, 2) * 0.3f,
                      -2.7f + static_cast<float>(row) * 1.0f + (Jitter(i, 3) - 0.5f) * 0.35f);
        const Vec3 turn(Jitter(i, 4) * 70.0f - 35.0f, Jitter(i, 5) * 360.0f, Jitter(i, 6) * 60.0f - 30.0f);
        // Stepping by 5 through seven models gives six different toys in a row: row 0 takes 0, 5,
        // 3, 1, 6, 4.
        MeshItem item{_models[static_cast<size_t>(i * 5 + row) % _models.size()],
                      Place(at, turn, Vec3(1.05f))};
        if (i == 8 || i == 21 || i == 33) item.outline = Outline{Hex("#fff23a"), 5.0f};
        world.AddMesh(item);
    }
    world.AddCube({_block, Place({1.6f, 0.9f, 4.1f}, {20, 30, 10}, Vec3(0.8f))});
    const std::array<Vec3, 4> line{
        {{-2.8f, 1.6f, 4.4f}, {-1.8f, 1.6f, 4.9f}, {-0.8f, 1.6f, 4.3f}, {0.2f, 1.6f, 4.8f}}};
    world.AddPolyline(line, 0.08f, Hex("#ffffff").WithAlpha(0.9f));
    std::array<Particle, 12> sparks{};
    for (size_t i = 0; i < sparks.size(); ++i) {
        // Twelve steps of 0.5236 radians make a full circle, and the factor 57.3 below turns the
        // angle into degrees.
        const float a = static_cast<float>(i) * 0.5236f;
        sparks[i] = {Vec3(2.4f + std::cos(a) * 0.7f, 2.0f, 4.4f + std::sin(a) * 0.5f), Vec2(0.18f), a * 57.3f,
                     Rect{{0, 0}, {1, 1}}, Hex("#ffe98a").WithAlpha(0.8f)};
    }
    world.AddParticles(kWhiteTexture, sparks, Blend::Additive);
}

void SampleScene::AddInterface() {
    const Vec2 half = _canvas.UiSize() * 0.5f;
    const Rect whole{{0, 0}, {1, 1}};
    background.AddRect(kWhiteTexture, {-half, half}, whole, Hex("#1d3f8f"));
    const Color pill = Hex("#16205c").WithAlpha(0.8f);
    for (const float x : {-250.0f, 0.0f})
        hud.AddRect(kWhiteTexture, {{x - 100, 560}, {x + 100, 610}}, whole, pill);
    hud.AddRect(kWhiteTexture, {{-350, -600}, {350, -470}}, whole, Hex("#8a4f1c"));
    for (int slot = 0; slot < 7; ++slot) {
        // Slots are 85 wide with gaps of 10; the last runs from 240 to 325, inside the bar's edge
        // at 350.
        const float x = -330.0f + static_cast<float>(slot) * 95.0f;
        hud.AddRect(kWhiteTexture, {{x, -585}, {x + 85, -485}}, whole, Hex("#5e3412"));
    }
    hud.AddRect(_gradient, {{150, 550}, {330, 620}}, whole, kWhite);
    hud.AddRect(kWhiteTexture, {{150, 546}, {330, 552}}, whole, Hex("#1d6b12"));
}

}  // namespace zindora::testing
