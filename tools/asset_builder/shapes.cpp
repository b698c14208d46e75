/*
 * Cuts primitive solids into triangles. The round ones are described as a row of point rings with
 * optional closing points, which a Loft joins into a surface; the box is put together from six
 * patches, and an extrusion adds two caps by triangulating its outline. Point counts follow from
 * radius and detail, within limits. Inset and Triangulate rely on counter-clockwise corners, which
 * Extrusion ensures before it calls them.
 */
#include "asset_builder/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zindora::build::shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-5f;

/// Points around a circle of this radius, enough for a smooth silhouette at the game's size.
int Around(float radius, float detail) {
    return std::clamp(static_cast<int>(std::lround(radius * 44.0f * detail)), 8, 48);
}

Vec2 OnCircle(int i, int count) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    return {std::cos(angle), std::sin(angle)};
}

/// Positions along one axis of a rounded box: the flat middle and the two rounded rims, cut so
/// that the rim's normal turns in even steps.
std::vector<float> BoxSamples(float half, float radius, int steps) {
    std::vector<float> right;
    if (radius < kTiny) return {-half, half};
    for (int step = 0; step <= steps; ++step) {
        const float angle = 0.25f * kPi * static_cast<float>(step) / static_cast<float>(steps);
        // Going to 45 degrees is enough, as the neighbouring face covers the rest of the rim. Half
        // 0.5, radius 0.1 and two steps give 0.4, 0.441 and 0.5.
        right.push_back(half - radius + radius * std::tan(angle));
    }
    std::vector<float> samples;
    for (auto it = right.rbegin(); it != right.rend(); ++it) samples.push_back(-*it);
    for (const float x : right) {
        // When the radius is half the side, the flat middle vanishes and both halves start at 0;
        // the repeated sample would make a strip of no width.
        if (x - samples.back() > kTiny) samples.push_back(x);
    }
    return samples;
}

// The sign tells the direction: positive for counter-clockwise corners, negative for clockwise
// ones.
float Area(std::span<const Vec2> polygon) {
    float area = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The outline moved inwards by `distance`, corner by corner.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    std::vector<Vec2> inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = outline[(i + count - 1) % count], here = outline[i],
                   after = outline[(i + 1) % count];
        // These left-hand normals point inwards only on a counter-clockwise outline. Neighbouring
        // corners must differ, as an edge of no length has no normal.
        const Vec2 in0 = glm::normalize(Vec2(-(here - before).y, (here - before).x));
        const Vec2 in1 = glm::normalize(Vec2(-(after - here).y, (after - here).x));
        const Vec2 sum = in0 + in1;
        const float length = glm::length(sum);
        const Vec2 direction = length < kTiny ? in0 : sum / length;
        // A corner has to move further than its edges: at a right angle the dot product is 0.707
        // and the stretch 1.414. The floor of 0.35 caps the stretch at about 2.86, so very sharp
        // corners move less than a true offset would take them.
        const float stretch = 1.0f / std::max(0.35f, glm::dot(direction, in0));
        inset.push_back(here + direction * distance * stretch);
    }
    return inset;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) > 0.0f && Cross(c - b, p - b) > 0.0f && Cross(a - c, p - c) > 0.0f;
}

}  // namespace

Surface Ellipsoid(Vec3 radii, float detail) {
    const int around = Around(std::max(radii.x, radii.z), detail);
    // Radii of 0.5 at detail 1 give 22 points around and 12 steps from pole to pole, so 11 rings.
    // The poles get no ring, which would shrink to a point, and become the closing points instead.
    const int rings = std::max(5, std::max(around, Around(radii.y, detail)) / 2 + 1);
    Loft loft;
    for (int ring = 1; ring < rings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        std::vector<Vec3>& points = loft.rings.emplace_back();
        for (int i = 0; i < around; ++i) {
            const Vec2 c = OnCircle(i, around) * std::sin(polar);
            points.emplace_back(c.x * radii.x, std::cos(polar) * radii.y, c.y * radii.z);
        }
    }
    loft.startPoint = Vec3(0, radii.y, 0);
    loft.endPoint = Vec3(0, -radii.y, 0);
    Surface surface = loft.Build();
    surface.FaceOutwards();
    return surface;
}

