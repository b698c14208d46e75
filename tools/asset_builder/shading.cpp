/*
 * Turns a triangle surface into shaded vertices, splitting a point into several where the faces
 * around it bend too sharply. A first pass finds the triangles' normals and lists, by rounded
 * position, the corners that meet at a point. A second pass averages the normals that lie within
 * the crease angle and reuses a vertex when both position and normal match. It needs the complete
 * list, so the two passes can't be merged.
 */
#include "asset_builder/shading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/error.h"

namespace zindora::build {
namespace {

constexpr float kGrid = 1e-5f;

float CornerAngle(Vec3 corner, Vec3 a, Vec3 b) {
    const Vec3 u = a - corner, v = b - corner;
    const float lengths = glm::length(u) * glm::length(v);
    if (lengths <= 0.0f) return 0.0f;
    return std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f));
}

}  // namespace

// The result must fit 32 bits, so coordinates have to stay within about 21,474 units of the
// origin.
std::array<std::int32_t, 3> PositionKey(Vec3 position) {
    const auto round = [](float x) { return static_cast<std::int32_t>(std::lround(x / kGrid)); };
    return {round(position.x), round(position.y), round(position.z)};
}

void AddShaded(MeshData& mesh, const Surface& surface, std::array<std::uint8_t, 4> color,
               float creaseDegrees) {
    const float crease = std::cos(glm::radians(creaseDegrees));
    std::vector<Vec3> faceNormals;
    std::vector<bool> solid;
    std::map<std::array<std::int32_t, 3>, std::vector<std::pair<size_t, int>>> corners;
    for (size_t t = 0; t < surface.triangles.size(); ++t) {
        const auto& tri = surface.triangles[t];
        const Vec3 n = glm::cross(surface.positions[tri[1]] - surface.positions[tri[0]],
                                  surface.positions[tri[2]] - surface.positions[tri[0]]);
        const float length = glm::length(n);
        const bool flat = PositionKey(surface.positions[tri[0]]) == PositionKey(surface.positions[tri[1]]) ||
                          PositionKey(surface.positions[tri[1]]) == PositionKey(surface.positions[tri[2]]) ||
                          PositionKey(surface.positions[tri[2]]) == PositionKey(surface.positions[tri[0]]);
        // Triangles with two corners on one grid point are skipped later, yet still get an entry,
        // since both lists are indexed by triangle number.
        solid.push_back(length > 1e-12f && !flat);
        faceNormals.push_back(length > 1e-12f ? n / length : Vec3(0.0f));
        if (!solid.back()) continue;
        for (int corner = 0; corner < 3; ++corner) {
            corners[PositionKey(surface.positions[tri[static_cast<size_t>(corner)]])].emplace_back(t, corner);
        }
    }
    std::map<std::pair<std::array<std::int32_t, 3>, std::array<std::int32_t, 3>>, std::uint16_t> made;
    for (size_t t = 0; t < surface.triangles.size(); ++t) {
        if (!solid[t]) continue;
        const auto& tri = surface.triangles[t];
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 position = surface.positions[tri[static_cast<size_t>(corner)]];
            const auto key = PositionKey(position);
            Vec3 normal(0.0f);
            for (const auto& [other, otherCorner] : corners[key]) {
                // The bend is measured against this triangle itself. At 50 degrees the limit is
                // 0.643: faces 45 degrees apart blend, faces at a right angle do not.
                if (glm::dot(faceNormals[other], faceNormals[t]) < crease) continue;
                const auto& o = surface.triangles[other];
                const auto at = static_cast<size_t>(otherCorner);
                // Weighting by angle makes the cut of a flat face irrelevant: a square's corner
                // counts 90 degrees whether one triangle fills it or two of 45 do.
                const float weight = CornerAngle(surface.positions[o[at]], surface.positions[o[(at + 1) % 3]],
                                                 surface.positions[o[(at + 2) % 3]]);
                normal += faceNormals[other] * weight;
            }
            normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : faceNormals[t];
            // Scaled by 0.01, the grid's step amounts to 0.001 of a normal, so nearly equal
            // normals share a vertex.
            const auto normalKey = PositionKey(normal * 0.01f);
            auto found = made.find({key, normalKey});
            if (found == made.end()) {
                // Indices are 16 bits wide and count through the whole mesh, earlier parts
                // included.
                if (mesh.vertices.size() >= 65535) throw Error("the model has too many vertices");
                found =
                    made.emplace(std::pair{key, normalKey}, static_cast<std::uint16_t>(mesh.vertices.size()))
                        .first;
                mesh.vertices.push_back({position, normal, color});
            }
            mesh.indices.push_back(found->second);
        }
    }
}

}  // namespace zindora::build
