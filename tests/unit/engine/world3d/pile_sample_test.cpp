/*
 * Models eight toys in code, lets 150 of them fall into a walled board and checks that the pile
 * comes to rest the same way in two runs. The shape functions return meshes, WriteModels encodes
 * them into a scratch asset folder, and RunPile starts an engine on that folder whose pieces refer
 * to the meshes by path, so the files have to be written first. Both runs share the seed and a
 * clock advanced by hand, and their poses are compared in order. The first run also draws the
 * settled pile when a display can be had.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/no_display.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/frame.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/world3d/body.h"
#include "engine/world3d/mesh_view.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"

namespace zindora::testing {
namespace {

namespace fs = std::filesystem;
namespace p = primitives;

// The pieces go round the eight models in turn: 150 = 18 * 8 + 6, so the first six models appear
// 19 times and the last two 18 times.
constexpr int kPieces = 150;
// Ten seconds: time for the toys to land and then lie still for the two seconds that sleep takes.
constexpr int kFrames = 600;
// The board inside its walls, in world units, as the camera frames it.
constexpr float kHalfWidth = 3.3f;
constexpr float kHalfDepth = 5.0f;

// Text that does not parse gives white instead of an error, so a mistyped colour shows up only in
// the picture.
Color Hex(const char* text) {
    return Color::Parse(text).value_or(kWhite);
}

Mat4 Place(Vec3 position, Vec3 degrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f)) {
    return ComposeMatrix(position, RotationFromAngles(degrees), scale);
}

MeshData Apple() {
    MeshData m = p::Ellipsoid({0.46f, 0.4f, 0.46f}, {Hex("#e8202a"), 0.75f});
    // The stem is 0.28 tall and centred at 0.45, so it runs from 0.31 to 0.59 and its foot is sunk
    // in the fruit, whose top is at 0.4.
    p::Append(m, p::RoundedBox({0.07f, 0.28f, 0.07f}, 0.03f, {Hex("#6b3a1e"), 0.2f}), Place({0, 0.45f, 0}));
    p::Append(m, p::Ellipsoid({0.16f, 0.04f, 0.08f}, {Hex("#3fae2a"), 0.5f}),
              Place({0.13f, 0.42f, 0}, {0, 0, -25}));
    return m;
}

MeshData Donut() {
    MeshData m = p::Torus(0.32f, 0.17f, {Hex("#e8a25a"), 0.4f});
    // The icing has the same ring as the dough but a thinner tube. Raised by 0.07 and flattened to
    // three quarters, it tops out at 0.07 + 0.15 * 0.75 = 0.1825, just over the dough's 0.17, so
    // the pink shows on the upper side only.
    p::Append(m, p::Torus(0.32f, 0.15f, {Hex("#ff6fae"), 0.85f}), Place({0, 0.07f, 0}, {}, {1, 0.75f, 1}));
    return m;
}

MeshData Gift() {
    MeshData m = p::RoundedBox({0.78f, 0.66f, 0.78f}, 0.1f, {Hex("#1fa84a"), 0.6f});
    const Paint ribbon{Hex("#ffd83a"), 0.8f};
    // Each ribbon is 0.04 larger than the box in height and in its long direction, which leaves it
    // 0.02 proud of the faces it crosses. At equal size the surfaces would coincide and flicker
    // against each other.
    p::Append(m, p::RoundedBox({0.82f, 0.7f, 0.16f}, 0.05f, ribbon), Mat4(1.0f));
    p::Append(m, p::RoundedBox({0.16f, 0.7f, 0.82f}, 0.05f, ribbon), Mat4(1.0f));
    return m;
}

MeshData Grapes() {
    MeshData m;
    const std::array<Vec3, 7> berries{{{0, 0, 0},
                                       {0.26f, 0, 0.05f},
                                       {-0.24f, 0, 0.08f},
                                       {0.12f, 0, 0.25f},
                                       {-0.1f, 0, 0.26f},
                                       {0.05f, 0, -0.25f},
                                       {0.05f, 0.2f, 0.08f}}};
    // The berries have a radius of 0.17 and sit about 0.26 from the middle one, less than two
    // radii, so they overlap into one bunch without gaps.
    for (const Vec3 at : berries)
        p::Append(m, p::Ellipsoid(Vec3(0.17f), {Hex("#7a2fd0"), 0.8f}, 16, 10), Place(at));
    return m;
}

MeshData Duck() {
    MeshData m = p::Ellipsoid({0.42f, 0.3f, 0.34f}, {Hex("#ffd21f"), 0.75f});
    p::Append(m, p::Ellipsoid(Vec3(0.22f), {Hex("#ffd21f"), 0.75f}), Place({0.2f, 0.3f, 0}));
    // The beak is centred at x = 0.42, which is the head's centre 0.2 plus its radius 0.22, so
    // about half of it sticks out of the face.
    p::Append(m, p::Ellipsoid({0.13f, 0.05f, 0.08f}, {Hex("#ff8a1c"), 0.6f}), Place({0.42f, 0.27f, 0}));
    return m;
}

MeshData Mushroom() {
    MeshData m = p::Ellipsoid({0.5f, 0.3f, 0.5f}, {Hex("#9a3cf0"), 0.8f});
    p::Append(m, p::RoundedBox({0.34f, 0.5f, 0.34f}, 0.16f, {Hex("#fff0d8"), 0.3f}), Place({0, -0.3f, 0}));
    for (int i = 0; i < 5; ++i) {
        // 1.2566 radians is a fifth of a full turn, which spaces the five spots evenly. At 0.27
        // from the axis the cap's surface is about 0.25 high, so spots centred at 0.24 and 0.03
        // thick each way just break through it.
        const float a = static_cast<float>(i) * 1.2566f;
        p::Append(m, p::Ellipsoid({0.07f, 0.03f, 0.07f}, {kWhite, 0.6f}, 10, 6),
                  Place({std::cos(a) * 0.27f, 0.24f, std::sin(a) * 0.27f}));
    }
    return m;
}

MeshData Car() {
    MeshData m = p::RoundedBox({0.9f, 0.4f, 0.55f}, 0.14f, {Hex("#1f6fff"), 0.8f});
    p::Append(m, p::RoundedBox({0.5f, 0.3f, 0.5f}, 0.12f, {Hex("#8fd0ff"), 0.9f}), Place({-0.05f, 0.3f, 0}));
    for (const float x : {-0.3f, 0.3f}) {
        for (const float z : {-0.3f, 0.3f}) {
            // The quarter turn about x stands the flat ring upright like a wheel. Its outer radius
            // is 0.08 + 0.06 = 0.14, so from a centre at -0.17 it reaches down to -0.31, below the
            // body's underside at -0.2.
            p::Append(m, p::Torus(0.08f, 0.06f, {Hex("#1a1a1a"), 0.4f}, 16, 8),
                      Place({x, -0.17f, z}, {90, 0, 0}));
        }
    }
    return m;
}

MeshData Orange() {
    MeshData m = p::Ellipsoid({0.45f, 0.38f, 0.45f}, {Hex("#ff8a1c"), 0.6f});
    p::Append(m, p::RoundedBox({0.08f, 0.14f, 0.08f}, 0.03f, {Hex("#3fae2a"), 0.4f}), Place({0, 0.4f, 0}));
    return m;
}

// Paired by index with the meshes in WriteModels, so both lists must keep the same order and
// length; otherwise a toy is saved under another one's name.
const std::array<const char*, 8> kModels{"apple", "donut",    "gift", "grapes",
                                         "duck",  "mushroom", "car",  "orange"};

/// Writes the toys as the asset builder would, so that they come in by resource path.
void WriteModels(const fs::path& folder) {
    fs::create_directories(folder / "Elements");
    const std::array<MeshData, 8> meshes{Apple(), Donut(),    Gift(), Grapes(),
                                         Duck(),  Mushroom(), Car(),  Orange()};
    for (size_t i = 0; i < meshes.size(); ++i) {
        // The stream is a temporary that closes at the end of the statement, so each file is
        // complete on disk before an engine looks for it.
        std::ofstream(folder / "Elements" / (std::string(kModels[i]) + ".mesh"), std::ios::binary)
            << meshes[i].Encode();
    }
}

/// A static box of the board: the table, a wall.
void AddSlab(Node& parent, const char* name, Vec3 at, Vec3 size, bool visible) {
    auto node = std::make_unique<Node>(name);
    node->SetLocalPosition(at);
    // The slab mesh is a unit box, so the node's scale is the slab's size in world units.
    node->SetLocalScale(size);
    if (visible) node->AddComponent<MeshView>().mesh = "Board/slab";
    Body& body = node->AddComponent<Body>();
    body.collider = ColliderShape::Box;
    body.isStatic = true;
    parent.AddChild(std::move(node));
}

// The table is 1 thick and centred at -0.5, which puts its top at y = 0. The walls are centred
// half their thickness outside the board, so their inner faces stand exactly at the half width and
// half depth; they reach from y = -1 to y = 5.
void AddBoard(Node& scene) {
    AddSlab(scene, "Table", {0, -0.5f, 0}, {2 * kHalfWidth + 0.6f, 1, 2 * kHalfDepth + 0.6f}, true);
    AddSlab(scene, "Left", {-kHalfWidth - 0.5f, 2, 0}, {1, 6, 2 * kHalfDepth + 2}, false);
    AddSlab(scene, "Right", {kHalfWidth + 0.5f, 2, 0}, {1, 6, 2 * kHalfDepth + 2}, false);
    AddSlab(scene, "Back", {0, 2, -kHalfDepth - 0.5f}, {2 * kHalfWidth + 2, 6, 1}, false);
    AddSlab(scene, "Forward", {0, 2, kHalfDepth + 0.5f}, {2 * kHalfWidth + 2, 6, 1}, false);
}

/// Drops the pieces from the game's seeded stream, as a level's first wave falls.
void DropPieces(Node& scene) {
    RandomStream& chance = Random::Game();
    for (int i = 0; i < kPieces; ++i) {
        auto node = std::make_unique<Node>(fmt::format("Piece{}", i));
        node->SetLayer(10);
        // Braces evaluate their items from left to right, so x, y and z are drawn from the stream
        // in a fixed order. As plain function arguments the order would be up to the compiler. The
        // 0.6 margin keeps the centres within 2.7 of the middle in x and 4.4 in z, clear of the
        // walls.
        const Vec3 at{chance.Range(-kHalfWidth + 0.6f, kHalfWidth - 0.6f), chance.Range(1.0f, 8.0f),
                      chance.Range(-kHalfDepth + 0.6f, kHalfDepth - 0.6f)};
        const Vec3 degrees{static_cast<float>(chance.Range(0, 360)), static_cast<float>(chance.Range(0, 360)),
                           static_cast<float>(chance.Range(0, 360))};
        node->SetLocalPose(at, RotationFromAngles(degrees), Vec3(1.0f));
        node->AddComponent<MeshView>().mesh =
            std::string("Elements/") + kModels[static_cast<size_t>(i) % kModels.size()];
        node->AddComponent<Body>();
        scene.AddChild(std::move(node));
    }
}

// Equality compares the floats exactly, with no tolerance, so the slightest drift between two runs
// counts as a difference.
struct Pose {
    Vec3 position{};
    Quat rotation{};
    bool sleeping = false;
    bool operator==(const Pose&) const = default;
};

/// Runs the pile on a made-up clock and gives every piece's pose; draws it when `picture` is named.
std::vector<Pose> RunPile(const fs::path& folder, const fs::path* picture) {
    // Only the saved data goes, so the second run starts as fresh as the first while the models
    // stay in place.
    fs::remove_all(folder / "data");
    EngineSetup setup;
    setup.dataDir = folder / "data";
    setup.assetFolders = {(folder / "assets").string()};
    setup.audio = AudioOutput::Silent;
    setup.seed = 2026;
    Engine engine(setup);
    // Built from parts of the engine and declared after it, so it is destroyed before the engine.
    World3D world3d(engine.Physics(), engine.Tree(), engine.beforePhysicsStep);
    world3d.Resources().AddMesh("Board/slab", p::RoundedBox(Vec3(1.0f), 0.04f, {Hex("#2f5cb4"), 0.15f}));
    Node& scene = engine.Tree().Root().AddChild("Pile");
    Node& eye = scene.AddChild("MainCamera");
    eye.SetLocalPosition({0, 20, 0});
    eye.AddComponent<WorldCamera>();
    AddBoard(scene);
    DropPieces(scene);
    DeviceTime time;
    for (int frame = 0; frame < kFrames; ++frame) {
        time.uptime += 1.0 / 60.0;
        engine.Frame(time);
    }
    std::vector<Pose> poses;
    // The search also finds the five static slabs, so the list holds 155 poses.
    for (const Body* body : scene.GetComponentsInChildren<Body>()) {
        poses.push_back(
            {body->GetNode().Position(), body->GetNode().Rotation(), body->Rigid()->IsSleeping()});
    }
    if (picture != nullptr) {
        // The poses are already taken, so drawing cannot affect the comparison. The context is
        // declared before the renderer and therefore outlives it.
        OffscreenContext context;
        Renderer renderer(world3d.Screen().PixelWidth(), world3d.Screen().PixelHeight());
        world3d.Resources().Attach(renderer);
        world3d.Collect();
        Frame frame;
        frame.background = Hex("#2b55a8");
        world3d.AddTo(frame, CameraStage::Board);
        renderer.Draw(frame);
        renderer.SaveScreenshot(*picture);
    }
    engine.Quit();
    return poses;
}

// The picture to look at beside the art direction's pile; ZINDORA_PILE_SAMPLE names where it goes.
TEST(PileSample, OneHundredAndFiftyPiecesSettleTheSameWayTwice) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("world3d-pile-{}", ::getpid());
    WriteModels(folder / "assets");
    const char* named = std::getenv("ZINDORA_PILE_SAMPLE");
    const fs::path picture =
        named != nullptr ? fs::path(named) : fs::path(::testing::TempDir()) / "pile_sample.png";
    std::vector<Pose> first;
    try {
        first = RunPile(folder, &picture);
        std::cout << "pile picture: " << picture.string() << "\n";
    } catch (const NoDisplay&) {
        // Without a display the exception leaves RunPile before it returns any poses, so the whole
        // run is repeated without a picture.
        first = RunPile(folder, nullptr);
    }
    const std::vector<Pose> second = RunPile(folder, nullptr);
    ASSERT_EQ(first.size(), static_cast<size_t>(kPieces + 5));
    EXPECT_TRUE(first == second) << "the same seed must give the same poses";
    int onTheBoard = 0;
    for (const Pose& pose : first) {
        // The slabs fail this test by themselves: the table's centre is below zero and each wall's
        // centre is outside the board. Only pieces are counted.
        if (std::abs(pose.position.x) < kHalfWidth && std::abs(pose.position.z) < kHalfDepth &&
            pose.position.y > 0.0f && pose.position.y < 3.0f)
            ++onTheBoard;
    }
    EXPECT_EQ(onTheBoard, kPieces) << "every piece lies in the pile, none through the table or over a wall";
    // A settled pile sleeps, so an idle board costs the solver nothing.
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const Pose& pose) { return pose.sleeping; }),
              kPieces);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zindora::testing