Surface RoundedBox(Vec3 size, float radius, float detail) {
    const Vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const int steps = radius * detail > 0.05f ? 2 : 1;
    const std::array samples{BoxSamples(half.x, radius, steps), BoxSamples(half.y, radius, steps),
                             BoxSamples(half.z, radius, steps)};
    Surface box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto& us = samples[static_cast<size_t>(u)];
            const auto& vs = samples[static_cast<size_t>(v)];
            // Patches keep their own vertices, but their borders land on the same positions, so
            // AddShaded, which matches by rounded position, can smooth across them.
            Surface face;
            for (const float a : us) {
                for (const float b : vs) {
                    Vec3 p{};
                    p[axis] = side * half[axis];
                    p[u] = a;
                    p[v] = b;
                    // The nearest point of a core box, smaller by the radius on each side, gives
                    // the direction to round along. In a cube of side 1 with radius 0.1, the edge
                    // point (0.5, 0.5, 0) has its core at (0.4, 0.4, 0) and moves to (0.471,
                    // 0.471, 0). Points on the flat middle stay where they are.
                    const Vec3 core = glm::clamp(p, -(half - radius), half - radius);
                    const Vec3 out = p - core;
                    face.positions.push_back(radius < kTiny ? p : core + glm::normalize(out) * radius);
                }
            }
            const auto columns = static_cast<std::uint32_t>(vs.size());
            for (std::uint32_t i = 0; i + 1 < us.size(); ++i) {
                for (std::uint32_t j = 0; j + 1 < columns; ++j) {
                    const std::uint32_t a = i * columns + j, b = a + 1, c = a + columns, d = c + 1;
                    face.triangles.push_back({a, c, b});
                    face.triangles.push_back({b, c, d});
                }
            }
            face.FaceOutwards();
            box.Append(face);
        }
    }
    return box;
}

Surface Torus(float ringRadius, float tubeRadius, float detail) {
    // Thin rings are common (seams, bands, handles) and need few sides to look round.
    const int around =
        std::clamp(static_cast<int>(std::lround((ringRadius + tubeRadius) * 44.0f * detail)) + 6, 10, 48);
    const int sides = std::clamp(static_cast<int>(std::lround(tubeRadius * 30.0f * detail)) + 6, 6, 24);
    Loft loft;
    // The rings go once around without repeating the first, so the last has to join back to it,
    // and there are no ends to close.
    loft.wrap = true;
    for (int i = 0; i < around; ++i) {
        const Vec2 c = OnCircle(i, around);
        std::vector<Vec3>& points = loft.rings.emplace_back();
        for (int j = 0; j < sides; ++j) {
            const Vec2 s = OnCircle(j, sides);
            const float reach = ringRadius + tubeRadius * s.x;
            points.emplace_back(c.x * reach, tubeRadius * s.y, c.y * reach);
        }
    }
    Surface surface = loft.Build();
    surface.FaceOutwards();
    return surface;
}

