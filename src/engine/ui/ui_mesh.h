#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zindora {

/// One corner of the interface's geometry. `position` is in the node's own UI units, measured from
/// its pivot (y up); the renderer takes it through the node's matrix into the world, where 100 units
/// make a world unit and UI y runs along world z. `uv` points into the sprite's atlas with (0, 0) at
/// the atlas's bottom-left; `color` is the tint times the group alpha, straight and in sRGB.
struct UiVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;

    bool operator==(const UiVertex&) const = default;
};

/// The triangles of one graphic, ready to be batched with others of the same texture and clip.
/// Triangles wind counter-clockwise as seen from the camera.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint16_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] bool IsEmpty() const { return indices.empty(); }

    /// Corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
        const auto first = static_cast<std::uint16_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(),
                       {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                        first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
    }

    /// An upright quad whose texture coordinates stretch linearly over it.
    void AddQuad(const Rect& where, const Rect& uv, const Color& color) {
        AddQuad({where.min, uv.min, color}, {{where.max.x, where.min.y}, {uv.max.x, uv.min.y}, color},
                {where.max, uv.max, color}, {{where.min.x, where.max.y}, {uv.min.x, uv.max.y}, color});
    }
};

}  // namespace zindora
