/*
 * Finds the face planes of a small convex hull and uses them to wrap a point cloud in a few
 * corners. The reduction picks extreme points, then rebuilds all planes after each corner it adds,
 * since a new corner can remove old faces. A final scaling about the centre takes in the points
 * still outside.
 */
#include "asset_builder/convex_hull.h"

#include <algorithm>
#include <limits>

namespace zindora::build {
namespace {

constexpr float kFlat = 1e-6f;

/// How far the point lies outside the planes; negative inside.
float Outside(const std::vector<HullPlane>& planes, Vec3 point) {
    float most = -std::numeric_limits<float>::max();
    for (const HullPlane& plane : planes) most = std::max(most, glm::dot(plane.normal, point) - plane.offset);
    return most;
}

}  // namespace

std::vector<HullPlane> HullPlanes(std::span<const Vec3> corners) {
    std::vector<HullPlane> planes;
    const size_t count = corners.size();
    float size = 0.0f;
    for (const Vec3& c : corners) size = std::max(size, glm::length(c - corners[0]));
    // Rounding leaves corners of one face slightly off its plane; the slack grows with the hull,
    // so that they still count as on it.
    const float slack = std::max(size, 1e-3f) * 1e-5f;
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            for (size_t k = j + 1; k < count; ++k) {
                Vec3 normal = glm::cross(corners[j] - corners[i], corners[k] - corners[i]);
                const float length = glm::length(normal);
                // The length is twice the triangle's area, so this skips triples almost in a line,
                // whose normal would be mostly rounding error.
                if (length < kFlat * size * size) continue;
                normal /= length;
                const float offset = glm::dot(normal, corners[i]);
                bool below = true, above = true;
                for (const Vec3& p : corners) {
                    const float d = glm::dot(normal, p) - offset;
                    below = below && d <= slack;
                    above = above && d >= -slack;
                    if (!below && !above) break;
                }
                // The normal's direction depends on the order of the corners, so it is flipped
                // when they all lie above. Corners in one plane pass both tests and give two
                // opposite planes. A square face is found by four triples and listed four times.
                if (below) planes.push_back({normal, offset});
                if (above) planes.push_back({-normal, -offset});
            }
        }
    }
    return planes;
}

std::vector<Vec3> ReducedHull(std::span<const Vec3> points, size_t maxCorners, float tolerance) {
    if (points.empty()) return {};
    std::vector<size_t> chosen;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const Vec3 direction(x, y, z);
                const auto best = std::max_element(points.begin(), points.end(), [&](Vec3 a, Vec3 b) {
                    return glm::dot(a, direction) < glm::dot(b, direction);
                });
                const auto index = static_cast<size_t>(best - points.begin());
                if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
            }
        }
    }
    std::vector<Vec3> corners;
    corners.reserve(maxCorners);
    for (const size_t i : chosen) corners.push_back(points[i]);
    std::vector<HullPlane> planes = HullPlanes(corners);
    while (!planes.empty()) {
        float worst = 0.0f;
        size_t worstIndex = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const float out = Outside(planes, points[i]);
            if (out > worst) worst = out, worstIndex = i;
        }
        if (worst < tolerance || corners.size() >= maxCorners) break;
        corners.push_back(points[worstIndex]);
        planes = HullPlanes(corners);
    }
    // No planes means that no three corners span a triangle, so there is nothing to measure or
    // swell.
    if (planes.empty()) return corners;
    Vec3 centre(0.0f);
    for (const Vec3& c : corners) centre += c;
    centre /= static_cast<float>(corners.size());
    float swell = 1.0f;
    for (const HullPlane& plane : planes) {
        // Scaling by s about the centre moves this plane from room to s * room. With room 1.0 and
        // a point at 1.008, the swell must be at least 1.008.
        const float room = plane.offset - glm::dot(plane.normal, centre);
        if (room <= kFlat) continue;
        for (const Vec3& p : points) swell = std::max(swell, glm::dot(plane.normal, p - centre) / room);
    }
    // A hair more, so that rounding in the physics engine cannot leave a vertex outside.
    swell *= 1.0001f;
    for (Vec3& c : corners) c = centre + (c - centre) * swell;
    return corners;
}

}  // namespace zindora::build