Surface Lathe(std::span<const Vec2> profile, Ribs ribs, bool sharp, float detail) {
    const std::vector<Vec2> points =
        sharp ? std::vector<Vec2>(profile.begin(), profile.end())
              : Spline(profile, std::max(2, static_cast<int>(std::lround(2 * detail))), false);
    float widest = 0.0f;
    for (const Vec2 p : points) widest = std::max(widest, p.x);
    int around = Around(widest, detail);
    // Rounds up to a whole number of points per rib, at least 4, so that the ribs come out alike.
    // 22 points and 8 ribs become 4 a rib and 32 in total; the sum may pass the limit of 48.
    if (ribs.count > 0) around = ribs.count * std::max(4, (around + ribs.count - 1) / ribs.count);
    Loft loft;
    for (size_t k = 0; k < points.size(); ++k) {
        const Vec2 p{std::max(0.0f, points[k].x), points[k].y};
        const bool end = k == 0 || k + 1 == points.size();
        // A ring on the axis would collapse, so a first or last point there becomes a tip. An
        // inner point on the axis adds nothing.
        if (p.x < kTiny) {
            if (k == 0) loft.startPoint = Vec3(0, p.y, 0);
            if (k + 1 == points.size()) loft.endPoint = Vec3(0, p.y, 0);
            continue;
        }
        std::vector<Vec3>& ring = loft.rings.emplace_back();
        for (int i = 0; i < around; ++i) {
            const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(around);
            float radius = p.x;
            if (ribs.count > 0) {
                // The absolute cosine peaks once per rib and falls to 0 in the groove; the square
                // root keeps ribs broad and grooves narrow. With a depth of 0.2 the groove's floor
                // lies at 0.8 of the radius.
                const float lobe =
                    std::sqrt(std::fabs(std::cos(static_cast<float>(ribs.count) * angle * 0.5f)));
                radius *= 1.0f - ribs.depth * (1.0f - lobe);
            }
            ring.emplace_back(std::cos(angle) * radius, p.y, std::sin(angle) * radius);
        }
        if (end && k == 0) loft.startPoint = Vec3(0, p.y, 0);
        if (end && k + 1 == points.size()) loft.endPoint = Vec3(0, p.y, 0);
    }
    Surface surface = loft.Build();
    surface.FaceOutwards();
    return surface;
}

Surface Tube(std::span<const Vec4> path, bool roundEnds, float detail) {
    std::vector<Vec4> points = Spline(path, std::max(2, static_cast<int>(std::lround(4 * detail))), false);
    float widest = 0.0f;
    for (const Vec4 p : points) widest = std::max(widest, p.w);
    const int around = Around(widest, detail);
    // An end has a neighbour on one side only, so there the difference starts from the end itself.
    // The two samples used must not coincide, or there is no direction.
    const auto tangentAt = [&](size_t k) {
        const Vec3 before = points[k == 0 ? 0 : k - 1], after = points[std::min(k + 1, points.size() - 1)];
        return glm::normalize(after - before);
    };
    Vec3 tangent = tangentAt(0);
    // The starting frame needs a direction that is not along the tangent; x replaces y when the
    // tube sets off nearly upright, where the cross product with y would be close to zero.
    Vec3 side =
        glm::normalize(glm::cross(tangent, std::fabs(tangent.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    Loft loft;
    // Reads side and tangent as they stand at the call, so the loop has to update both before it
    // adds a ring or an end point.
    const auto ring = [&](Vec3 centre, float radius) {
        std::vector<Vec3>& ringPoints = loft.rings.emplace_back();
        const Vec3 up = glm::cross(side, tangent);
        for (int i = 0; i < around; ++i) {
            const Vec2 c = OnCircle(i, around);
            ringPoints.push_back(centre + (side * c.x + up * c.y) * radius);
        }
    };
    // A flat end closes on its centre, a domed one on the tip of its dome.
    const auto endPoint = [&](size_t k, float direction) {
        return roundEnds ? Vec3(points[k]) + tangent * direction * points[k].w : Vec3(points[k]);
    };
    for (size_t k = 0; k < points.size(); ++k) {
        const Vec3 next = tangentAt(k);
        // Carry the frame along the curve without twisting it.
        side = glm::normalize(side - next * glm::dot(side, next));
        tangent = next;
        const Vec3 centre = points[k];
        const float radius = points[k].w;
        const bool first = k == 0, last = k + 1 == points.size();
        if ((first || last) && radius < kTiny) {
            (first ? loft.startPoint : loft.endPoint) = centre;
            continue;
        }
        if (first && roundEnds) {
            // Rings at 60 and 30 degrees widen from 0.5 to 0.866 of the radius, from the tip
            // towards the body, to keep the rings in order along the tube. The far end mirrors
            // them.
            for (int step = 1; step < 3; ++step) {
                const float angle = 0.5f * kPi * static_cast<float>(3 - step) / 3.0f;
                ring(centre - tangent * radius * std::sin(angle), radius * std::cos(angle));
            }
        }
        ring(centre, radius);
        if (last && roundEnds) {
            for (int step = 1; step < 3; ++step) {
                const float angle = 0.5f * kPi * static_cast<float>(step) / 3.0f;
                ring(centre + tangent * radius * std::sin(angle), radius * std::cos(angle));
            }
        }
        if (first) loft.startPoint = endPoint(k, -1.0f);
        if (last) loft.endPoint = endPoint(k, 1.0f);
    }
    Surface surface = loft.Build();
    surface.FaceOutwards();
    return surface;
}

Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel, float detail) {
    std::vector<Vec2> shape(outline.begin(), outline.end());
    if (Area(shape) < 0.0f) std::reverse(shape.begin(), shape.end());
    const float half = depth * 0.5f;
    bevel = std::clamp(bevel, 0.0f, half);
    const int steps = bevel < kTiny ? 0 : std::max(2, static_cast<int>(std::lround(3 * detail)));
    Loft loft;
    const auto addRing = [&](float inset, float z) {
        std::vector<Vec3>& ring = loft.rings.emplace_back();
        for (const Vec2 p : inset > kTiny ? Inset(shape, inset) : shape) ring.emplace_back(p.x, p.y, z);
    };
    // Goes from the front face to the full outline: at detail 1, angles of 0, 30, 60 and 90
    // degrees give insets of 1, 0.5, 0.134 and 0 times the bevel. Without a bevel, a single full
    // outline lies at the front.
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            steps == 0 ? 0.5f * kPi : 0.5f * kPi * static_cast<float>(step) / static_cast<float>(steps);
        addRing(bevel * (1.0f - std::sin(angle)), half - bevel + bevel * std::cos(angle));
    }
    // The same quarter circle backwards, so the last ring has the first one's inset and one set of
    // cap triangles fits both.
    for (int step = steps; step >= 0; --step) {
        const float angle =
            steps == 0 ? 0.5f * kPi : 0.5f * kPi * static_cast<float>(step) / static_cast<float>(steps);
        addRing(bevel * (1.0f - std::sin(angle)), -half + bevel - bevel * std::cos(angle));
    }
    Surface surface = loft.Build();
    const auto count = static_cast<std::uint32_t>(shape.size());
    // The caps index into the loft's points, so this counts on Build laying them out ring by ring,
    // starting at 0.
    const auto lastRing = static_cast<std::uint32_t>(loft.rings.size() - 1) * count;
    std::vector<Vec2> front;
    for (const Vec3& p : loft.rings.front()) front.emplace_back(p.x, p.y);
    for (const auto& [a, b, c] : Triangulate(front)) {
        surface.triangles.push_back({a, b, c});
        // The back cap is seen from the other side, so two corners are swapped to turn the
        // triangle round.
        surface.triangles.push_back({lastRing + a, lastRing + c, lastRing + b});
    }
    surface.FaceOutwards();
    return surface;
}

std::vector<Vec2> StarOutline(int points, float outer, float inner) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = 0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 2 == 0 ? outer : inner));
    }
    return outline;
}

