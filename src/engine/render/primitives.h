#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/mesh_data.h"

namespace zindora {

/// The surface colour of a primitive: sRGB, and how glossy it is from 0 to 1.
struct Paint {
    Color color = kWhite;
    float gloss = 0.6f;
};

/// Simple closed shapes with smooth normals, for the engine's own pieces and for samples; the toys
/// themselves come from the asset builder. Each is centred on the origin.
namespace primitives {

/// Rings run from top to bottom and segments around the y axis.
[[nodiscard]] MeshData Ellipsoid(Vec3 radii, const Paint& paint, int segments = 28, int rings = 18);
/// `radius` rounds every edge and corner; at most half the smallest side.
[[nodiscard]] MeshData RoundedBox(Vec3 size, float radius, const Paint& paint, int cornerSegments = 4);
/// A ring lying flat, around the y axis.
[[nodiscard]] MeshData Torus(float ringRadius, float tubeRadius, const Paint& paint, int segments = 36,
                             int sides = 20);

/// Adds `part`, moved by `transform`, to `into`: several primitives make one model.
void Append(MeshData& into, const MeshData& part, const Mat4& transform);

}  // namespace primitives

/// A vertex of a textured cube.
struct TexturedVertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
};

/// A unit cube whose every face shows the whole texture upright, as seen from outside; the top face
/// reads from above with the picture's top towards +z.
struct TexturedCubeMesh {
    std::vector<TexturedVertex> vertices;
    std::vector<std::uint16_t> indices;

    [[nodiscard]] static TexturedCubeMesh Make();
};

/// Vertex colour bytes: sRGB, then gloss.
[[nodiscard]] std::array<std::uint8_t, 4> PaintBytes(const Paint& paint);

}  // namespace zindora
