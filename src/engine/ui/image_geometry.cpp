/*
 * Builds the mesh of an image in its rectangle and answers the reverse question, which texture
 * point lies under a given point. `DrawnRect` settles the area, then `BuildImageMesh` emits a
 * nine-slice, a partial fill, a covering cut or a single quad. `UvAt` goes through the same
 * helpers for taps, so a change to how a shape is drawn must be made on both paths, or taps stop
 * matching the picture. `AlphaHitTest` then compares the alpha found there with a threshold.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace zindora {
namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

Vec2 UvOf(const Rect& drawn, const SpriteFrame& sprite, Vec2 point) {
    // The lower bound keeps a rectangle without width or height from dividing by zero.
    const Vec2 size = glm::max(drawn.Size(), Vec2{1e-6f});
    return sprite.AtlasUv((point - drawn.min) / size);
}

/// The atlas region under `part` of the drawn rectangle, as `UiMesh::AddQuad` takes it.
Rect UvRectOf(const Rect& drawn, const SpriteFrame& sprite, const Rect& part) {
    const Vec2 lowerLeft = UvOf(drawn, sprite, part.min);
    const Vec2 upperRight = UvOf(drawn, sprite, part.max);
    // Texture rows run down while y runs up, so the upper edge supplies the smaller coordinate,
    // stored as the minimum.
    return {{lowerLeft.x, upperRight.y}, {upperRight.x, lowerLeft.y}};
}

/// The part of a covering sprite that shows in `rect`, as fractions of the sprite from its
/// bottom-left: its middle, cut to the rectangle's proportions.
struct Shown {
    Vec2 from{0.0f};
    Vec2 size{1.0f};
};

Shown ShownPart(const Rect& rect, const SpriteFrame& sprite) {
    const Vec2 size = rect.Size();
    // Without a size on both sides there are no proportions to keep, and the defaults show the
    // whole sprite.
    if (sprite.pixelSize.x <= 0.0f || sprite.pixelSize.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f)
        return {};
    // The larger ratio makes the sprite reach both pairs of sides. A sprite of 200 by 100 pixels
    // on a 100 by 100 rectangle gives scale 1, a shown part of (0.5, 1) and a start of (0.25, 0):
    // a quarter is lost on the left and on the right.
    const float scale = std::max(size.x / sprite.pixelSize.x, size.y / sprite.pixelSize.y);
    const Vec2 shown = glm::min(size / (sprite.pixelSize * scale), Vec2{1.0f});
    return {(Vec2{1.0f} - shown) * 0.5f, shown};
}

// The flag counts for simple images only; on a sliced or filled one it changes nothing.
bool Covers(const ImageShape& shape) {
    return shape.cover && shape.type == ImageType::Simple;
}

/// One axis of a nine-slice: the four positions along it, from the left or the bottom, and the
/// texture coordinates where each of the three parts starts and ends. Texture rows run down, so
/// along y the coordinates fall.
struct SliceAxis {
    std::array<float, 4> at{};
    std::array<float, 3> uvFrom{};
    std::array<float, 3> uvTo{};
};

// Splits one axis into two borders of fixed size and a middle that takes the rest. Borders come in
// sprite pixels, positions in units, hence the division by `kPixelsPerUnit`.
SliceAxis Slice(float min, float max, float uvStart, float uvEnd, float startPixels, float endPixels,
                float spritePixels) {
    float start = startPixels / SpriteFrame::kPixelsPerUnit;
    float end = endPixels / SpriteFrame::kPixelsPerUnit;
    // A rectangle narrower than its two borders shrinks them alike instead of overlapping them.
    const float length = max - min;
    if (start + end > length && start + end > 0.0f) {
        // Borders of 10 and 30 units in a length of 20 shrink by 0.5 to 5 and 15, which leaves no
        // middle. A negative length shrinks them to nothing.
        const float shrink = std::max(length, 0.0f) / (start + end);
        start *= shrink;
        end *= shrink;
    }
    // Negative when `uvEnd` is the smaller, as along y; the sums below then run downwards without
    // a special case.
    const float uvPerPixel = spritePixels > 0.0f ? (uvEnd - uvStart) / spritePixels : 0.0f;
    // A middle drawn shorter than the sprite's own shows the centre of it at atlas scale rather than
    // the whole of it squeezed: squeezed, it would sample a coarser mipmap than the borders beside
    // it, and a square button would show light bars across its centre lines.
    float middleFrom = startPixels;
    float middleTo = spritePixels - endPixels;
    const float drawnPixels = std::max(length - start - end, 0.0f) * SpriteFrame::kPixelsPerUnit;
    if (drawnPixels < middleTo - middleFrom) {
        // A sprite of 100 pixels with borders of 20 has its middle from 20 to 80; with room for
        // only 40 pixels, it shows 30 to 70.
        const float centre = (middleFrom + middleTo) * 0.5f;
        middleFrom = centre - drawnPixels * 0.5f;
        middleTo = centre + drawnPixels * 0.5f;
    }
    // The inner edges of the two borders. Once the middle has been cut they no longer meet its own
    // coordinates, which is why each part keeps a separate start and end.
    const float startEnd = uvStart + startPixels * uvPerPixel;
    const float endStart = uvEnd - endPixels * uvPerPixel;
    return {{min, min + start, max - end, max},
            {uvStart, uvStart + middleFrom * uvPerPixel, endStart},
            {startEnd, uvStart + middleTo * uvPerPixel, uvEnd}};
}

SliceAxis SliceX(const Rect& rect, const SpriteFrame& sprite) {
    return Slice(rect.min.x, rect.max.x, sprite.uv.min.x, sprite.uv.max.x, sprite.border.x, sprite.border.z,
                 sprite.pixelSize.x);
}

// The bottom of the rectangle has the largest texture coordinate, so `uv.max.y` goes in as the
// start. Borders are ordered left, bottom, right, top, which makes `y` the bottom and `w` the top.
SliceAxis SliceY(const Rect& rect, const SpriteFrame& sprite) {
    return Slice(rect.min.y, rect.max.y, sprite.uv.max.y, sprite.uv.min.y, sprite.border.y, sprite.border.w,
                 sprite.pixelSize.y);
}

void BuildSliced(const Rect& rect, const SpriteFrame& sprite, bool fillCenter, const Color& color,
                 UiMesh& mesh) {
    const SliceAxis x = SliceX(rect, sprite);
    const SliceAxis y = SliceY(rect, sprite);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const Rect where{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            // A part without extent adds no quad, such as a border of 0 pixels or the middle once
            // the borders have used up the length.
            if (where.IsEmpty()) continue;
            mesh.AddQuad(where, {{x.uvFrom[column], y.uvTo[row]}, {x.uvTo[column], y.uvFrom[row]}}, color);
        }
    }
}

void BuildLinearFill(const Rect& drawn, const SpriteFrame& sprite, const ImageShape& shape, float amount,
                     const Color& color, UiMesh& mesh) {
    Rect where = drawn;
    const bool horizontal = shape.fillMethod == FillMethod::Horizontal;
    const int axis = horizontal ? 0 : 1;
    const float length = drawn.Size()[axis] * amount;
    // Any origin but the far end counts as the near one: a horizontal fill whose origin is
    // `Bottom` grows from the left.
    const bool fromEnd = shape.fillOrigin == (horizontal ? FillOrigin::Right : FillOrigin::Top);
    if (fromEnd) {
        where.min[axis] = drawn.max[axis] - length;
    } else {
        where.max[axis] = drawn.min[axis] + length;
    }
    // The texture is cut with the quad, not squeezed into it: at 0.25 from the left, the bar shows
    // the left quarter of the sprite.
    mesh.AddQuad(where, UvRectOf(drawn, sprite, where), color);
}

// Follows a ray from `centre` to the edge of the rectangle. Each axis gives the distance to the
// side the ray heads for, and the nearer one wins: from the middle of 100 by 60, direction (0.8,
// 0.6) gives 50 / 0.8 = 62.5 and 30 / 0.6 = 50, so the ray leaves at (40, 30) from the centre.
Vec2 BoundaryAlong(const Rect& rect, Vec2 centre, Vec2 direction) {
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis along which the ray hardly moves is left out, since dividing by almost nothing
        // would give a meaningless distance.
        if (direction[axis] > 1e-6f)
            reach = std::min(reach, (rect.max[axis] - centre[axis]) / direction[axis]);
        if (direction[axis] < -1e-6f)
            reach = std::min(reach, (rect.min[axis] - centre[axis]) / direction[axis]);
    }
    return centre + direction * reach;
}

/// Where a radial fill turns about, the angle it starts from, and which way it turns, in radians.
struct Sweep {
    Vec2 centre{};
    float start = 0.0f;
    float angle = 0.0f;
};

Sweep SweepOf(const Rect& drawn, const ImageShape& shape, float amount) {
    // Angles grow counter-clockwise, so a clockwise fill turns through a negative angle.
    const float turn = shape.fillClockwise ? -1.0f : 1.0f;
    const Vec2 mid = drawn.Center();
    if (shape.fillMethod == FillMethod::Radial360) {
        // Any other origin, corners included, starts at the bottom.
        const float start = shape.fillOrigin == FillOrigin::Right  ? 0.0f
                            : shape.fillOrigin == FillOrigin::Top  ? 90.0f
                            : shape.fillOrigin == FillOrigin::Left ? 180.0f
                                                                   : 270.0f;
        return {mid, Radians(start), turn * kFullTurn * amount};
    }
    if (shape.fillMethod == FillMethod::Radial180) {
        // Half a turn about the middle of the origin edge, starting along that edge.
        struct Edge {
            Vec2 centre;
            float inward;
        };
        const Edge edge = shape.fillOrigin == FillOrigin::Left    ? Edge{{drawn.min.x, mid.y}, 0.0f}
                          : shape.fillOrigin == FillOrigin::Top   ? Edge{{mid.x, drawn.max.y}, 270.0f}
                          : shape.fillOrigin == FillOrigin::Right ? Edge{{drawn.max.x, mid.y}, 180.0f}
                                                                  : Edge{{mid.x, drawn.min.y}, 90.0f};
        // `inward` points from the edge into the rectangle, and the half turn lies 90 degrees to
        // either side of it. Clockwise from the bottom edge, 90 + 90 = 180: the sweep starts
        // towards the left, passes the top and ends towards the right.
        return {edge.centre, Radians(edge.inward - turn * 90.0f), turn * kFullTurn * 0.5f * amount};
    }
    // A quarter turn about a corner, starting along one of its edges.
    struct Corner {
        Vec2 centre;
        float inward;
    };
    const Corner corner = shape.fillOrigin == FillOrigin::TopLeft ? Corner{{drawn.min.x, drawn.max.y}, -45.0f}
                          : shape.fillOrigin == FillOrigin::TopRight ? Corner{drawn.max, -135.0f}
                          : shape.fillOrigin == FillOrigin::BottomRight
                              ? Corner{{drawn.max.x, drawn.min.y}, 135.0f}
                              : Corner{drawn.min, 45.0f};
    // The same with 45 degrees to either side of the diagonal: clockwise from the bottom left, 45
    // + 45 = 90 starts up the left edge and ends along the bottom.
    return {corner.centre, Radians(corner.inward - turn * 45.0f), turn * kFullTurn * 0.25f * amount};
}

// Builds a fan around the sweep's centre: the point where the starting ray leaves the rectangle,
// each corner passed, then the point where the final ray leaves. Without the corners, a straight
// line between the two rays would cut them off.
void BuildRadialFill(const Rect& drawn, const SpriteFrame& sprite, const ImageShape& shape, float amount,
                     const Color& color, UiMesh& mesh) {
    const Sweep sweep = SweepOf(drawn, shape, amount);
    const float span = std::abs(sweep.angle);
    const float direction = sweep.angle < 0.0f ? -1.0f : 1.0f;
    const auto along = [&](float angle) {
        return BoundaryAlong(drawn, sweep.centre, {std::cos(angle), std::sin(angle)});
    };

    // The corners that the sweep passes, in the order it passes them.
    std::array<std::pair<float, Vec2>, 4> corners{};
    std::size_t cornerCount = 0;
    for (const Vec2 corner :
         {drawn.min, Vec2{drawn.max.x, drawn.min.y}, drawn.max, Vec2{drawn.min.x, drawn.max.y}}) {
        const Vec2 offset = corner - sweep.centre;
        // In a quarter fill the centre is itself a corner; it has no direction and is in the fan
        // already.
        if (glm::length(offset) < 1e-4f) continue;
        // How far the sweep has turned when it meets this corner. `SweepOf` starts between -180
        // and 360 degrees, so the difference is at least -540, and two added turns keep `fmod`
        // from returning a negative. Clockwise from 270 on a square, the bottom-left corner at
        // -135 gives 405 + 720 = 1125, which leaves 45.
        const float passed =
            std::fmod((std::atan2(offset.y, offset.x) - sweep.start) * direction + 2 * kFullTurn, kFullTurn);
        // A corner on the starting or final ray is added by that ray below; taking it here too
        // would make a triangle without area.
        if (passed <= 1e-5f || passed >= span - 1e-5f) continue;
        std::size_t slot = cornerCount++;
        // Corners arrive in a fixed order, so each is moved down to its place by angle; the loop
        // offers four, as many as the array holds.
        for (; slot > 0 && corners[slot - 1].first > passed; --slot) corners[slot] = corners[slot - 1];
        corners[slot] = {passed, corner};
    }

    // Indices count from the start of the whole mesh, which may hold vertices already. They are 16
    // bits wide, so past 65,536 vertices they would wrap.
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    const auto add = [&](Vec2 point) { mesh.vertices.push_back({point, UvOf(drawn, sprite, point), color}); };
    add(sweep.centre);
    add(along(sweep.start));
    for (std::size_t i = 0; i < cornerCount; ++i) add(corners[i].second);
    add(along(sweep.start + sweep.angle));

    const auto last = static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    // Each pair of neighbouring outer points makes a triangle with the centre. A full ring from
    // the bottom of a square has six outer points, the first and last in the same place, and so
    // five triangles.
    for (auto edge = static_cast<std::uint16_t>(first + 1); edge < last; ++edge) {
        const auto next = static_cast<std::uint16_t>(edge + 1);
        // Keep every triangle counter-clockwise whichever way the fill turns.
        if (direction > 0.0f) {
            mesh.indices.insert(mesh.indices.end(), {first, edge, next});
        } else {
            mesh.indices.insert(mesh.indices.end(), {first, next, edge});
        }
    }
}

void BuildFilled(const Rect& drawn, const SpriteFrame& sprite, const ImageShape& shape, const Color& color,
                 UiMesh& mesh) {
    // An amount outside 0 to 1 counts as the nearer end.
    const float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || drawn.IsEmpty()) return;
    if (shape.fillMethod == FillMethod::Horizontal || shape.fillMethod == FillMethod::Vertical) {
        BuildLinearFill(drawn, sprite, shape, amount, color, mesh);
    } else {
        BuildRadialFill(drawn, sprite, shape, amount, color, mesh);
    }
}

// Reverses `Slice` for one coordinate: finds the part that holds `at` and interpolates between
// that part's texture coordinates. The last part takes whatever is left, so rounding at the far
// edge cannot fall through.
float MapSliced(float at, const SliceAxis& axis) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (at <= axis.at[i + 1] || i == 2) {
            const float length = axis.at[i + 1] - axis.at[i];
            // A part without length has nothing to interpolate and gives its starting coordinate.
            const float t = length > 0.0f ? (at - axis.at[i]) / length : 0.0f;
            return axis.uvFrom[i] + (axis.uvTo[i] - axis.uvFrom[i]) * t;
        }
    }
    return axis.uvTo[2];
}

}  // namespace

Rect DrawnRect(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape) {
    // Sliced and covering images fill the whole rectangle even when `preserveAspect` is set.
    const bool keepsProportions = shape.preserveAspect && !Covers(shape) && shape.type != ImageType::Sliced;
    if (!keepsProportions || sprite.pixelSize.x <= 0.0f || sprite.pixelSize.y <= 0.0f) return rect;
    const Vec2 size = rect.Size();
    // The smaller ratio makes the sprite fit inside: 200 by 100 pixels in a 100 by 100 rectangle
    // gives scale 0.5, drawn as 100 by 50 with 25 free above and below.
    const float scale = std::min(size.x / sprite.pixelSize.x, size.y / sprite.pixelSize.y);
    const Vec2 drawn = sprite.pixelSize * scale;
    const Vec2 min = rect.Center() - drawn * 0.5f;
    return {min, min + drawn};
}

void BuildImageMesh(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape, const Color& color,
                    UiMesh& mesh) {
    if (rect.IsEmpty()) return;
    const Rect drawn = DrawnRect(rect, sprite, shape);
    switch (shape.type) {
        case ImageType::Sliced:
            // Without borders there is nothing to slice, and the image ends up as the single
            // stretched quad at the bottom.
            if (sprite.HasBorder()) {
                BuildSliced(rect, sprite, shape.fillCenter, color, mesh);
                return;
            }
            break;
        case ImageType::Filled: BuildFilled(drawn, sprite, shape, color, mesh); return;
        case ImageType::Simple:
            if (shape.cover) {
                const Shown shown = ShownPart(rect, sprite);
                const Vec2 lowerLeft = sprite.AtlasUv(shown.from);
                const Vec2 upperRight = sprite.AtlasUv(shown.from + shown.size);
                mesh.AddQuad(rect, {{lowerLeft.x, upperRight.y}, {upperRight.x, lowerLeft.y}}, color);
                return;
            }
            break;
    }
    mesh.AddQuad(drawn, sprite.uv, color);
}

std::optional<Vec2> UvAt(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape, Vec2 point) {
    const Rect drawn = DrawnRect(rect, sprite, shape);
    // The margins that kept proportions leave free belong to no part of the picture.
    if (!drawn.Contains(point)) return std::nullopt;
    if (Covers(shape)) {
        const Shown shown = ShownPart(rect, sprite);
        const Vec2 size = glm::max(rect.Size(), Vec2{1e-6f});
        return sprite.AtlasUv(shown.from + (point - rect.min) / size * shown.size);
    }
    // The fill amount is not consulted: a point on the part of a bar or ring that is not filled
    // still maps to the sprite.
    if (shape.type != ImageType::Sliced || !sprite.HasBorder()) return UvOf(drawn, sprite, point);
    return Vec2{MapSliced(point.x, SliceX(rect, sprite)), MapSliced(point.y, SliceY(rect, sprite))};
}

float AlphaMap::At(Vec2 uv) const {
    if (width <= 0 || height <= 0 || uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) return 0.0f;
    // A coordinate of exactly 1 would land one past the end: at width 64 it gives column 64, which
    // is cut to 63.
    const int column = std::min(static_cast<int>(uv.x * static_cast<float>(width)), width - 1);
    const int row = std::min(static_cast<int>(uv.y * static_cast<float>(height)), height - 1);
    const auto index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
    // Where the alpha data is shorter than width times height, the rest reads as transparent.
    return index < alpha.size() ? static_cast<float>(alpha[index]) / 255.0f : 0.0f;
}

bool AlphaHitTest(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape,
                  const AlphaMap& atlasAlpha, Vec2 point, float threshold) {
    // Without a threshold the whole rectangle takes the tap, including margins that the picture
    // leaves free.
    if (threshold <= 0.0f) return rect.Contains(point);
    const std::optional<Vec2> uv = UvAt(rect, sprite, shape, point);
    return uv && atlasAlpha.At(*uv) >= threshold;
}

}  // namespace zindora
