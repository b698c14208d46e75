#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/world_draw_list.h"
#include "engine/world3d/world_camera.h"
#include "engine/world3d/world_drawable.h"

namespace zindora {

class Frame;

/// Gathers, once a frame, what each camera sees into a draw list of its own: the views of its layers,
/// in the tree's order (a node before its children, siblings in their order), so that pictures that
/// blend over each other cover one another as their nodes stand, whenever each was enabled. Lists and
/// indexes keep their storage, so a frame in which nothing was added or removed allocates nothing.
class DrawCollection {
public:
    /// The sun and sky that every camera's list is lit by.
    Lighting lighting;

    DrawCollection();
    ~DrawCollection();
    DrawCollection(const DrawCollection&) = delete;
    DrawCollection& operator=(const DrawCollection&) = delete;

    void Add(Component& component, const WorldDrawable& drawable);
    void Remove(const Component& component);
    void AddCamera(WorldCamera& camera);
    void RemoveCamera(const WorldCamera& camera);

    /// Refills every enabled camera's list, cameras in stage and depth order.
    void Collect();
    /// Hands the frame the lists of one stage, in depth order; `Collect` comes first.
    void AddTo(Frame& frame, CameraStage stage) const;

    /// The enabled cameras in drawing order, and what the last `Collect` gave each.
    [[nodiscard]] int CameraCount() const { return static_cast<int>(_cameras.size()); }
    [[nodiscard]] const WorldCamera& CameraAt(int index) const {
        return *_cameras[static_cast<size_t>(index)];
    }
    [[nodiscard]] const WorldDrawList& ListAt(int index) const { return *_lists[static_cast<size_t>(index)]; }
    /// The first enabled camera of the board stage; null when there is none.
    [[nodiscard]] WorldCamera* MainCamera() const;

private:
    struct Entry {
        Ref<Component> component;
        const WorldDrawable* drawable = nullptr;
        /// The sibling indexes from the root down to the component's node, as of this frame.
        std::vector<int> place;
    };

    void SortCameras();
    void SortByTree();

    std::vector<Entry> _entries;
    std::vector<WorldCamera*> _cameras;
    std::vector<std::unique_ptr<WorldDrawList>> _lists;
    std::vector<Camera> _views;
};

}  // namespace zindora
