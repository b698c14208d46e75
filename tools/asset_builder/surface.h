#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zindora::build {

/// A closed shape as positions and triangles, before it is shaded. Every primitive of a recipe is
/// one; each triangle a, b, c has `cross(b - a, c - a)` pointing out.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    /// Adds `other`'s triangles, as a separate closed piece.
    void Append(const Surface& other);
    /// Moves every position; a mirroring matrix keeps the triangles facing out.
    void Transform(const Mat4& matrix);
    /// Turns the triangles so that they face out, judged by the enclosed volume.
    void FaceOutwards();
    [[nodiscard]] float Volume() const;
};

/// A band of rings that share a point count, each ring a closed loop, joined in order. The ends
/// close on a single point each when one is given, or join the last ring to the first (`wrap`).
struct Loft {
    std::vector<std::vector<Vec3>> rings;
    std::optional<Vec3> startPoint;
    std::optional<Vec3> endPoint;
    bool wrap = false;

    [[nodiscard]] Surface Build() const;
};

/// Points through `controls`, a Catmull-Rom spline with `steps` points per span; `closed` joins the
/// last control back to the first.
template <class Point>
[[nodiscard]] std::vector<Point> Spline(std::span<const Point> controls, int steps, bool closed) {
    std::vector<Point> points;
    const int count = static_cast<int>(controls.size());
    if (count < 3) return {controls.begin(), controls.end()};
    const auto at = [&](int i) {
        if (closed) return controls[static_cast<size_t>((i % count + count) % count)];
        return controls[static_cast<size_t>(std::clamp(i, 0, count - 1))];
    };
    const int spans = closed ? count : count - 1;
    for (int span = 0; span < spans; ++span) {
        const Point p0 = at(span - 1), p1 = at(span), p2 = at(span + 1), p3 = at(span + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float t2 = t * t, t3 = t2 * t;
            points.push_back(0.5f *
                             ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                              (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    if (!closed) points.push_back(controls.back());
    return points;
}

}  // namespace zindora::build
