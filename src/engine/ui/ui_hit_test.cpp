/*
 * Searches the node trees against the drawing order for the node whose graphic takes a point. At
 * starts with the last canvas and its last root; HitIn goes down, gathering group state and clip,
 * and asks children before the node itself. The first hit ends the search.
 */
#include "engine/ui/ui_hit_test.h"

#include "engine/ui/clip_state.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace zindora {
namespace {

struct Search {
    const UiCanvas& canvas;
    Vec2 point;
};

/// The node's rectangle in canvas space, by its upright bounds.
Rect CanvasBounds(const Mat4& toCanvas, const Rect& local) {
    // Starts inside out, so that the first corner replaces both ends whatever its value.
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec2 corner :
         {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 at = UiCanvas::Apply(toCanvas, corner);
        bounds.min = glm::min(bounds.min, at);
        bounds.max = glm::max(bounds.max, at);
    }
    return bounds;
}

bool GraphicHit(const Search& search, Node& node, const GroupState& state) {
    auto* graphic = node.GetComponent<UiGraphic>();
    if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !state.TakesTaps(graphic->IsRaycastTarget()))
        return false;
    // The point is taken into the node's own space, so a turned or scaled graphic is tested by its
    // real shape, while clips go by upright bounds.
    const Vec2 local = UiCanvas::Apply(glm::inverse(search.canvas.ToCanvas(node)), search.point);
    return graphic->Hits(local);
}

// Group state and clip are copies, so one branch does not affect the next. An inactive node or one
// without a rectangle hides its whole subtree from taps, as it does from drawing.
Node* HitIn(const Search& search, Node& node, GroupState state, ClipState clip) {
    if (!node.IsActiveInTree()) return nullptr;
    auto* rect = node.GetComponent<UiRect>();
    if (rect == nullptr) return nullptr;
    if (const auto* group = node.GetComponent<Group>(); group != nullptr && group->IsActiveAndEnabled())
        state = group->Under(state);
    if (const auto* mask = node.GetComponent<RectClip>(); mask != nullptr && mask->IsActiveAndEnabled()) {
        clip = clip.Under(CanvasBounds(search.canvas.ToCanvas(node), rect->LocalRect()));
        // The clip holds for everything below, so a point outside it rules out the whole branch.
        if (!clip.Shows(search.point)) return nullptr;
    }
    // Children are drawn over their parent and later siblings over earlier ones, hence last to
    // first, with the node itself tried after them.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = HitIn(search, node.Child(i), state, clip)) return hit;
    }
    return clip.Shows(search.point) && GraphicHit(search, node, state) ? &node : nullptr;
}

}  // namespace

Node* UiHitTest::At(std::span<const Ref<UiCanvas>> canvases, Vec2 point) {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // A reference may have become empty; such a canvas is skipped and the search goes on with
        // the one below.
        if (!*canvas) continue;
        const Search search{**canvas, point};
        Node& root = (*canvas)->GetNode();
        for (int i = root.ChildCount() - 1; i >= 0; --i) {
            if (Node* hit = HitIn(search, root.Child(i), {}, {})) return hit;
        }
    }
    return nullptr;
}

}  // namespace zindora
