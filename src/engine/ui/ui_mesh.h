#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zindora {

/// One corner of a graphic's geometry. `position` is in the node's own UI units, measured from its
/// pivot, y up. `uv` is a point of the atlas from 0 to 1 with rows from the top, as pictures are
/// stored and as the renderer reads them. `color` is the tint times the group alpha, straight, sRGB.
///
/// The renderer's interface vertex takes the same position (after the node's matrix), the same uv,
/// the colour as bytes and the clip rectangle of the graphic's `ClipState`.
struct UiMeshVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;

    bool operator==(const UiMeshVertex&) const = default;
};

/// The triangles of one graphic, ready to be batched with others of the same texture and clip.
/// Triangles wind counter-clockwise as seen from the camera.
struct UiMesh {
    std::vector<UiMeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] bool IsEmpty() const { return indices.empty(); }

    /// Corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const UiMeshVertex& a, const UiMeshVertex& b, const UiMeshVertex& c, const UiMeshVertex& d) {
        const auto first = static_cast<std::uint16_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(first + corner));
    }

    /// An upright quad showing the atlas region `uv`, whose min is the region's top-left corner.
    void AddQuad(const Rect& where, const Rect& uv, const Color& color) {
        AddQuad({where.min, {uv.min.x, uv.max.y}, color}, {{where.max.x, where.min.y}, uv.max, color},
                {where.max, {uv.max.x, uv.min.y}, color}, {{where.min.x, where.max.y}, uv.min, color});
    }
};

}  // namespace zindora
