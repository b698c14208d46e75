#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ui_draw_list.h"

namespace zindora {

/// Gathers a layer's graphics in drawing order, then hands them to the draw list regrouped by
/// texture wherever that cannot change the picture: a graphic moves ahead of earlier ones only when
/// it overlaps none of them on another texture. A list of rows, each a picture and a text, so costs
/// two draw calls instead of two a row. Storage is kept from frame to frame.
class UiBatcher {
public:
    void Clear();
    /// Vertices in canvas units; `indices` count from the first of them.
    void Add(TextureId texture, std::span<const UiVertex> vertices, std::span<const std::uint16_t> indices,
             const Rect& clip);
    /// Appends everything gathered to `list`, regrouped, and clears.
    void Flush(UiDrawList& list);

private:
    struct Item {
        TextureId texture = kWhiteTexture;
        Rect clip;
        Rect bounds;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int depth = 0;
    };

    std::vector<Item> _items;
    std::vector<UiVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<std::uint32_t> _order;
};

}  // namespace zindora