// The radius reaches to the corners, not the sides: with 4 sides the shape stands on a corner and
// its sides pass at 0.707 of the radius.
std::vector<Vec2> PolygonOutline(int sides, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 0.5f * kPi + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return outline;
}

// Cuts off one ear at a time, a corner whose triangle holds no other corner, until three are left.
// A polygon of n corners yields n - 2 triangles, and fewer than three corners yield none. The list
// shrinks but holds the original numbers, so the triples refer to the polygon as given.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() > 3) {
        const size_t count = left.size();
        size_t ear = count;
        for (size_t i = 0; i < count && ear == count; ++i) {
            const Vec2 a = polygon[left[(i + count - 1) % count]], b = polygon[left[i]],
                       c = polygon[left[(i + 1) % count]];
            if (Cross(b - a, c - b) <= 0.0f) continue;
            const bool empty = std::none_of(left.begin(), left.end(), [&](std::uint32_t k) {
                const Vec2 p = polygon[k];
                return p != a && p != b && p != c && InTriangle(p, a, b, c);
            });
            if (empty) ear = i;
        }
        // A polygon that folds over itself still gets closed, if not prettily.
        if (ear == count) ear = 0;
        // One corner goes in each pass, true ear or not, so the loop ends.
        triangles.push_back({left[(ear + count - 1) % count], left[ear], left[(ear + 1) % count]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

}  // namespace zindora::build::shapes
