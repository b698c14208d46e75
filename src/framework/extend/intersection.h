#pragma once

#include <span>

#include "engine/core/math.h"

namespace zindora::Util {

/// Tests between segments, polygons and rectangles in the plane, for areas that taps and dragged
/// pieces must hit or avoid.
class Intersection {
public:
    /// Whether the segments meet, their ends included; parallel ones never do.
    [[nodiscard]] static bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
    /// Whether the segment meets an edge of the closed polygon.
    [[nodiscard]] static bool linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> b);
    /// The even-odd rule: a point on a left or bottom edge is inside, on a right or top edge outside.
    [[nodiscard]] static bool pointInPolygon(Vec2 point, std::span<const Vec2> polygon);
    /// Whether the rectangle and the polygon overlap.
    [[nodiscard]] static bool RectPolygon(const Rect& a, std::span<const Vec2> b);
};

}  // namespace zindora::Util
