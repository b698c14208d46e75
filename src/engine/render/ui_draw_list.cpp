/*
 * Gathers interface shapes into one vertex list and one index list, with batches that name the
 * texture for each run of indices. `AddRect` passes its corners to `AddQuad`, and both `AddQuad`
 * and `AddTriangles` append their geometry before calling `ExtendBatch`. That order matters,
 * because `ExtendBatch` finds where a new batch starts by counting back from the end of the index
 * list.
 */
#include "engine/render/ui_draw_list.h"

#include <algorithm>
#include <cmath>

namespace zindora {

std::array<std::uint8_t, 4> ColorBytes(const Color& color) {
    const auto byte = [](float channel) {
        // Clamping comes first so that the cast fits a byte: 1.5 gives 255, and 0.5 gives 127.5,
        // which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void UiDrawList::AddRect(TextureId texture, const Rect& rect, const Rect& uv, const Color& color,
                         const Rect& clip) {
    AddQuad(texture, {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, uv,
            color, clip);
}

void UiDrawList::AddQuad(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                         const Color& color, const Rect& clip) {
    AddQuad(texture, corners, uv, std::array<Color, 4>{color, color, color, color}, clip);
}

void UiDrawList::AddQuad(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                         const std::array<Color, 4>& colors, const Rect& clip) {
    // Pictures count rows from the top, so the bottom corners take the region's lower edge.
    const std::array<Vec2, 4> uvs{Vec2(uv.min.x, uv.max.y), uv.max, Vec2(uv.max.x, uv.min.y), uv.min};
    // Indices count from the start of the whole list, so a quad added after four vertices gets 4,
    // 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (size_t i = 0; i < corners.size(); ++i)
        _vertices.push_back({corners[i], uvs[i], ColorBytes(colors[i]), clip});
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(first + corner);
    ExtendBatch(texture, 6);
}

void UiDrawList::AddTriangles(TextureId texture, std::span<const UiVertex> vertices,
                              std::span<const std::uint16_t> indices, const Rect& clip) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (UiVertex vertex : vertices) {
        vertex.clip = clip;
        _vertices.push_back(vertex);
    }
    // A triangle with a corner out of range is dropped whole.
    std::uint32_t kept = 0;
    // One or two leftover indices are ignored. Writing `i + 2` on the left avoids the unsigned
    // wrap that `size() - 2` would have on an empty span.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto triangle = indices.subspan(i, 3);
        if (std::ranges::any_of(triangle, [&](std::uint16_t index) { return index >= vertices.size(); }))
            continue;
        for (const std::uint16_t index : triangle) _indices.push_back(first + index);
        kept += 3;
    }
    // With every triangle dropped, no batch of zero indices is made.
    if (kept > 0) ExtendBatch(texture, kept);
}

void UiDrawList::ExtendBatch(TextureId texture, std::uint32_t indexCount) {
    if (!_batches.empty() && _batches.back().texture == texture) {
        _batches.back().indexCount += indexCount;
        return;
    }
    // The new indices are already in the list: with 18 there and 6 of them new, the batch starts
    // at 12.
    const auto firstIndex = static_cast<std::uint32_t>(_indices.size()) - indexCount;
    _batches.push_back({texture, firstIndex, indexCount});
}

}  // namespace zindora
