/*
 * Gathers graphics into shared vertex and index arrays, then replays them into a draw list in an
 * order that puts graphics of one texture side by side. Add gives each graphic a depth, worked out
 * against those already gathered, and Flush sorts by it. Callers must therefore add in drawing
 * order, bottom first.
 */
#include "engine/ui/ui_batcher.h"

#include <algorithm>

namespace zindora {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap, and tiles
// laid side by side can keep one depth.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void UiBatcher::Clear() {
    _items.clear();
    _vertices.clear();
    _indices.clear();
}

void UiBatcher::Add(TextureId texture, std::span<const UiVertex> vertices,
                    std::span<const std::uint16_t> indices, const Rect& clip) {
    if (vertices.empty() || indices.empty()) return;
    Item item{texture,
              clip,
              {vertices.front().position, vertices.front().position},
              static_cast<std::uint32_t>(_vertices.size()),
              static_cast<std::uint32_t>(vertices.size()),
              static_cast<std::uint32_t>(_indices.size()),
              static_cast<std::uint32_t>(indices.size())};
    for (const UiVertex& vertex : vertices) {
        item.bounds.min = glm::min(item.bounds.min, vertex.position);
        item.bounds.max = glm::max(item.bounds.max, vertex.position);
    }
    // Only what shows inside the clip can cover anything. A graphic clipped away entirely leaves
    // here, before its geometry reaches the shared arrays.
    item.bounds = item.bounds.Intersect(clip);
    if (item.bounds.IsEmpty()) return;
    // Everything earlier that it covers must stay beneath it: on its own texture it may share their
    // draw call, on another it must come after.
    for (const Item& earlier : _items) {
        if (!Overlap(earlier.bounds, item.bounds)) continue;
        // A picture on texture A gets depth 0, a text on B over it 1, and another A over that text
        // 2. A further A that touches none of them stays at 0 and is drawn next to the first.
        item.depth = std::max(item.depth, earlier.texture == texture ? earlier.depth : earlier.depth + 1);
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _items.push_back(item);
}

void UiBatcher::Flush(UiDrawList& list) {
    _order.clear();
    for (std::uint32_t i = 0; i < _items.size(); ++i) _order.push_back(i);
    std::sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Item& x = _items[a];
        const Item& y = _items[b];
        if (x.depth != y.depth) return x.depth < y.depth;
        if (x.texture != y.texture) return x.texture < y.texture;
        // std::sort does not keep equal elements in order, and graphics of equal depth and texture
        // may overlap, so the order of adding decides.
        return a < b;
    });
    for (const std::uint32_t index : _order) {
        const Item& item = _items[index];
        list.AddTriangles(item.texture, std::span(_vertices).subspan(item.firstVertex, item.vertexCount),
                          std::span(_indices).subspan(item.firstIndex, item.indexCount), item.clip);
    }
    Clear();
}

}  // namespace zindora
