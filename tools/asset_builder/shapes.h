#pragma once

#include <span>
#include <vector>

#include "asset_builder/surface.h"

namespace zindora::build {

/// The primitives that toys are made of, each closed, centred on the origin and upright along y.
/// `detail` scales how finely they are cut: 1 suits a toy one unit across seen at 90 pixels.
namespace shapes {

[[nodiscard]] Surface Ellipsoid(Vec3 radii, float detail);
/// `size` is the whole box; `radius` rounds every edge and corner, at most half the smallest side.
[[nodiscard]] Surface RoundedBox(Vec3 size, float radius, float detail);
/// A ring lying flat around y.
[[nodiscard]] Surface Torus(float ringRadius, float tubeRadius, float detail);

struct Ribs {
    int count = 0;
    /// How deep the grooves between ribs cut, as a share of the radius.
    float depth = 0.0f;
};

/// A profile of (radius, height) points turned around y, smoothed by a spline unless `sharp`. An
/// end off the axis is closed flat.
[[nodiscard]] Surface Lathe(std::span<const Vec2> profile, Ribs ribs, bool sharp, float detail);
/// A tube along a spline through (x, y, z, radius) points; ends of no radius come to a point, the
/// others are closed flat or, with `roundEnds`, domed.
[[nodiscard]] Surface Tube(std::span<const Vec4> path, bool roundEnds, float detail);
/// A flat outline in x-y pushed out along z, `depth` thick, its rims rounded by `bevel`.
[[nodiscard]] Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel, float detail);

/// Outlines for extrusions.
[[nodiscard]] std::vector<Vec2> StarOutline(int points, float outer, float inner);
[[nodiscard]] std::vector<Vec2> PolygonOutline(int sides, float radius);

/// Triangles of a simple polygon, counter-clockwise, as index triples into it.
[[nodiscard]] std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace shapes
}  // namespace zindora::build
