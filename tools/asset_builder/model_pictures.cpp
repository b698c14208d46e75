/*
 * Renders finished models with the engine's own renderer, either into a picture saved to disk or
 * into bytes handed back to the caller. Every drawing function makes its own Renderer and follows
 * the same path: meshes are added to the renderer, their ids go into a WorldDrawList with a
 * matrix, and the list goes with a camera into a Frame that is drawn before it is saved or read.
 * No state outlives a call. DrawPile also runs a physics world to find where its toys come to lie.
 * DrawSketch and DrawClip clear to transparent black and then work on the pixels themselves, since
 * they need the alpha.
 */
#include "asset_builder/model_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "asset_builder/resting_poses.h"
#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/physics/physics_world.h"
#include "engine/render/frame.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/world_draw_list.h"

namespace zindora::build::pictures {
namespace {

/// World units across one view: a toy of one unit fills most of it.
constexpr float kViewUnits = 1.2f;
/// A sketch shows the toy across its whole square but for a thin margin, so that pictures of
/// different toys sit alike in a cell.
constexpr float kSketchMargin = 1.08f;
constexpr Color kTableColor{0.18f, 0.36f, 0.7f, 1.0f};

// The angles are in degrees, and the single scale is used for all three axes.
Mat4 Place(Vec3 position, Vec3 degrees, float scale = 1.0f) {
    return ComposeMatrix(position, RotationFromAngles(degrees), Vec3(scale));
}

/// The same pile on every run, without the engine's random source.
float Jitter(int i, int salt) {
    // A fixed hash of the two numbers; a different salt gives the same toy an unrelated value for
    // another purpose.
    const float x = std::sin(static_cast<float>(i * 127 + salt * 311) * 12.9898f) * 43758.5453f;
    // Subtracting the floor rather than cutting off the decimals keeps negative values in the
    // range from 0 to 1: -2.3 gives 0.7, not -0.3.
    return x - std::floor(x);
}

using Toy = std::pair<MeshId, const Model*>;

// The colliders take half sizes. The floor is half a unit thick either way and sits 0.5 below the
// centre, so its top is at the centre's height.
void AddPileWalls(PhysicsWorld& physics, Vec2 table, Vec3 centre) {
    physics.Add(
        {BoxCollider{{table.x * 0.5f, 0.5f, table.y * 0.5f}}, BodyKind::Static, {centre - Vec3(0, 0.5f, 0)}});
    for (const float side : {-1.0f, 1.0f}) {
        // Half a wall's thickness is added to the offset so that the inner face, not the middle,
        // stands on the table's edge: for a width of 6.6 the wall's middle is at 3.8 and its face
        // at 3.3.
        physics.Add({BoxCollider{{0.5f, 3, table.y * 0.5f}},
                     BodyKind::Static,
                     {centre + Vec3(side * (table.x * 0.5f + 0.5f), 3, 0)}});
        physics.Add({BoxCollider{{table.x * 0.5f, 3, 0.5f}},
                     BodyKind::Static,
                     {centre + Vec3(0, 3, side * (table.y * 0.5f + 0.5f))}});
    }
}

/// Drops the toys on the table, walled in, and lets them settle as the game's physics would.
std::vector<std::pair<MeshId, Mat4>> DropPile(int count, const std::vector<Toy>& toys) {
    // The list of toys must not be empty, as it is indexed by a remainder of its size; DrawPile
    // checks this first. The bodies live in this local world, so their poses are turned into
    // matrices before it goes.
    PhysicsWorld physics;
    const Vec2 table(6.6f, 8.4f);
    const Vec3 centre(0, 0, 0.9f);
    AddPileWalls(physics, table, centre);
    std::vector<std::pair<MeshId, BodyId>> bodies;
    constexpr int kAcross = 6, kDown = 8;
    for (int i = 0; i < count; ++i) {
        // Toys start on a grid of 48 cells a layer, so that they do not begin inside one another.
        // Toy 50 is in layer 1, cell 2, row 0: before the jitter it starts at x = -0.52, y = 2.1
        // and z = -2.7.
        const int layer = i / (kAcross * kDown), cell = i % (kAcross * kDown), row = cell / kAcross;
        const Vec3 at(-2.6f + static_cast<float>(cell % kAcross) * 1.04f + (Jitter(i, 1) - 0.5f) * 0.3f,
                      1.0f + static_cast<float>(layer) * 1.1f,
                      centre.z - 3.6f + static_cast<float>(row) * 1.03f + (Jitter(i, 3) - 0.5f) * 0.3f);
        // Salts 4 to 6 are used nowhere else, so a toy's turn has no link to its shift within the
        // cell.
        const Vec3 turn(Jitter(i, 4) * 360.0f, Jitter(i, 5) * 360.0f, Jitter(i, 6) * 360.0f);
        const Toy& toy = toys[static_cast<size_t>(i) % toys.size()];
        // The body is the model's hull at its own size, which is why the matrices below also use a
        // scale of 1. Scaling one without the other would make toys overlap or float in the
        // picture.
        const BodySettings body{
            HullCollider{toy.second->mesh.hull}, BodyKind::Dynamic, {at, RotationFromAngles(turn)}};
        bodies.emplace_back(toy.first, physics.Add(body));
    }
    // The pile is taken as it stands after a fixed number of steps; nothing here asks whether the
    // bodies have come to rest.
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

// The standard sRGB curve, with its straight piece near black; 128 becomes about 0.216.
float ToLinear(std::uint8_t value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The inverse of ToLinear. The clamp comes first because dividing by a coverage can push a value
// past 1, which would not fit a byte.
std::uint8_t ToSrgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(s * 255.0f));
}

/// The picture was cleared to black with no alpha, so its rims hold the colour times the coverage;
/// a picture laid over anything wants the colour alone.
void StraightenAlpha(std::vector<std::uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const std::uint8_t alpha = pixels[i + 3];
        // A pixel with no coverage has no colour to recover and would divide by zero. Pixels with
        // full coverage are left as they are.
        if (alpha == 0) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
        } else if (alpha < 255) {
            const float coverage = static_cast<float>(alpha) / 255.0f;
            // The division is done on linear light and the result encoded again. A stored 128
            // under an alpha of 128 is 0.216 / 0.502 = 0.43, which is written back as 175.
            for (size_t c = 0; c < 3; ++c) pixels[i + c] = ToSrgb(ToLinear(pixels[i + c]) / coverage);
        }
    }
}

}  // namespace

