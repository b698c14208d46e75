// zindora-preview: draws models from their recipes, offscreen, for a person to judge.
//
//     zindora-preview [--grey] [--columns N] [--view PIXELS] OUT.png RECIPE...  each model from three sides
//     zindora-preview [--grey] --pile COUNT OUT.png RECIPE...      a pile of them dropped on the table
//
// Each view is 90 pixels, the size at which a player must name a toy. --grey draws without colour,
// so that toys can be told apart by their outline alone.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "asset_builder/model_recipe.h"
#include "asset_builder/recipe_text.h"
#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/frame.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/world_draw_list.h"

namespace {

namespace fs = std::filesystem;
using namespace zindora;

/// World units across one view: a toy of one unit fills most of it.
constexpr float kViewUnits = 1.2f;
constexpr Color kTableColor{0.18f, 0.36f, 0.7f, 1.0f};

struct Options {
    bool grey = false;
    int pile = 0;
    int columns = 4;
    /// Pixels per view; 90 is what the player sees, more is for looking closer.
    int view = 90;
    fs::path out;
    std::vector<fs::path> recipes;
};

void MakeGrey(MeshData& mesh) {
    for (MeshVertex& v : mesh.vertices) {
        const auto luma = static_cast<std::uint8_t>(std::lround(0.2126f * static_cast<float>(v.color[0]) +
                                                                0.7152f * static_cast<float>(v.color[1]) +
                                                                0.0722f * static_cast<float>(v.color[2])));
        v.color = {luma, luma, luma, v.color[3]};
    }
}

struct Named {
    std::string name;
    build::Model model;
};

std::vector<Named> LoadModels(const Options& options) {
    std::vector<Named> models;
    for (const fs::path& recipe : options.recipes) {
        const auto text = ReadFile(recipe);
        if (!text) throw Error("{} cannot be read", recipe.string());
        try {
            models.push_back({recipe.stem().string(), build::BuildModel(*text)});
        } catch (const build::RecipeError& error) {
            throw Error(error.Where(recipe.string()));
        }
        const MeshData& mesh = models.back().model.mesh;
        if (options.grey) MakeGrey(models.back().model.mesh);
        std::cout << models.back().name << ": " << mesh.indices.size() / 3 << " triangles, "
                  << mesh.hull.size() << " hull corners\n";
    }
    return models;
}

Mat4 Place(Vec3 position, Vec3 degrees, float scale = 1.0f) {
    return ComposeMatrix(position, RotationFromAngles(degrees), Vec3(scale));
}

/// The same pile on every run, without the engine's random source.
float Jitter(int i, int salt) {
    const float x = std::sin(static_cast<float>(i * 127 + salt * 311) * 12.9898f) * 43758.5453f;
    return x - std::floor(x);
}

void DrawSheet(const Options& options, const std::vector<Named>& models) {
    const int columns = std::max(1, std::min(options.columns, static_cast<int>(models.size())));
    const int rows = (static_cast<int>(models.size()) + columns - 1) / columns;
    // Above as it lies on the table, tipped towards the eye, and from its side.
    const std::array<Vec3, 3> views{{{0, 20, 0}, {70, 0, 0}, {-10, -90, -80}}};
    const int width = columns * 3 * options.view, height = rows * options.view;
    Renderer renderer(width, height);
    WorldDrawList world;
    const Vec2 size(static_cast<float>(columns * 3) * kViewUnits, static_cast<float>(rows) * kViewUnits);
    const MeshId table =
        renderer.AddMesh(primitives::RoundedBox({size.x + 2, 1, size.y + 2}, 0.1f, {kTableColor, 0.1f}));
    world.AddMesh({table, Place({0, -1.1f, 0}, {})});
    for (size_t i = 0; i < models.size(); ++i) {
        const MeshId mesh = renderer.AddMesh(models[i].model.mesh);
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        for (size_t view = 0; view < views.size(); ++view) {
            const float x =
                (static_cast<float>(column * 3 + static_cast<int>(view)) + 0.5f) * kViewUnits - size.x * 0.5f;
            const float z = size.y * 0.5f - (static_cast<float>(row) + 0.5f) * kViewUnits;
            world.AddMesh({mesh, Place({x, 0, z}, views[view])});
        }
    }
    Camera camera;
    camera.viewSize = size;
    Frame frame;
    frame.background = kTableColor;
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    renderer.SaveScreenshot(options.out);
}

/// Drops the toys on the table, walled in, and lets them settle as the game's physics would.
std::vector<std::pair<MeshId, Mat4>> DropPile(
    int count, const std::vector<std::pair<MeshId, const build::Model*>>& toys) {
    PhysicsWorld physics;
    const Vec2 table(6.6f, 8.4f);
    const Vec3 tableCentre(0, 0, 0.9f);
    physics.Add({BoxCollider{{table.x * 0.5f, 0.5f, table.y * 0.5f}},
                 BodyKind::Static,
                 {tableCentre - Vec3(0, 0.5f, 0)}});
    for (const float side : {-1.0f, 1.0f}) {
        physics.Add({BoxCollider{{0.5f, 3, table.y * 0.5f}},
                     BodyKind::Static,
                     {tableCentre + Vec3(side * (table.x * 0.5f + 0.5f), 3, 0)}});
        physics.Add({BoxCollider{{table.x * 0.5f, 3, 0.5f}},
                     BodyKind::Static,
                     {tableCentre + Vec3(0, 3, side * (table.y * 0.5f + 0.5f))}});
    }
    std::vector<std::pair<MeshId, BodyId>> bodies;
    constexpr int kAcross = 6, kDown = 8;
    for (int i = 0; i < count; ++i) {
        const int layer = i / (kAcross * kDown), cell = i % (kAcross * kDown), row = cell / kAcross;
        const Vec3 at(-2.6f + static_cast<float>(cell % kAcross) * 1.04f + (Jitter(i, 1) - 0.5f) * 0.3f,
                      1.0f + static_cast<float>(layer) * 1.1f,
                      tableCentre.z - 3.6f + static_cast<float>(row) * 1.03f + (Jitter(i, 3) - 0.5f) * 0.3f);
        const Vec3 turn(Jitter(i, 4) * 360.0f, Jitter(i, 5) * 360.0f, Jitter(i, 6) * 360.0f);
        const auto which = static_cast<size_t>(i) % toys.size();
        BodySettings body{
            HullCollider{toys[which].second->mesh.hull}, BodyKind::Dynamic, {at, RotationFromAngles(turn)}};
        bodies.emplace_back(toys[which].first, physics.Add(body));
    }
    constexpr int kSettleSteps = 400;
    for (int step = 0; step < kSettleSteps; ++step) physics.Step();
    std::vector<std::pair<MeshId, Mat4>> placed;
    placed.reserve(bodies.size());
    for (const auto& [mesh, id] : bodies) {
        const BodyPose pose = physics.Get(id).Pose();
        placed.emplace_back(mesh, ComposeMatrix(pose.position, pose.rotation, Vec3(1.0f)));
    }
    return placed;
}

/// The game's portrait view: the table with the pile on it and the tray below, its slots filled
/// with toys from across the list in their tray pose. Recipes named "table" and "tray" stand in for the plain
/// ones.
void DrawPile(const Options& options, const std::vector<Named>& models) {
    constexpr int kWidth = 720, kHeight = 1280;
    Renderer renderer(kWidth, kHeight);
    WorldDrawList world;
    std::vector<std::pair<MeshId, const build::Model*>> toys;
    MeshId table = 0, tray = 0;
    for (const Named& named : models) {
        const MeshId mesh = renderer.AddMesh(named.model.mesh);
        if (named.name == "table") {
            table = mesh;
        } else if (named.name == "tray") {
            tray = mesh;
        } else {
            toys.emplace_back(mesh, &named.model);
        }
    }
    if (toys.empty()) throw Error("a pile needs toys");
    // The plain table is centred on the origin; a recipe's has its top at y = 0.
    const bool plainTable = table == 0;
    if (plainTable)
        table = renderer.AddMesh(primitives::RoundedBox({6.8f, 0.6f, 8.6f}, 0.25f, {kTableColor, 0.15f}));
    world.AddMesh({table, Place({0, plainTable ? -0.3f : 0.0f, 0.9f}, {})});
    constexpr float kTrayZ = -4.7f, kSlot = 0.811f;
    if (tray != 0) world.AddMesh({tray, Place({0, 0, kTrayZ}, {})});
    for (size_t slot = 0; slot < std::min<size_t>(7, toys.size()); ++slot) {
        const auto& [mesh, model] = toys[slot * toys.size() / 7];
        const build::ModelPose& pose = model->pose;
        const Vec3 at(-3.0f * kSlot + static_cast<float>(slot) * kSlot, 0.4f, kTrayZ);
        world.AddMesh({mesh, Place(at, pose.trayAngles, pose.trayScale)});
    }
    for (const auto& [mesh, matrix] : DropPile(options.pile, toys)) world.AddMesh({mesh, matrix});
    Camera camera;
    camera.viewSize = {7.2f, 12.8f};
    Frame frame;
    frame.background = Color{0.13f, 0.26f, 0.55f, 1.0f};
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    renderer.SaveScreenshot(options.out);
}

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (word == "--grey") {
            options.grey = true;
        } else if (word == "--pile" && hasValue) {
            options.pile = std::stoi(arguments[++i]);
        } else if (word == "--view" && hasValue) {
            options.view = std::clamp(std::stoi(arguments[++i]), 16, 512);
        } else if (word == "--columns" && hasValue) {
            options.columns = std::stoi(arguments[++i]);
        } else if (options.out.empty()) {
            options.out = word;
        } else {
            options.recipes.emplace_back(word);
        }
    }
    if (options.out.empty() || options.recipes.empty()) {
        throw Error(
            "usage: zindora-preview [--grey] [--pile COUNT] [--columns N] [--view PIXELS] OUT.png RECIPE...");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ReadOptions(std::span<char*>(argv, static_cast<size_t>(argc)));
        const std::vector<Named> models = LoadModels(options);
        const OffscreenContext context;
        if (options.pile > 0) {
            DrawPile(options, models);
        } else {
            DrawSheet(options, models);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zindora-preview: " << error.what() << "\n";
        return 1;
    }
}
