/*
 * Answers overlap questions in the plane, building larger tests from smaller ones: linePolygon
 * tries lineLine on the polygon's edges, and RectPolygon adds containment to edge crossings. A
 * polygon is a list of corners in order, closed by an edge from the last back to the first.
 */
#include "framework/extend/intersection.h"

#include <array>

namespace zindora::Util {

bool Intersection::lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    // d is the cross product of the two directions. It is zero for parallel segments, even
    // overlapping ones on the same line, and for a segment of no length; returning here also
    // avoids a division by zero.
    if (d == 0.0f) return false;
    // ua is the crossing's place along b and ub its place along a, from 0 at the first end to 1 at
    // the second. For a from (0, 0) to (4, 0) and b from (1, -1) to (1, 1), d is 8, ua 0.5 and ub
    // 0.25.
    const float ua = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / d;
    const float ub = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
    return ua >= 0.0f && ua <= 1.0f && ub >= 0.0f && ub <= 1.0f;
}

bool Intersection::linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> b) {
    for (size_t index = 0; index < b.size(); ++index) {
        if (lineLine(a1, a2, b[index], b[(index + 1) % b.size()])) return true;
    }
    return false;
}

bool Intersection::pointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    // j trails i by one and starts at the last corner, which brings in the closing edge. With no
    // corners the first value of j wraps round, but the loop body does not run.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // The edge's ends must lie on different sides of the point's height. That rules out level
        // edges, so b.y - a.y is not zero in the division.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool Intersection::RectPolygon(const Rect& a, std::span<const Vec2> b) {
    const std::array<Vec2, 4> corners = {a.min, Vec2{a.min.x, a.max.y}, a.max, Vec2{a.max.x, a.min.y}};
    for (size_t side = 0; side < corners.size(); ++side) {
        if (linePolygon(corners[side], corners[(side + 1) % corners.size()], b)) return true;
    }
    // With no edges crossing, one shape may still lie wholly inside the other: a polygon within
    // the rectangle is found by its vertices, a rectangle within the polygon by its corners.
    for (const Vec2 vertex : b) {
        if (a.Contains(vertex)) return true;
    }
    for (const Vec2 corner : corners) {
        if (pointInPolygon(corner, b)) return true;
    }
    return false;
}

}  // namespace zindora::Util