void MakeGrey(MeshData& mesh) {
    for (MeshVertex& v : mesh.vertices) {
        // The weights add up to 1, so the result fits a byte: pure red, 255, becomes 54. The
        // fourth byte is carried over, because Coat::Bytes packs the gloss there and the shine
        // should stay the same.
        const auto luma = static_cast<std::uint8_t>(std::lround(0.2126f * static_cast<float>(v.color[0]) +
                                                                0.7152f * static_cast<float>(v.color[1]) +
                                                                0.0722f * static_cast<float>(v.color[2])));
        v.color = {luma, luma, luma, v.color[3]};
    }
}

void DrawViews(std::span<const NamedModel> models, int columns, int view, const std::filesystem::path& out) {
    if (models.empty()) throw Error("there are no models to draw");
    // Capping the columns at the number of models avoids blank columns, and the outer maximum
    // turns zero or a negative number into one column.
    columns = std::max(1, std::min(columns, static_cast<int>(models.size())));
    // Rounds up, so that a last row that is partly filled still gets its place: 7 models in 3
    // columns take 3 rows.
    const int rows = (static_cast<int>(models.size()) + columns - 1) / columns;
    const std::array<Vec3, 3> views{{{0, 20, 0}, {70, 0, 0}, {-10, -90, -80}}};
    Renderer renderer(columns * 3 * view, rows * view);
    WorldDrawList world;
    // World size and picture size grow by the same counts, so a view stays square. With a view of
    // 90 pixels, one unit covers 75 of them.
    const Vec2 size(static_cast<float>(columns * 3) * kViewUnits, static_cast<float>(rows) * kViewUnits);
    // The table reaches a unit past the picture on every side, so its edge does not show.
    const MeshId table =
        renderer.AddMesh(primitives::RoundedBox({size.x + 2, 1, size.y + 2}, 0.1f, {kTableColor, 0.1f}));
    world.AddMesh({table, Place({0, -1.1f, 0}, {})});
    for (size_t i = 0; i < models.size(); ++i) {
        const MeshId mesh = renderer.AddMesh(models[i].model.mesh);
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        for (size_t side = 0; side < views.size(); ++side) {
            // Places are counted in views, three to a model, and measured from the middle of the
            // picture. With 2 columns the width is 7.2, and the first view of the second model is
            // at 3.5 * 1.2 - 3.6 = 0.6.
            const float x =
                (static_cast<float>(column * 3 + static_cast<int>(side)) + 0.5f) * kViewUnits - size.x * 0.5f;
            const float z = size.y * 0.5f - (static_cast<float>(row) + 0.5f) * kViewUnits;
            world.AddMesh({mesh, Place({x, 0, z}, views[side])});
        }
    }
    Camera camera;
    camera.viewSize = size;
    Frame frame;
    frame.background = kTableColor;
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    renderer.SaveScreenshot(out);
}

