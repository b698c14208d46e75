#pragma once

#include <vector>

#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw_list.h"
#include "engine/render/world_draw_list.h"

namespace zindora::testing {

/// A table of toys under the sun, a few outlined, with a strip of interface over it: what the
/// renderer's pictures are judged by.
class SampleScene {
public:
    SampleScene(Renderer& renderer, const Canvas& canvas);

    /// Fills the lists and the frame; the same every time.
    void Build();

    Frame frame;
    WorldDrawList world;
    UiDrawList background;
    UiDrawList hud;
    Camera camera;

private:
    void AddToys();
    void AddInterface();

    const Canvas& _canvas;
    std::vector<MeshId> _models;
    MeshId _table = 0;
    TextureId _gradient = kWhiteTexture;
    TextureId _block = kWhiteTexture;
};

}  // namespace zindora::testing
