/*
 * Generates closed shapes as vertices and 16-bit triangle indices. The ellipsoid and the torus are
 * one grid of vertices each, and the rounded box is six; AddGrid turns every grid into triangles,
 * and CheckSize rejects a mesh with too many vertices before it is returned. Append merges such
 * meshes into one model. The textured cube is built separately, with texture coordinates in place
 * of colours. Throughout, a triangle a, b, c is wound so that the cross product of b - a and c - a
 * points outward.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/error.h"
#include "engine/render/ui_draw_list.h"

namespace zindora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Indices of a grid of `columns + 1` by `rows + 1` vertices laid out row by row. With `outwardAsIs`
/// the corners (i, j), (i + 1, j), (i, j + 1) already turn outward; otherwise each triangle flips.
void AddGrid(MeshData& mesh, std::uint32_t first, int columns, int rows, bool outwardAsIs) {
    // The cast would wrap past 65535, which is why each shape calls CheckSize after filling its
    // grids.
    const auto at = [&](int i, int j) { return static_cast<std::uint16_t>(first + j * (columns + 1) + i); };
    const auto triangle = [&](std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        // The squared length of the cross product is four times the squared area, so this drops
        // triangles whose corners coincide. The default ellipsoid loses one for each segment at
        // each pole, leaving 952 of 1008.
        const glm::vec3 ab = mesh.vertices[b].position - mesh.vertices[a].position;
        const glm::vec3 ac = mesh.vertices[c].position - mesh.vertices[a].position;
        if (glm::dot(glm::cross(ab, ac), glm::cross(ab, ac)) < 1e-14f) return;  // collapsed at a pole
        mesh.indices.insert(mesh.indices.end(), outwardAsIs ? std::initializer_list<std::uint16_t>{a, b, c}
                                                            : std::initializer_list<std::uint16_t>{a, c, b});
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
}

// At 65535 vertices the highest index is 65534, which still fits in sixteen bits.
void CheckSize(const MeshData& mesh) {
    if (mesh.vertices.size() > 65535)
        throw Error("a primitive of {} vertices is too fine", mesh.vertices.size());
}

/// Where the grid lines of a rounded box fall along one axis: the flat middle once, each rounded end
/// in even steps of angle.
std::vector<float> RoundedBoxStops(float half, float radius, int cornerSegments) {
    // With half 1, radius 0.2 and two corner segments the stops are -1, -0.883, -0.8, 0.8, 0.883
    // and 1. The tangent turns even angles up to 45 degrees into distances on the face, and the
    // neighbouring face covers the other 45.
    const float inner = half - radius;
    std::vector<float> stops;
    for (int k = cornerSegments; k > 0; --k)
        stops.push_back(-inner - radius * std::tan(kPi / 4 * k / cornerSegments));
    stops.push_back(-inner);
    // When the radius takes up the whole half side, both inner stops fall on zero; adding the
    // second would make a strip without width.
    if (inner > 0.0f) stops.push_back(inner);
    for (int k = 1; k <= cornerSegments; ++k)
        stops.push_back(inner + radius * std::tan(kPi / 4 * k / cornerSegments));
    return stops;
}

}  // namespace

// The colour's own alpha is dropped, as the fourth byte carries the gloss. Passing the gloss
// through ColorBytes as an alpha converts it the same way as the other channels.
std::array<std::uint8_t, 4> PaintBytes(const Paint& paint) {
    auto bytes = ColorBytes(paint.color);
    bytes[3] = ColorBytes(Color{0, 0, 0, paint.gloss})[3];
    return bytes;
}

namespace primitives {

MeshData Ellipsoid(Vec3 radii, const Paint& paint, int segments, int rings) {
    MeshData mesh;
    const auto color = PaintBytes(paint);
    for (int j = 0; j <= rings; ++j) {
        const float polar = kPi * static_cast<float>(j) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            // The seam's last column repeats the first exactly, so the surface closes by position.
            const float around =
                i == segments ? 0.0f : 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            // The poles are exact, so that every column meets at one point.
            const bool pole = j == 0 || j == rings;
            const Vec3 unit = pole ? Vec3(0.0f, j == 0 ? 1.0f : -1.0f, 0.0f)
                                   : Vec3(std::sin(polar) * std::cos(around), std::cos(polar),
                                          std::sin(polar) * std::sin(around));
            // Dividing by the radii keeps the normal perpendicular to a stretched surface: with
            // radii 2, 1, 1 the direction (0.71, 0.71, 0) gets the normal (0.45, 0.89, 0).
            mesh.vertices.push_back({unit * radii, glm::normalize(unit / radii), color});
        }
    }
    AddGrid(mesh, 0, segments, rings, true);
    CheckSize(mesh);
    return mesh;
}

MeshData RoundedBox(Vec3 size, float radius, const Paint& paint, int cornerSegments) {
    const Vec3 half = size * 0.5f;
    // The upper bound keeps the inner box from turning negative. The lower one keeps a distance
    // between surface and inner box, without which the normal below would have no direction.
    radius = std::clamp(radius, 1e-4f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - radius;
    const std::array<std::vector<float>, 3> stops{RoundedBoxStops(half.x, radius, cornerSegments),
                                                  RoundedBoxStops(half.y, radius, cornerSegments),
                                                  RoundedBoxStops(half.z, radius, cornerSegments)};
    MeshData mesh;
    const auto color = PaintBytes(paint);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // Taking the axes in cyclic order makes u cross v point along +axis, so the grid faces
            // outward on the positive side and has to flip on the negative one.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const float b : stops[v]) {
                for (const float a : stops[u]) {
                    Vec3 p{};
                    p[axis] = side * half[axis];
                    p[u] = a;
                    p[v] = b;
                    // The core is the nearest point of the inner box, and the vertex is set one
                    // radius away from it. With half sides of 1 and radius 0.2, the point (1, 1,
                    // 0) has core (0.8, 0.8, 0) and moves to (0.94, 0.94, 0); on the flat middle
                    // of a face the point stays where it is.
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    const Vec3 normal = glm::normalize(p - core);
                    mesh.vertices.push_back({core + normal * radius, normal, color});
                }
            }
            AddGrid(mesh, first, static_cast<int>(stops[u].size()) - 1, static_cast<int>(stops[v].size()) - 1,
                    side > 0.0f);
        }
    }
    CheckSize(mesh);
    return mesh;
}

MeshData Torus(float ringRadius, float tubeRadius, const Paint& paint, int segments, int sides) {
    MeshData mesh;
    const auto color = PaintBytes(paint);
    // As in the ellipsoid, the last row and column reuse angle zero exactly, so the tube and the
    // ring both close without a gap.
    for (int j = 0; j <= sides; ++j) {
        const float tube = j == sides ? 0.0f : 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
        for (int i = 0; i <= segments; ++i) {
            const float around =
                i == segments ? 0.0f : 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 normal(std::cos(tube) * std::cos(around), std::sin(tube),
                              std::cos(tube) * std::sin(around));
            const Vec3 center(ringRadius * std::cos(around), 0.0f, ringRadius * std::sin(around));
            mesh.vertices.push_back({center + normal * tubeRadius, normal, color});
        }
    }
    // Rows climb the outer side of the tube here, while the ellipsoid's run downward, so the
    // triangles have to flip.
    AddGrid(mesh, 0, segments, sides, false);
    CheckSize(mesh);
    return mesh;
}

// `part` must be a different mesh from `into`, whose vectors grow while part's are read. The
// transform must be invertible, since the normals need its inverse.
void Append(MeshData& into, const MeshData& part, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling; translation plays no
    // part in it.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const MeshVertex& vertex : part.vertices) {
        into.vertices.push_back({Vec3(transform * Vec4(vertex.position, 1.0f)),
                                 glm::normalize(normals * vertex.normal), vertex.color});
    }
    // A mirroring transform would turn every triangle inside out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        // With 100 vertices already present, the triangle 0, 1, 2 becomes 100, 101, 102, or 100,
        // 102, 101 when mirrored.
        const std::array<std::uint16_t, 3> corners{part.indices[i], part.indices[i + 1], part.indices[i + 2]};
        for (const int k : mirrored ? std::array{0, 2, 1} : std::array{0, 1, 2}) {
            into.indices.push_back(static_cast<std::uint16_t>(first + corners[k]));
        }
    }
    CheckSize(into);
}

}  // namespace primitives

// Faces share no vertices, because a corner needs a different normal and texture coordinate on
// each: 24 vertices and 36 indices.
TexturedCubeMesh TexturedCubeMesh::Make() {
    TexturedCubeMesh cube;
    const std::array<std::pair<Vec3, Vec3>, 6> faces{{{{0, 1, 0}, {0, 0, 1}},
                                                      {{0, -1, 0}, {0, 0, -1}},
                                                      {{1, 0, 0}, {0, 1, 0}},
                                                      {{-1, 0, 0}, {0, 1, 0}},
                                                      {{0, 0, 1}, {0, 1, 0}},
                                                      {{0, 0, -1}, {0, 1, 0}}}};
    for (const auto& [normal, up] : faces) {
        // Seen from outside, right is normal x up in this left-handed world.
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint16_t>(cube.vertices.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // On the +z face right is -x, so uv (1, 1) lands at (-0.5, 0.5, 0.5). It is stored as
            // (1, 0), because v runs down from the picture's top row.
            const Vec3 position = (normal + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1)) * 0.5f;
            cube.vertices.push_back({position, normal, Vec2(uv.x, 1.0f - uv.y)});
        }
        for (const int corner : {0, 3, 2, 0, 2, 1})
            cube.indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return cube;
}

}  // namespace zindora
