#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zindora {

/// What a re-parented node keeps: where it stands in the world, or its pose relative to its parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the world's tree: a screen, a dialog, a button, a piece on the board. It owns
/// its children, whose order is the order they are drawn in, and its components, which is where
/// every other part of the engine hangs its data. Its pose is relative to its parent; the world
/// pose follows and is cached until something above it moves.
class Node final : public Object {
public:
    /// The layers that cameras and rays select with masks.
    static constexpr int kLayerCount = 32;

    /// A node outside the tree; nothing of it runs until it is given a parent in the world.
    explicit Node(std::string name);
    ~Node() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Hangs a new child at the end of this node's children.
    Node& AddChild(std::string name);
    /// Hangs a node made outside the tree at the end of this node's children; in an active tree it
    /// is created at once.
    Node& AddChild(std::unique_ptr<Node> child);

    [[nodiscard]] Node* Parent() const { return _parent; }
    /// Moves the node, last among `parent`'s children. Moving it below itself is an error.
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    [[nodiscard]] bool IsAncestorOf(const Node& node) const;

    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Node& Child(int index) const;
    [[nodiscard]] int SiblingIndex() const;
    /// Clamped into the siblings' range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The first child of that name, or null.
    [[nodiscard]] Node* FindChild(std::string_view name) const;
    /// Follows names separated by "/" from this node: "Panel/Buy/Label". An empty path is this node.
    [[nodiscard]] Node* Find(std::string_view path) const;
    /// The names from the world's root down to this node, separated by "/".
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool IsActiveSelf() const { return _activeSelf; }
    /// True when this node and every node above it are active and it hangs in the world.
    [[nodiscard]] bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer);

    [[nodiscard]] Vec3 LocalPosition() const { return _position; }
    [[nodiscard]] Quat LocalRotation() const { return _rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    [[nodiscard]] const Mat4& WorldMatrix() const;
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    /// The world scale along the node's own axes; a skew that rotated parents make is left out.
    [[nodiscard]] Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// A new component at the end of the node's list. On a node that is active in the tree it is
    /// created at once; it starts before its first update.
    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first `T`, added when there is none.
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found != nullptr ? *found : AddComponent<T>();
    }
    [[nodiscard]] int ComponentCount() const { return static_cast<int>(_components.size()); }
    [[nodiscard]] Component& ComponentAt(int index) const;

    /// `T` may be a component class or an interface that components implement.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    /// This node first, then its subtree depth first in drawing order.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    /// This node first, then each node above it.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(Inactive inactive = Inactive::Skip) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInParent(Inactive inactive = Inactive::Skip) const;

    /// Takes effect at the end of the frame; see `Component::Destroy`.
    void Destroy();
    void DestroyNow();
    /// True once this node or one above it has been destroyed, until it is freed.
    [[nodiscard]] bool IsMarkedForDestruction() const;

private:
    friend class World;
    friend class TemplateBuilder;
    friend class Cloner;

    void Attach(std::unique_ptr<Component> component);
    /// Takes the node out of its parent's children and hands it over.
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child);
    void RefreshActiveInTree();
    void MarkPoseDirty();
    void ComputeWorld() const;

    template <class T, class Visit>
    bool VisitDown(Inactive inactive, Visit& visit) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1.0f};
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInTree = false;
    /// Set on the world's own roots, which are active in the tree by themselves.
    bool _isWorldRoot = false;
    bool _marked = false;
    bool _dying = false;

    mutable bool _poseDirty = true;
    mutable Mat4 _world{1.0f};
    mutable Quat _worldRotation = kNoRotation;
};

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

/// Calls `visit` with each `T` below and on this node until it returns true.
template <class T, class Visit>
bool Node::VisitDown(Inactive inactive, Visit& visit) const {
    if (inactive == Inactive::Skip && !_activeInTree) return false;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && visit(match)) return true;
    }
    for (const auto& child : _children) {
        if (child->VisitDown<T>(inactive, visit)) return true;
    }
    return false;
}

template <class T>
T* Node::GetComponentInChildren(Inactive inactive) const {
    T* found = nullptr;
    auto first = [&](T* match) {
        found = match;
        return true;
    };
    VisitDown<T>(inactive, first);
    return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(Inactive inactive) const {
    std::vector<T*> found;
    auto all = [&](T* match) {
        found.push_back(match);
        return false;
    };
    VisitDown<T>(inactive, all);
    return found;
}

template <class T>
T* Node::GetComponentInParent(Inactive inactive) const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (inactive == Inactive::Skip && !node->_activeInTree) continue;
        if (T* match = node->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInParent(Inactive inactive) const {
    std::vector<T*> found;
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (inactive == Inactive::Skip && !node->_activeInTree) continue;
        for (T* match : node->GetComponents<T>()) found.push_back(match);
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}

}  // namespace zindora
