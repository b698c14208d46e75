#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/clip_state.h"
#include "engine/ui/ui_batcher.h"

namespace zindora {

class Node;
class UiCanvas;
struct UiDrawContext;

/// One layer of interface for the frame: a root under the canvas, or a `DrawLayer` inside one, or
/// what of a root follows such a layer. The engine puts them in the frame in this order, with the
/// world's lists where they belong.
struct UiLayer {
    Ref<Node> node;
    UiDrawList list;
};

/// Walks the canvases each frame into lists of quads in drawing order, under the groups' alpha and
/// the clips. Lists and scratch space are kept from frame to frame, so an unchanged screen
/// allocates nothing; graphics keep their own meshes until they change.
class UiDrawCollector {
public:
    UiDrawCollector();
    ~UiDrawCollector();
    UiDrawCollector(const UiDrawCollector&) = delete;
    UiDrawCollector& operator=(const UiDrawCollector&) = delete;

    [[nodiscard]] std::span<const std::unique_ptr<UiLayer>> Collect(std::span<const Ref<UiCanvas>> canvases);

private:
    void Walk(Node& node, float alpha, ClipState clip);
    void BeginLayer(Node& node);

    const UiCanvas* _canvas = nullptr;
    Mat4 _fromWorld{1.0f};
    std::vector<std::unique_ptr<UiLayer>> _layers;
    std::size_t _used = 0;
    UiBatcher _batcher;
    std::vector<UiVertex> _scratch;
};

}  // namespace zindora
