#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zindora::build {

/// A face plane of a convex hull: points p inside have `dot(normal, p) <= offset`.
struct HullPlane {
    Vec3 normal{};
    float offset = 0.0f;
};

/// The planes of the convex hull of a few points, found by trying every triple: fine for the few
/// dozen corners of a collider, not for a whole mesh.
[[nodiscard]] std::vector<HullPlane> HullPlanes(std::span<const Vec3> corners);

/// A collider's corners: a convex hull of at most `maxCorners` points that still holds every point,
/// so that pieces rest on their surface and never sink into each other. It starts from the points
/// farthest out in 26 directions, adds the point that sticks out most until the rest stick out by
/// less than `tolerance`, and then swells a little to take in what is left.
[[nodiscard]] std::vector<Vec3> ReducedHull(std::span<const Vec3> points, size_t maxCorners = 40,
                                            float tolerance = 0.01f);

}  // namespace zindora::build