// Both shades of a pose share one placement, so the colour and grey cells can be compared
// directly. Poses beyond the number of slots are left out, and a model with fewer leaves the rest
// of its cells showing the table.
void DrawRestingPoses(std::span<const NamedModel> models, int slots, const std::filesystem::path& out) {
    if (models.empty()) throw Error("there are no models to draw");
    slots = std::max(1, slots);
    const int rows = static_cast<int>(models.size()) * 2;
    // 144 / 120 gives 1.2 units a cell, which holds the picture to exactly kPilePixelsPerUnit.
    constexpr float kCellUnits = static_cast<float>(kPoseCell) / kPilePixelsPerUnit;
    Renderer renderer(slots * kPoseCell, rows * kPoseCell);
    WorldDrawList world;
    const Vec2 size(static_cast<float>(slots) * kCellUnits, static_cast<float>(rows) * kCellUnits);
    constexpr float kTableTop = -0.6f;
    const MeshId table =
        renderer.AddMesh(primitives::RoundedBox({size.x + 2, 1, size.y + 2}, 0.1f, {kTableColor, 0.1f}));
    world.AddMesh({table, Place({0, kTableTop - 0.5f, 0}, {})});
    for (size_t i = 0; i < models.size(); ++i) {
        // The models belong to the caller and are read-only here, so the grey version is made on a
        // copy.
        MeshData grey = models[i].model.mesh;
        MakeGrey(grey);
        const std::array<MeshId, 2> meshes{renderer.AddMesh(models[i].model.mesh), renderer.AddMesh(grey)};
        const std::vector<RestingPose> poses = RestingPoses(models[i].model.mesh);
        for (size_t slot = 0; slot < std::min(poses.size(), static_cast<size_t>(slots)); ++slot) {
            // Laid on the table, its outline in the middle of its cell.
            const Quat lay = poses[slot].Lay();
            // The bounds start inside out, so the first vertex sets both ends. They are measured
            // after the turn, because a box taken before it would not fit the toy as it lies.
            Vec3 low(1e9f), high(-1e9f);
            for (const MeshVertex& vertex : models[i].model.mesh.vertices) {
                const Vec3 at = lay * vertex.position;
                low = glm::min(low, at), high = glm::max(high, at);
            }
            const Vec3 middle = (low + high) * 0.5f;
            for (size_t shade = 0; shade < meshes.size(); ++shade) {
                const float x = (static_cast<float>(slot) + 0.5f) * kCellUnits - size.x * 0.5f;
                const float z = size.y * 0.5f - (static_cast<float>(i * 2 + shade) + 0.5f) * kCellUnits;
                // Taking away low.y puts the lowest point on the table: if it is 0.4 below the
                // model's origin, the origin goes to -0.2 and that point to -0.6.
                const Vec3 at(x - middle.x, kTableTop - low.y, z - middle.z);
                world.AddMesh({meshes[shade], ComposeMatrix(at, lay, Vec3(1.0f))});
            }
        }
    }
    Camera camera;
    camera.viewSize = size;
    Frame frame;
    frame.background = kTableColor;
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    renderer.SaveScreenshot(out);
}

