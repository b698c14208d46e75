#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/camera.h"

namespace zindora {

class UiDrawList;
class WorldDrawList;

/// One layer of a frame: interface, or the world seen by a camera.
struct FrameLayer {
    const UiDrawList* ui = nullptr;
    const WorldDrawList* world = nullptr;
    /// The interface is drawn with this camera too, since it lies in the world's space.
    Camera camera;
};

/// What to draw in one frame, back to front: a scene's background interface, the 3D half, the HUD
/// and dialogs, and perhaps a second camera over a dialog. The lists belong to the caller and must
/// live until the frame is drawn.
class Frame {
public:
    /// The canvas's colour where nothing is drawn, in sRGB.
    Color background{0.11f, 0.2f, 0.45f, 1.0f};

    void Clear() { _layers.clear(); }
    void AddUi(const UiDrawList& list, const Camera& camera) { _layers.push_back({&list, nullptr, camera}); }
    void AddWorld(const WorldDrawList& list, const Camera& camera) {
        _layers.push_back({nullptr, &list, camera});
    }

    [[nodiscard]] const std::vector<FrameLayer>& Layers() const { return _layers; }

private:
    std::vector<FrameLayer> _layers;
};

}  // namespace zindora
