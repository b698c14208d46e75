/*
 * Checks the plane intersection tests and the Bezier point builders with small figures that can be
 * worked out by hand. The intersection cases concentrate on borders, where touching, overlapping
 * and containment need a fixed answer. The curve cases check the number of points, the exact ends
 * and the middle.
 */
#include <array>

#include <gtest/gtest.h>

#include "framework/extend/intersection.h"
#include "framework/extend/m_bezier.h"

namespace zindora {
namespace {

using Util::Intersection;

// Corners in order around a square of side 2, each joined to the next and the last to the first.
const std::array<Vec2, 4> kSquare = {Vec2{0, 0}, Vec2{0, 2}, Vec2{2, 2}, Vec2{2, 0}};

TEST(Intersection, TellsSegmentsPointsAndRectangles) {
    EXPECT_TRUE(Intersection::lineLine({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(Intersection::lineLine({0, 0}, {1, 1}, {1, 1}, {2, 0}));  // ends count
    EXPECT_FALSE(Intersection::lineLine({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    EXPECT_FALSE(Intersection::lineLine({0, 0}, {2, 0}, {1, 0}, {3, 0}));  // collinear
    // The segment starts outside and crosses the left side. A polygon without corners is never
    // hit.
    EXPECT_TRUE(Intersection::linePolygon({-1, 1}, {1, 1}, kSquare));
    EXPECT_FALSE(Intersection::linePolygon({-1, 1}, {1, 1}, {}));

    EXPECT_TRUE(Intersection::pointInPolygon({1, 1}, kSquare));
    // Left and bottom sides belong to the square, right and top do not, so squares laid side by
    // side do not both claim a point on their shared side.
    EXPECT_TRUE(Intersection::pointInPolygon({0, 1}, kSquare));   // left side
    EXPECT_TRUE(Intersection::pointInPolygon({1, 0}, kSquare));   // bottom side
    EXPECT_FALSE(Intersection::pointInPolygon({2, 1}, kSquare));  // right side
    EXPECT_FALSE(Intersection::pointInPolygon({1, 2}, kSquare));  // top side

    EXPECT_TRUE(Intersection::RectPolygon({{0.5f, 0.5f}, {1, 1}}, kSquare));  // inside
    // No corner of this rectangle lies in the square and no sides cross, so containment has to be
    // noticed the other way round.
    EXPECT_TRUE(Intersection::RectPolygon({{-5, -5}, {5, 5}}, kSquare));      // around
    EXPECT_FALSE(Intersection::RectPolygon({{3, 3}, {4, 4}}, kSquare));
}

TEST(MBezier, BuildsPointsWithExactEnds) {
    const Vec3 p0{0, 0, 0};
    const Vec3 p1{1, 2, 0};
    const Vec3 p2{2, 0, 0};
    // The count is of steps, so 4 give 5 points. The middle is p0/4 + p1/2 + p2/4 = (1, 1, 0).
    const auto quad = MBezier::Creator(p0, p1, p2, 4);
    ASSERT_EQ(quad.size(), 5u);
    EXPECT_EQ(quad.front(), p0);
    EXPECT_EQ(quad.back(), p2);
    EXPECT_EQ(quad[2], MBezier::GetPoint(0.5f, p0, p1, p2));
    EXPECT_EQ(quad[2], Vec3(1, 1, 0));
    EXPECT_EQ(MBezier::Creator(p0, p1, p2, 1), (std::vector<Vec3>{p0, p2}));
    // At one half the weights are 1, 3, 3, 1 over 8: x = (3 * 2 + 2) / 8 = 1 and y = (9 + 9) / 8 =
    // 2.25.
    const auto cubic = MBezier::CreatorBy(p0, {0, 3, 0}, {2, 3, 0}, {2, 0, 0}, 2);
    ASSERT_EQ(cubic.size(), 3u);
    EXPECT_EQ(cubic[1], Vec3(1, 2.25f, 0));
}

}  // namespace
}  // namespace zindora