// Meshes are uploaded first and sorted by name into table, tray and toys. The tray's row is laid
// out by formula, while the pile's places come from DropPile.
void DrawPile(std::span<const NamedModel> models, int count, const std::filesystem::path& out) {
    constexpr int kWidth = 720, kHeight = 1280;
    Renderer renderer(kWidth, kHeight);
    WorldDrawList world;
    std::vector<Toy> toys;
    // Zero stands for a mesh that was not given, which relies on AddMesh giving no mesh that id.
    MeshId table = 0, tray = 0;
    for (const NamedModel& named : models) {
        const MeshId mesh = renderer.AddMesh(named.model.mesh);
        if (named.name == "table") {
            table = mesh;
        } else if (named.name == "tray") {
            tray = mesh;
        } else {
            // The pointer leads into the caller's models and stays good for this call. The loop
            // must go by reference, as the address of a copy would dangle after each round.
            toys.emplace_back(mesh, &named.model);
        }
    }
    if (toys.empty()) throw Error("a pile needs toys");
    // The plain table is centred on the origin; a recipe's has its top at y = 0.
    const bool plainTable = table == 0;
    if (plainTable)
        table = renderer.AddMesh(primitives::RoundedBox({6.8f, 0.6f, 8.6f}, 0.25f, {kTableColor, 0.15f}));
    // The plain table is 0.6 high, so lowering it by 0.3 puts its top at 0, level with the physics
    // floor. The z of 0.9 is the pile's centre in DropPile; the two must move together.
    world.AddMesh({table, Place({0, plainTable ? -0.3f : 0.0f, 0.9f}, {})});
    constexpr float kTrayZ = -4.7f, kSlot = 0.811f;
    if (tray != 0) world.AddMesh({tray, Place({0, 0, kTrayZ}, {})});
    for (size_t slot = 0; slot < std::min<size_t>(7, toys.size()); ++slot) {
        // Spreads the picks over the whole list rather than taking its start: 20 toys give numbers
        // 0, 2, 5, 8, 11, 14 and 17.
        const auto& [mesh, model] = toys[slot * toys.size() / 7];
        // Seven places centred on x = 0, from -2.433 to 2.433.
        const Vec3 at(-3.0f * kSlot + static_cast<float>(slot) * kSlot, 0.4f, kTrayZ);
        world.AddMesh({mesh, Place(at, model->pose.trayAngles, model->pose.trayScale)});
    }
    for (const auto& [mesh, matrix] : DropPile(count, toys)) world.AddMesh({mesh, matrix});
    Camera camera;
    // One hundredth of the picture's pixels both ways, so a unit covers 100 pixels; a change to
    // the one needs the same change to the other.
    camera.viewSize = {7.2f, 12.8f};
    Frame frame;
    frame.background = Color{0.13f, 0.26f, 0.55f, 1.0f};
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    renderer.SaveScreenshot(out);
}

std::vector<std::uint8_t> DrawSketch(const Model& model, int pixels) {
    Renderer renderer(pixels, pixels);
    WorldDrawList world;
    // Nothing lies under the toy to catch a shadow, and its own would only darken it.
    world.lighting.shadows = false;
    const MeshId mesh = renderer.AddMesh(model.mesh);
    const Mat4 pose = Place({}, model.pose.showAngles, model.pose.showScale);
    world.AddMesh({mesh, pose});
    // The camera looks down y, so the picture shows world x and z; it frames what the pose shows.
    Vec2 low(1e9f), high(-1e9f);
    for (const MeshVertex& vertex : model.mesh.vertices) {
        // Measured after the pose, since the turn and scale decide the outline the camera sees.
        const Vec4 at = pose * Vec4(vertex.position, 1.0f);
        low = glm::min(low, Vec2(at.x, at.z));
        high = glm::max(high, Vec2(at.x, at.z));
    }
    Camera camera;
    camera.center = (low + high) * 0.5f;
    // The longer side sets the square, so nothing is cut off: an outline of 1.0 by 0.6 gets a view
    // 1.08 wide and high. The y of these bounds holds world z.
    const float across = std::max(high.x - low.x, high.y - low.y) * kSketchMargin;
    camera.viewSize = {across, across};
    Frame frame;
    // StraightenAlpha depends on this clear black; another colour would be mixed into the rims.
    frame.background = Color{0.0f, 0.0f, 0.0f, 0.0f};
    frame.AddWorld(world, camera);
    renderer.Draw(frame);
    std::vector<std::uint8_t> bytes;
    renderer.ReadPixels(bytes);
    StraightenAlpha(bytes);
    return bytes;
}

