/*
 * Turns the node trees under the canvases into a list of layers, each with its own draw list.
 * Collect opens a layer for each active root with a rectangle, and Walk goes down from there,
 * parent before children, handing alpha and clip along. Graphics gather in one shared batcher,
 * which is emptied into the current layer before the next one starts. Node positions and
 * rectangles should be up to date beforehand, because Walk reads a node's matrix before it asks
 * for its rectangle.
 */
#include "engine/ui/ui_draw_collector.h"

#include "engine/ui/draw_layer.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/world3d/particle_system.h"

namespace zindora {
namespace {

// All four corners count, because the node may be turned. A square from -1 to 1 turned by 45
// degrees has two opposite corners at x = 0; only the other two show its width of about 2.83.
Rect Bounds(const Mat4& toCanvas, const Rect& local) {
    const Vec2 a = UiCanvas::Apply(toCanvas, local.min);
    const Vec2 b = UiCanvas::Apply(toCanvas, local.max);
    const Vec2 c = UiCanvas::Apply(toCanvas, {local.min.x, local.max.y});
    const Vec2 d = UiCanvas::Apply(toCanvas, {local.max.x, local.min.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

}  // namespace

// A scene's template marks where its HUD's layer begins.
ZINDORA_COMPONENT(DrawLayer);

UiDrawCollector::UiDrawCollector() = default;
UiDrawCollector::~UiDrawCollector() = default;

std::span<const std::unique_ptr<UiLayer>> UiDrawCollector::Collect(std::span<const Ref<UiCanvas>> canvases) {
    // Only the count goes back to zero. The layers stay allocated, and BeginLayer takes them up
    // again one by one.
    _used = 0;
    for (const Ref<UiCanvas>& canvas : canvases) {
        if (!canvas) continue;
        _canvas = canvas.Get();
        Node& root = canvas->GetNode();
        _fromWorld = glm::inverse(root.WorldMatrix());
        for (int i = 0; i < root.ChildCount(); ++i) {
            Node& child = root.Child(i);
            if (!child.IsActiveInTree() || child.GetComponent<UiRect>() == nullptr) continue;
            BeginLayer(child);
            Walk(child, 1.0f, {});
        }
    }
    // No further BeginLayer follows the last layer, so its graphics are flushed here.
    if (_used > 0) _batcher.Flush(_layers[_used - 1]->list);
    return {_layers.data(), _used};
}

// What the batcher holds belongs to the layer that is ending, so it is flushed before the count
// moves on.
void UiDrawCollector::BeginLayer(Node& node) {
    if (_used > 0) _batcher.Flush(_layers[_used - 1]->list);
    if (_used == _layers.size()) _layers.push_back(std::make_unique<UiLayer>());
    UiLayer& layer = *_layers[_used++];
    layer.node = &node;
    layer.list.Clear();
}

// Alpha and clip are passed by value: what a node changes reaches its children but not its
// siblings. A node without a rectangle ends the walk for everything below it.
void UiDrawCollector::Walk(Node& node, float alpha, ClipState clip) {
    if (!node.IsActiveInTree()) return;
    auto* rect = node.GetComponent<UiRect>();
    if (rect == nullptr) return;
    if (const auto* group = node.GetComponent<Group>(); group != nullptr && group->IsActiveAndEnabled())
        alpha = group->IgnoresParentGroups() ? group->Alpha() : alpha * group->Alpha();
    // Ends the whole branch, including groups further down that ignore their parents.
    if (alpha <= 0.0f) return;
    const Mat4 toCanvas = _fromWorld * node.WorldMatrix();
    if (const auto* mask = node.GetComponent<RectClip>(); mask != nullptr && mask->IsActiveAndEnabled()) {
        clip = clip.Under(Bounds(toCanvas, rect->LocalRect()));
        if (clip.ClipRect()->IsEmpty()) return;
    }
    // A root that is itself a DrawLayer already got its layer in Collect, so it does not open a
    // second one.
    const bool ownLayer = node.GetComponent<DrawLayer>() != nullptr && _layers[_used - 1]->node != &node;
    Node* parent = node.Parent();
    if (ownLayer) BeginLayer(node);
    if (auto* graphic = node.GetComponent<UiGraphic>(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
        const UiDrawContext context{toCanvas, alpha, clip.Clips() ? *clip.ClipRect() : UiDrawList::kNoClip,
                                    &_batcher, &_scratch};
        graphic->Draw(context);
    }
    if (const auto* particles = node.GetComponent<ParticleSystem>();
        particles != nullptr && particles->IsActiveAndEnabled() &&
        particles->space == ParticleSpace::Interface) {
        // Particles add their quads straight to the list, so what was gathered before goes first.
        UiDrawList& list = _layers[_used - 1]->list;
        _batcher.Flush(list);
        particles->AddTo(list, clip.Clips() ? *clip.ClipRect() : UiDrawList::kNoClip);
    }
    for (int i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), alpha, clip);
    // What follows must be drawn above the nested layer, so it goes into a new one: siblings A, L,
    // B with a DrawLayer on L give a layer up to A, one for L and one from B on.
    if (ownLayer && parent != nullptr) BeginLayer(*parent);
}

}  // namespace zindora
