#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zindora {

/// Points along Bezier curves, for paths that flying coins and pieces follow.
class MBezier {
public:
    [[nodiscard]] static Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    [[nodiscard]] static Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    /// `vertexCount` + 1 points of the quadratic curve, its ends exactly p0 and p2; p0 and p2 alone
    /// for a count of 1 or less.
    [[nodiscard]] static std::vector<Vec3> Creator(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount);
    /// `vertexCount` + 1 points of the cubic curve, at least 1.
    [[nodiscard]] static std::vector<Vec3> Creator(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount);
    /// The same with the control points given as offsets from p0; the end stays where it is.
    [[nodiscard]] static std::vector<Vec3> CreatorBy(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount) {
        return Creator(p0, p0 + p1, p2, vertexCount);
    }
    [[nodiscard]] static std::vector<Vec3> CreatorBy(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount) {
        return Creator(p0, p0 + p1, p0 + p2, p3, vertexCount);
    }
};

}  // namespace zindora
