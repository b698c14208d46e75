#include "engine/world3d/draw_collection.h"

#include <algorithm>

#include "engine/render/frame.h"

namespace zindora {

DrawCollection::DrawCollection() = default;
DrawCollection::~DrawCollection() = default;

void DrawCollection::Add(Component& component, const WorldDrawable& drawable) {
    Remove(component);
    _entries.push_back({Ref<Component>(&component), &drawable});
}

void DrawCollection::Remove(const Component& component) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.component.Get() == &component; });
}

void DrawCollection::AddCamera(WorldCamera& camera) {
    RemoveCamera(camera);
    _cameras.push_back(&camera);
    SortCameras();
    while (_lists.size() < _cameras.size()) _lists.push_back(std::make_unique<WorldDrawList>());
    _views.resize(_cameras.size());
}

void DrawCollection::RemoveCamera(const WorldCamera& camera) {
    std::erase(_cameras, &camera);
}

void DrawCollection::SortCameras() {
    std::stable_sort(_cameras.begin(), _cameras.end(), [](const WorldCamera* one, const WorldCamera* other) {
        if (one->Stage() != other->Stage()) return one->Stage() < other->Stage();
        return one->Depth() < other->Depth();
    });
}

void DrawCollection::Collect() {
    // A depth set in code after the camera was enabled still counts; sorting a sorted list is cheap.
    SortCameras();
    for (size_t i = 0; i < _cameras.size(); ++i) {
        WorldDrawList& list = *_lists[i];
        list.Clear();
        list.lighting = lighting;
        _views[i] = _cameras[i]->View();
        const LayerMask mask = _cameras[i]->CullingMask();
        for (const Entry& entry : _entries) {
            if (entry.component.Get() != nullptr) entry.drawable->Collect(list, mask);
        }
    }
}

void DrawCollection::AddTo(Frame& frame, CameraStage stage) const {
    for (size_t i = 0; i < _cameras.size(); ++i) {
        if (_cameras[i]->Stage() == stage) frame.AddWorld(*_lists[i], _views[i]);
    }
}

WorldCamera* DrawCollection::MainCamera() const {
    for (WorldCamera* camera : _cameras) {
        if (camera->Stage() == CameraStage::Board) return camera;
    }
    return nullptr;
}

}  // namespace zindora
