/*
 * Edits and builds triangle meshes in which the order of a triangle's corners says which side is
 * out. Whatever moves or generates triangles here has to keep that order consistent, because the
 * signed volume, and the turning outwards that relies on it, are sums over all of them.
 */
#include "asset_builder/surface.h"

namespace zindora::build {

void Surface::Append(const Surface& other) {
    // Taken before the insert, as the other piece's indices count from its own first position:
    // after 8 positions, its triangle 0, 1, 2 becomes 8, 9, 10.
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    for (const auto& triangle : other.triangles) {
        triangles.push_back({triangle[0] + base, triangle[1] + base, triangle[2] + base});
    }
}

void Surface::Transform(const Mat4& matrix) {
    for (Vec3& position : positions) position = Vec3(matrix * Vec4(position, 1.0f));
    // A negative determinant means the matrix mirrors, which reverses every triangle; swapping two
    // corners turns each one back.
    if (glm::determinant(glm::mat3(matrix)) < 0.0f) {
        for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
    }
}

float Surface::Volume() const {
    float volume = 0.0f;
    for (const auto& [a, b, c] : triangles) {
        // Six times the signed volume of the tetrahedron from the origin to this triangle. Over a
        // closed surface the parts outside the shape cancel, so the origin may lie anywhere.
        volume += glm::dot(positions[a], glm::cross(positions[b], positions[c]));
    }
    return volume / 6.0f;
}

void Surface::FaceOutwards() {
    if (Volume() >= 0.0f) return;
    for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

Surface Loft::Build() const {
    Surface surface;
    if (rings.empty()) return surface;
    // The first ring's size stands for all of them; index arithmetic is wrong if another ring
    // differs.
    const auto around = static_cast<std::uint32_t>(rings.front().size());
    for (const auto& ring : rings)
        surface.positions.insert(surface.positions.end(), ring.begin(), ring.end());
    // Both counts wrap round: the point after a ring's last is its first, and the ring after the
    // last is ring 0, which is reached only with `wrap`.
    const auto index = [&](size_t ring, std::uint32_t i) {
        return static_cast<std::uint32_t>(ring % rings.size()) * around + i % around;
    };
    // Four rings make three bands, or four when the last joins the first.
    const size_t bands = wrap ? rings.size() : rings.size() - 1;
    for (size_t ring = 0; ring < bands; ++ring) {
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t a = index(ring, i), b = index(ring, i + 1);
            const std::uint32_t c = index(ring + 1, i), d = index(ring + 1, i + 1);
            surface.triangles.push_back({a, c, b});
            surface.triangles.push_back({b, c, d});
        }
    }
    const auto cap = [&](const Vec3& point, size_t ring, bool start) {
        const auto centre = static_cast<std::uint32_t>(surface.positions.size());
        surface.positions.push_back(point);
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t a = index(ring, i), b = index(ring, i + 1);
            // The two ends look in opposite directions, so their fans run in opposite orders; each
            // also crosses the shared edge against the band's own triangle, as a consistent
            // surface needs.
            surface.triangles.push_back(start ? std::array{centre, a, b} : std::array{centre, b, a});
        }
    };
    if (!wrap && startPoint) cap(*startPoint, 0, true);
    if (!wrap && endPoint) cap(*endPoint, rings.size() - 1, false);
    return surface;
}

}  // namespace zindora::build
