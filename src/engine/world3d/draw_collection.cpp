#include "engine/world3d/draw_collection.h"

#include <algorithm>

#include "engine/render/frame.h"
#include "engine/scene/node.h"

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
    // An insertion sort: stable like the order cameras came in, and unlike std::stable_sort it needs
    // no buffer, so a frame allocates nothing. There are only a few cameras.
    const auto before = [](const WorldCamera* one, const WorldCamera* other) {
        if (one->Stage() != other->Stage()) return one->Stage() < other->Stage();
        return one->Depth() < other->Depth();
    };
    for (size_t i = 1; i < _cameras.size(); ++i) {
        for (size_t j = i; j > 0 && before(_cameras[j], _cameras[j - 1]); --j) {
            std::swap(_cameras[j], _cameras[j - 1]);
        }
    }
}

void DrawCollection::SortByTree() {
    for (Entry& entry : _entries) {
        entry.place.clear();
        const Component* component = entry.component.Get();
        if (component == nullptr) continue;
        for (const Node* node = &component->GetNode(); node != nullptr; node = node->Parent()) {
            entry.place.push_back(node->SiblingIndex());
        }
        std::reverse(entry.place.begin(), entry.place.end());
    }
    // An insertion sort, for the same reasons as the cameras': the list stays sorted from one frame to
    // the next, so this is one pass unless something moved, and drawables of one node keep the order
    // they were enabled in.
    const auto before = [](const Entry& one, const Entry& other) {
        return std::lexicographical_compare(one.place.begin(), one.place.end(), other.place.begin(),
                                            other.place.end());
    };
    for (size_t i = 1; i < _entries.size(); ++i) {
        for (size_t j = i; j > 0 && before(_entries[j], _entries[j - 1]); --j) {
            std::swap(_entries[j], _entries[j - 1]);
        }
    }
}

void DrawCollection::Collect() {
    // A depth set in code after the camera was enabled still counts; sorting a sorted list is cheap.
    SortCameras();
    SortByTree();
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
