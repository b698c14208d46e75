#include "asset_builder/resting_poses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>

#include "asset_builder/convex_hull.h"

namespace zindora::build {
namespace {

/// A toy falls into the pile with a knock, so it stays on a face only when it must tilt this far
/// before its centre of mass passes the face's rim: less, and a thin toy would stand on its edge.
constexpr float kLeastTiltDegrees = 10.0f;
/// Directions round the upright in which the outline is measured; a degree apart is close enough.
constexpr int kOutlineDirections = 180;
/// A face can hand its drops on over at most this many edges before they are given up.
constexpr int kMostTips = 64;

/// One face of the hull: its plane, every corner on it, and its rim in order round the face.
struct Face {
    HullPlane plane;
    std::vector<size_t> on;
    std::vector<size_t> rim;
};

/// Two directions across `normal`, at right angles to each other.
std::pair<Vec3, Vec3> Across(Vec3 normal) {
    const Vec3 helper = std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(helper, normal));
    return {u, glm::cross(normal, u)};
}

float Cross2(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The rim of the corners on a face, counter-clockwise seen from outside, without the corners that
/// lie along an edge.
std::vector<size_t> Rim(const std::vector<Vec3>& corners, const Face& face) {
    const auto [u, v] = Across(face.plane.normal);
    std::vector<std::pair<Vec2, size_t>> points;
    for (const size_t i : face.on) points.push_back({{glm::dot(corners[i], u), glm::dot(corners[i], v)}, i});
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.first.x < b.first.x || (a.first.x == b.first.x && a.first.y < b.first.y);
    });
    if (points.size() < 3) return {};
    std::vector<std::pair<Vec2, size_t>> chain(points.size() * 2);
    size_t k = 0;
    for (const auto& p : points) {
        while (k >= 2 && Cross2(chain[k - 2].first, chain[k - 1].first, p.first) <= 0) --k;
        chain[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2(chain[k - 2].first, chain[k - 1].first, points[i].first) <= 0) --k;
        chain[k++] = points[i];
    }
    std::vector<size_t> rim;
    for (size_t i = 0; i + 1 < k; ++i) rim.push_back(chain[i].second);
    return rim;
}

/// The hull's faces, coplanar triangles joined.
std::vector<Face> Faces(const std::vector<Vec3>& corners) {
    float size = 0.0f;
    for (const Vec3& c : corners) size = std::max(size, glm::length(c - corners[0]));
    const float onPlane = std::max(size, 1e-3f) * 1e-4f;
    std::vector<Face> faces;
    for (const HullPlane& plane : HullPlanes(corners)) {
        const bool known = std::ranges::any_of(faces, [&](const Face& face) {
            return glm::dot(face.plane.normal, plane.normal) > 1.0f - 1e-5f &&
                   std::abs(face.plane.offset - plane.offset) < onPlane;
        });
        if (known) continue;
        Face face{plane, {}, {}};
        for (size_t i = 0; i < corners.size(); ++i) {
            if (std::abs(glm::dot(plane.normal, corners[i]) - plane.offset) < onPlane) face.on.push_back(i);
        }
        face.rim = Rim(corners, face);
        if (face.rim.size() >= 3) faces.push_back(std::move(face));
    }
    return faces;
}

/// The solid angle of the face seen from `eye`, as the sum of its fan of triangles.
float SolidAngle(const std::vector<Vec3>& corners, const Face& face, Vec3 eye) {
    float angle = 0.0f;
    const Vec3 a = corners[face.rim[0]] - eye;
    for (size_t i = 1; i + 1 < face.rim.size(); ++i) {
        const Vec3 b = corners[face.rim[i]] - eye;
        const Vec3 c = corners[face.rim[i + 1]] - eye;
        const float la = glm::length(a), lb = glm::length(b), lc = glm::length(c);
        const float turn = std::abs(glm::dot(a, glm::cross(b, c)));
        const float spread = la * lb * lc + glm::dot(a, b) * lc + glm::dot(a, c) * lb + glm::dot(b, c) * la;
        angle += 2.0f * std::atan2(turn, spread);
    }
    return angle;
}

/// How far inside a rim edge of the face the centre of mass stands, seen along the face's normal;
/// negative outside.
float Inside(const std::vector<Vec3>& corners, const Face& face, size_t edge, Vec3 centre) {
    const Vec3 a = corners[face.rim[edge]];
    const Vec3 b = corners[face.rim[(edge + 1) % face.rim.size()]];
    const Vec3 inward = glm::normalize(glm::cross(face.plane.normal, b - a));
    return glm::dot(centre - a, inward);
}

/// The face across the given rim edge of `from`.
std::optional<size_t> Neighbour(const std::vector<Face>& faces, size_t from, size_t edge) {
    const Face& face = faces[from];
    const size_t a = face.rim[edge], b = face.rim[(edge + 1) % face.rim.size()];
    for (size_t f = 0; f < faces.size(); ++f) {
        if (f == from) continue;
        const auto& on = faces[f].on;
        if (std::ranges::find(on, a) != on.end() && std::ranges::find(on, b) != on.end()) return f;
    }
    return std::nullopt;
}

