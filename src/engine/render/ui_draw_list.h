#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture_id.h"

namespace zindora {

/// One corner of interface geometry, in interface units. The clip rectangle travels with the vertex,
/// so that quads under different scroll views still share a draw call.
struct UiVertex {
    Vec2 position{};
    Vec2 uv{};
    /// sRGB with straight alpha.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    Rect clip{};
    /// 0 for pictures. For glyphs, the distance-field value where the shape ends: the texture's
    /// alpha is a signed distance, and coverage is taken around this edge.
    float edge = 0.0f;
};

/// A run of triangles that the renderer draws in one call.
struct UiBatch {
    TextureId texture = kWhiteTexture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// One layer of interface in drawing order, as the interface side hands it over each frame: images,
/// slices, fills, glyphs and particles already turned into quads and triangles. Consecutive geometry
/// on one texture joins a batch, so a screen drawn from a few atlases costs a few draw calls. Cleared
/// and refilled every frame, it keeps its storage.
class UiDrawList {
public:
    /// Wide enough to clip nothing.
    static constexpr Rect kNoClip{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    void Clear();

    /// An upright rectangle. `uv` is the region of the texture, from 0 to 1 with rows from the top as
    /// in the picture: its min is the region's top-left corner.
    void AddRect(TextureId texture, const Rect& rect, const Rect& uv, const Color& color,
                 const Rect& clip = kNoClip);
    /// Corners counter-clockwise from bottom-left; `uv` as for `AddRect`. For turned and skewed quads.
    void AddQuad(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color,
                 const Rect& clip = kNoClip);
    /// With a colour for each corner, in the same order: gradients on text and bars.
    void AddQuad(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                 const std::array<Color, 4>& colors, const Rect& clip = kNoClip);
    /// Radial fills and other shapes; each vertex's clip is replaced by `clip`.
    void AddTriangles(TextureId texture, std::span<const UiVertex> vertices,
                      std::span<const std::uint16_t> indices, const Rect& clip = kNoClip);

    [[nodiscard]] std::span<const UiVertex> Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return _indices; }
    [[nodiscard]] std::span<const UiBatch> Batches() const { return _batches; }
    [[nodiscard]] bool IsEmpty() const { return _indices.empty(); }

private:
    void ExtendBatch(TextureId texture, std::uint32_t indexCount);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
};

/// Colour bytes for a vertex, rounded.
[[nodiscard]] std::array<std::uint8_t, 4> ColorBytes(const Color& color);

}  // namespace zindora
