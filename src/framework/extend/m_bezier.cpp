/*
 * Evaluates Bezier curves with three or four control points and samples them into lists of points.
 * The samples are evenly spaced in t, not in distance along the curve, and a vertexCount of 1 or
 * more gives vertexCount + 1 points, both ends included.
 */
#include "framework/extend/m_bezier.h"

#include <algorithm>

namespace zindora {

Vec3 MBezier::GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1.0f - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vec3 MBezier::GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

std::vector<Vec3> MBezier::Creator(Vec3 p0, Vec3 p1, Vec3 p2, int vertexCount) {
    std::vector<Vec3> points{p0};
    const float step = 1.0f / static_cast<float>(vertexCount);
    for (int index = 1; index < vertexCount; ++index) {
        points.push_back(GetPoint(static_cast<float>(index) * step, p0, p1, p2));
    }
    // The end is added as given, not computed, so it is exact. A vertexCount of 4 puts t = 0.25,
    // 0.5 and 0.75 between the ends.
    points.push_back(p2);
    return points;
}

std::vector<Vec3> MBezier::Creator(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount) {
    // A count below 1 becomes 1, which keeps the step finite and still yields both ends.
    vertexCount = std::max(vertexCount, 1);
    std::vector<Vec3> points;
    const float step = 1.0f / static_cast<float>(vertexCount);
    for (int index = 0; index <= vertexCount; ++index) {
        points.push_back(GetPoint(static_cast<float>(index) * step, p0, p1, p2, p3));
    }
    return points;
}

}  // namespace zindora