/// The face a drop onto face `from` ends on. A face the toy does not stay on tips it over the edge
/// its centre of mass lies nearest or beyond. Rocking back onto the face it came from, it stays on
/// the steadier of the two; rolling round a ring of narrow faces, as a coin on its rim, it falls off
/// the ring over the nearest edge that leads elsewhere.
std::optional<size_t> Settle(const std::vector<Vec3>& corners, const std::vector<Face>& faces, size_t from,
                             Vec3 centre) {
    std::vector<std::pair<float, size_t>> passed;
    const auto wasPassed = [&](size_t face) {
        return std::ranges::find(passed, face, &std::pair<float, size_t>::second) != passed.end();
    };
    size_t at = from;
    for (int tip = 0; tip < kMostTips; ++tip) {
        const Face& face = faces[at];
        float least = std::numeric_limits<float>::max(), leastOnward = least;
        std::optional<size_t> nearest, onward;
        for (size_t edge = 0; edge < face.rim.size(); ++edge) {
            const float inside = Inside(corners, face, edge, centre);
            const std::optional<size_t> next = Neighbour(faces, at, edge);
            if (inside < least) least = inside, nearest = next;
            if (next && !wasPassed(*next) && inside < leastOnward) leastOnward = inside, onward = next;
        }
        const float height = face.plane.offset - glm::dot(face.plane.normal, centre);
        const float tilt = glm::degrees(std::atan2(least, std::max(height, 1e-4f)));
        if (tilt >= kLeastTiltDegrees) return at;
        const bool rocking = nearest && !passed.empty() && passed.back().second == *nearest;
        passed.emplace_back(tilt, at);
        if (rocking) return std::ranges::max_element(passed.end() - 2, passed.end())->second;
        if (nearest && !wasPassed(*nearest)) {
            at = *nearest;
        } else if (onward) {
            at = *onward;
        } else {
            return std::ranges::max_element(passed)->second;
        }
    }
    return std::nullopt;
}

}  // namespace

Quat RestingPose::Lay() const {
    const Vec3 from = glm::normalize(down), to(0.0f, -1.0f, 0.0f);
    const float along = glm::dot(from, to);
    // Straight up turns half round any level axis.
    if (along < -0.9999f) return {0.0f, 1.0f, 0.0f, 0.0f};
    const Vec3 axis = glm::cross(from, to);
    return glm::normalize(Quat(1.0f + along, axis.x, axis.y, axis.z));
}

Vec2 OutlineExtents(const MeshData& mesh, Vec3 down) {
    const auto [u, v] = Across(glm::normalize(down));
    float narrowest = std::numeric_limits<float>::max(), widest = 0.0f;
    for (int i = 0; i < kOutlineDirections; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kOutlineDirections;
        const Vec3 direction = u * std::cos(angle) + v * std::sin(angle);
        float low = std::numeric_limits<float>::max(), high = -low;
        for (const MeshVertex& vertex : mesh.vertices) {
            const float along = glm::dot(vertex.position, direction);
            low = std::min(low, along), high = std::max(high, along);
        }
        narrowest = std::min(narrowest, high - low);
        widest = std::max(widest, high - low);
    }
    return {narrowest, widest};
}

std::vector<RestingPose> RestingPoses(const MeshData& mesh) {
    const std::vector<Vec3>& corners = mesh.hull;
    if (corners.size() < 4) return {};
    const Vec3 centre =
        std::accumulate(corners.begin(), corners.end(), Vec3(0.0f)) / static_cast<float>(corners.size());
    const std::vector<Face> faces = Faces(corners);
    std::vector<float> landed(faces.size(), 0.0f);
    float total = 0.0f;
    for (size_t f = 0; f < faces.size(); ++f) {
        const float share = SolidAngle(corners, faces[f], centre);
        total += share;
        if (const std::optional<size_t> rest = Settle(corners, faces, f, centre)) landed[*rest] += share;
    }
    if (total <= 0.0f) return {};
    std::vector<size_t> order(faces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return landed[a] > landed[b]; });
    std::vector<RestingPose> poses;
    const float same = std::cos(glm::radians(kSamePoseDegrees));
    for (const size_t f : order) {
        if (landed[f] <= 0.0f) break;
        const Vec3 down = faces[f].plane.normal;
        const auto near =
            std::ranges::find_if(poses, [&](const RestingPose& p) { return glm::dot(p.down, down) > same; });
        if (near != poses.end()) {
            near->likelihood += landed[f] / total;
        } else {
            poses.push_back({down, landed[f] / total, 0.0f, 0.0f});
        }
    }
    std::erase_if(poses, [](const RestingPose& p) { return p.likelihood < kLeastLikelihood; });
    std::ranges::stable_sort(
        poses, [](const RestingPose& a, const RestingPose& b) { return a.likelihood > b.likelihood; });
    for (RestingPose& pose : poses) {
        const Vec2 extents = OutlineExtents(mesh, pose.down);
        pose.narrowest = extents.x;
        pose.widest = extents.y;
    }
    return poses;
}

}  // namespace zindora::build