std::vector<std::vector<std::uint8_t>> DrawClip(const ClipRecipe& recipe, std::span<const Model> models) {
    // Shots and models are matched by their place in the two lists.
    if (models.size() != recipe.shots.size()) throw Error("a clip needs one model for each of its toys");
    const int width = recipe.width;
    const int height = recipe.height;
    Renderer renderer(width, height);
    // The backdrop and its light behind the toy, the same under every frame.
    std::vector<float> backdrop(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const Color row =
            Mix(recipe.top, recipe.bottom, static_cast<float>(y) / static_cast<float>(height - 1));
        for (int x = 0; x < width; ++x) {
            // Both distances are divided by the width, which keeps the glow round in a tall
            // picture. Its centre is at 45% of the height.
            const float dx =
                (static_cast<float>(x) - static_cast<float>(width) * 0.5f) / static_cast<float>(width);
            const float dy =
                (static_cast<float>(y) - static_cast<float>(height) * 0.45f) / static_cast<float>(width);
            // The glow is 0.45 at its centre and about 0.26 a quarter of the width away.
            const float glow = 0.45f * std::exp(-(dx * dx + dy * dy) * 9.0f);
            float* at = &backdrop[(static_cast<size_t>(y) * width + x) * 3];
            // Moves the colour towards white by the glow's share of what is left, so it cannot
            // overshoot.
            at[0] = row.r + (1.0f - row.r) * glow;
            at[1] = row.g + (1.0f - row.g) * glow;
            at[2] = row.b + (1.0f - row.b) * glow;
        }
    }
    std::vector<std::vector<std::uint8_t>> frames;
    for (size_t shot = 0; shot < models.size(); ++shot) {
        const Model& model = models[shot];
        const MeshId mesh = renderer.AddMesh(model.mesh);
        // The farthest vertex from the origin, about which the toy turns, bounds it at any angle;
        // a box of one pose would not.
        float radius = 0.0f;
        for (const MeshVertex& vertex : model.mesh.vertices)
            radius = std::max(radius, glm::length(vertex.position));
        radius *= model.pose.showScale;
        Camera camera;
        // The toy fills the middle of the picture, with room above it for its hop.
        const float across = radius * 3.2f;
        camera.viewSize = {across, across * static_cast<float>(height) / static_cast<float>(width)};
        // A shot of 1.5 seconds at 30 frames a second has 45 frames. One that rounds to 0 adds
        // none, and the division by the count is never reached.
        const int count =
            static_cast<int>(std::lround(recipe.shots[shot].seconds * static_cast<float>(recipe.rate)));
        for (int i = 0; i < count; ++i) {
            // Stops short of 1, so the first frame is not repeated at the end: the last of 45
            // frames is 8 degrees before the full turn.
            const float t = static_cast<float>(i) / static_cast<float>(count);
            // The absolute sine makes two hops in one turn, highest at a quarter and three
            // quarters and back down at the half.
            const float hop = std::abs(std::sin(t * 2.0f * glm::pi<float>())) * radius * 0.35f;
            // The spin stands on the right and so acts first, about the model's own y axis, before
            // the showcase angles tilt it. The other way round, the tilted toy would swing about
            // the world's axis.
            const Mat4 pose = Place({0.0f, 0.0f, -hop}, model.pose.showAngles, model.pose.showScale) *
                              glm::rotate(Mat4(1.0f), t * 2.0f * glm::pi<float>(), Vec3(0.0f, 1.0f, 0.0f));
            WorldDrawList world;
            world.lighting.shadows = false;
            world.AddMesh({mesh, pose});
            Frame frame;
            frame.background = Color{0.0f, 0.0f, 0.0f, 0.0f};
            frame.AddWorld(world, camera);
            renderer.Draw(frame);
            std::vector<std::uint8_t> pixels;
            renderer.ReadPixels(pixels);
            // The toy was drawn over clear black, its rims weighted by their coverage: the backdrop
            // fills in what it leaves.
            for (size_t p = 0; p < static_cast<size_t>(width) * height; ++p) {
                // The alpha is read here for all three channels and overwritten with 255 only
                // after them. Full coverage adds no backdrop.
                const float uncovered = 1.0f - static_cast<float>(pixels[p * 4 + 3]) / 255.0f;
                for (size_t c = 0; c < 3; ++c) {
                    const float value =
                        static_cast<float>(pixels[p * 4 + c]) + uncovered * backdrop[p * 3 + c] * 255.0f;
                    pixels[p * 4 + c] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
                }
                pixels[p * 4 + 3] = 255;
            }
            // The shots follow one another in a single list with no mark between them.
            frames.push_back(std::move(pixels));
        }
    }
    return frames;
}

}  // namespace zindora::build::pictures
