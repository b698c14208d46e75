#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture_id.h"

namespace zindora {

/// A depth comparison, numbered as templates write it (0 to 8).
enum class DepthTest : std::uint8_t {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

/// The coloured rim that marks a selected or highlighted piece: a mask of the model, then the model
/// pushed out along its smoothed normals and drawn only outside the mask.
struct Outline {
    Color color{0.0f, 1.0f, 0.0f, 1.0f};
    /// In pixels of the 720 x 1280 reference canvas; from 0 to 10.
    float width = 3.0f;
    DepthTest maskTest = DepthTest::Always;
    DepthTest fillTest = DepthTest::Always;
};

/// One lit model on the table.
struct MeshItem {
    MeshId mesh = 0;
    Mat4 matrix{1.0f};
    /// Multiplies the vertex colours; its alpha is not used, since pieces are opaque.
    Color tint = kWhite;
    /// One bit; a camera draws the item when the bit is in its mask.
    std::uint32_t layer = 1;
    std::optional<Outline> outline;
    /// Whether it darkens what lies beyond it from the sun; it is lit and shaded either way.
    bool castsShadow = true;
};

/// A lit cube with one picture on each face, like the question block.
struct CubeItem {
    TextureId texture = kWhiteTexture;
    Mat4 matrix{1.0f};
    Color tint = kWhite;
    std::uint32_t layer = 1;
    bool castsShadow = true;
    /// The part of `texture` on each face, from 0 to 1 with rows from the top: an atlas's picture.
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

enum class Blend : std::uint8_t { Alpha, Additive };

/// A flat picture in the world: a unit square in the x-z plane around the origin of `matrix`, facing
/// up towards the camera, the picture's top towards +z. `uv` reads as for interface quads.
struct WorldSprite {
    TextureId texture = kWhiteTexture;
    Mat4 matrix{1.0f};
    Rect uv{{0, 0}, {1, 1}};
    Color color = kWhite;
    Blend blend = Blend::Alpha;
    std::uint32_t layer = 1;
};

/// A particle faces the camera, so it is a turned square on the picture.
struct Particle {
    Vec3 position{};
    Vec2 size{1.0f, 1.0f};
    float degrees = 0.0f;
    Rect uv{{0, 0}, {1, 1}};
    Color color = kWhite;
};

/// The sun and the sky, in sRGB colours.
struct Lighting {
    /// The way the sunlight travels.
    Vec3 sunDirection{0.4f, -1.0f, -0.5f};
    Color sun{1.0f, 0.97f, 0.92f, 1.0f};
    float sunStrength = 0.8f;
    Color sky{0.82f, 0.9f, 1.0f, 1.0f};
    Color ground{0.45f, 0.4f, 0.45f, 1.0f};
    float ambientStrength = 0.42f;
    float highlightStrength = 1.6f;
    /// Scales the light before brights are eased towards white.
    float exposure = 1.0f;
    bool shadows = true;
    /// The heights between which things cast shadows on the table; the camera's view gives the rest.
    float shadowFloor = -0.5f;
    float shadowCeiling = 4.0f;
};

/// A vertex of the world's unlit, blended geometry.
struct WorldVertex {
    Vec3 position{};
    Vec2 uv{};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

struct WorldBatch {
    TextureId texture = kWhiteTexture;
    Blend blend = Blend::Alpha;
    std::uint32_t layer = 1;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What the 3D half holds in one frame: lit meshes and cubes, drawn opaque with shadows, then
/// sprites, polylines and particles, blended in the order given. Refilled every frame, it keeps its
/// storage; several cameras may draw one list.
class WorldDrawList {
public:
    Lighting lighting;

    void Clear();

    void AddMesh(const MeshItem& item) { _meshes.push_back(item); }
    void AddCube(const CubeItem& item) { _cubes.push_back(item); }
    void AddSprite(const WorldSprite& sprite);
    /// A line of `width` world units through the points, flat in the x-z plane at each point's height.
    void AddPolyline(std::span<const Vec3> points, float width, const Color& color, std::uint32_t layer = 1);
    void AddParticles(TextureId texture, std::span<const Particle> particles, Blend blend = Blend::Alpha,
                      std::uint32_t layer = 1);

    [[nodiscard]] std::span<const MeshItem> Meshes() const { return _meshes; }
    [[nodiscard]] std::span<const CubeItem> Cubes() const { return _cubes; }
    [[nodiscard]] std::span<const WorldVertex> Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return _indices; }
    [[nodiscard]] std::span<const WorldBatch> Batches() const { return _batches; }

private:
    void AddQuad(const std::array<Vec3, 4>& corners, const Rect& uv, const Color& color);
    void ExtendBatch(TextureId texture, Blend blend, std::uint32_t layer, std::uint32_t indexCount);

    std::vector<MeshItem> _meshes;
    std::vector<CubeItem> _cubes;
    std::vector<WorldVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<WorldBatch> _batches;
};

}  // namespace zindora
