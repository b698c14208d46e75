/*
 * Holds the scene tree, in which a node owns its children and components and caches two things
 * that depend on its ancestors: whether it is active in the tree, and its world pose. A change of
 * parent or switch recomputes the active flags down the subtree at once, and the world is told
 * afterwards if the node's own flag changed. A change of pose only marks the subtree dirty; the
 * next read of a world value computes it, parents first. Destruction is left to the world.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace zindora {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    Adopt(std::move(child));
    added.RefreshActiveInTree();
    // Comes after the flags of the whole subtree are set, so the world sees their final state.
    if (added._activeInTree) World::Get().Refresh(added);
    return added;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == this || IsAncestorOf(parent)) throw Error("cannot put {} below itself", _name);
    // A node without a parent is owned by whoever made it, so `Detach` would have no list to take
    // it from.
    if (_parent == nullptr) throw Error("{} is not in the tree: only its maker can place it", _name);
    if (_parent == &parent) return;
    // Read before the move, because these values are computed through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    const bool wasActive = _activeInTree;
    parent.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent.LossyScale();
        // World scale 6 under a parent scale of 2 gives local 3. Under a zero scale the world
        // value is kept, which avoids dividing by zero.
        const auto unscale = [](float world, float above) { return above != 0.0f ? world / above : world; };
        SetLocalScale({unscale(scale.x, parentScale.x), unscale(scale.y, parentScale.y),
                       unscale(scale.z, parentScale.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActiveInTree();
    if (wasActive != _activeInTree) World::Get().Refresh(*this);
}

bool Node::IsAncestorOf(const Node& node) const {
    for (const Node* above = node._parent; above != nullptr; above = above->_parent) {
        if (above == this) return true;
    }
    return false;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", _name, index);
    return *_children[static_cast<size_t>(index)];
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& node) { return node.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // An index out of range goes to the nearest end: with four siblings, -1 becomes 0 and 9
    // becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto begin = siblings.begin();
    // Shifts the nodes in between by one and keeps their order: in A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to) std::rotate(begin + from, begin + from + 1, begin + to + 1);
    if (to < from) std::rotate(begin + to, begin + from, begin + from + 1);
}

void Node::SetAsLastSibling() {
    if (_parent != nullptr) SetSiblingIndex(_parent->ChildCount() - 1);
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    for (const std::string_view name : Split(path, '/')) {
        if (name.empty()) continue;
        // Follows only the first child of that name and never goes back to try a later one.
        node = node->FindChild(name);
        if (node == nullptr) return nullptr;
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    // The world root's name is left out, so a node directly below it has just its own name as
    // path.
    if (_parent == nullptr || _parent->_isWorldRoot) return _name;
    return _parent->Path() + "/" + _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const bool wasActive = _activeInTree;
    RefreshActiveInTree();
    if (wasActive != _activeInTree) World::Get().Refresh(*this);
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw Error("layer {} of {} is not between 0 and 31", layer, _name);
    _layer = layer;
}

void Node::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkPoseDirty();
}

void Node::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    MarkPoseDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkPoseDirty();
}

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    _position = position;
    _rotation = rotation;
    _scale = scale;
    MarkPoseDirty();
}

const Mat4& Node::WorldMatrix() const {
    ComputeWorld();
    return _world;
}

Vec3 Node::Position() const {
    return Vec3(WorldMatrix()[3]);
}

Quat Node::Rotation() const {
    ComputeWorld();
    return _worldRotation;
}

Vec3 Node::LossyScale() const {
    ComputeWorld();
    // Undoing the world rotation leaves the scale on the diagonal. A rotated node under an
    // unevenly scaled parent also has shear, which lies off the diagonal and is dropped.
    const glm::mat3 axes = glm::mat3_cast(glm::inverse(_worldRotation)) * glm::mat3(_world);
    return {axes[0][0], axes[1][1], axes[2][2]};
}

void Node::SetPosition(Vec3 position) {
    if (_parent == nullptr) return SetLocalPosition(position);
    // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2. The w of 1
    // makes the parent's translation count.
    SetLocalPosition(Vec3(glm::inverse(_parent->WorldMatrix()) * Vec4(position, 1.0f)));
}

void Node::SetRotation(Quat rotation) {
    if (_parent == nullptr) return SetLocalRotation(rotation);
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(glm::inverse(_parent->Rotation()) * rotation);
}

Component& Node::ComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) throw Error("{} has no component {}", _name, index);
    return *_components[static_cast<size_t>(index)];
}

void Node::Destroy() {
    World::Get().Mark({this, nullptr});
}

void Node::DestroyNow() {
    World::Get().DestroyNode(*this);
}

bool Node::IsMarkedForDestruction() const {
    // Ancestors count as well, since a node goes when the subtree it belongs to is destroyed.
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_marked || node->_dying) return true;
    }
    return false;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._node = this;
    _components.push_back(std::move(component));
    if (_activeInTree) World::Get().RefreshComponent(added);
}

// Needs a parent. The caller receives ownership, and the active flags stay as they were until it
// refreshes them.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto self = siblings.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise free the node.
    auto detached = std::move(*self);
    siblings.erase(self);
    _parent = nullptr;
    return detached;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    // The cached world pose came from another parent or from none, so it no longer holds.
    child->MarkPoseDirty();
    _children.push_back(std::move(child));
}

void Node::RefreshActiveInTree() {
    // Only the world root may be active without a parent, so a subtree not yet placed in the world
    // stays inactive.
    const bool above = _isWorldRoot || (_parent != nullptr && _parent->_activeInTree);
    _activeInTree = _activeSelf && above;
    for (const auto& child : _children) child->RefreshActiveInTree();
}

void Node::MarkPoseDirty() {
    // A dirty node's subtree is dirty already.
    if (_poseDirty) return;
    _poseDirty = true;
    for (const auto& child : _children) child->MarkPoseDirty();
}

void Node::ComputeWorld() const {
    if (!_poseDirty) return;
    const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
    if (_parent == nullptr) {
        _world = local;
        _worldRotation = _rotation;
    } else {
        // Cleaning the parent first keeps the rule that `MarkPoseDirty` stops early on: no clean
        // node lies below a dirty one.
        _parent->ComputeWorld();
        _world = _parent->_world * local;
        // Carried apart from the matrix, whose axes also hold scale.
        _worldRotation = _parent->_worldRotation * _rotation;
    }
    _poseDirty = false;
}

}  // namespace zindora
