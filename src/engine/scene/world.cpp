/*
 * Runs the components' hooks over two trees of nodes and takes destroyed nodes and components out
 * in stages. Activation goes through `Refresh`, which creates components and then enables or
 * disables them; enabling queues a start, which `RunStarts` carries out before the update phases
 * will call that component. `Mark` only queues a destruction; `EndFrame` or `Quit` later runs the
 * last hooks, raises the events and buries the objects, and the outermost `HookScope` frees them.
 * A hook may change the tree at any point, so the passes walk a collected list of `Ref`s and look
 * at each one again before using it.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/template_library.h"

namespace zindora {
namespace {

/// A hook that keeps making nodes as the world quits cannot keep it from ending.
constexpr int kQuitRounds = 8;

}  // namespace

World::World()
    : _root(std::make_unique<Node>("Scene")),
      _persistentRoot(std::make_unique<Node>("Persistent")),
      _templates(std::make_unique<TemplateLibrary>()) {
    for (Node* root : {_root.get(), _persistentRoot.get()}) {
        // `Mark` and `DestroyNode` refuse a node with this flag, and `Find` passes over it.
        root->_isWorldRoot = true;
        root->RefreshActiveInTree();
    }
}

// Nothing runs here: the hooks of what is left belong to `Quit`.
World::~World() {
    _doomed.clear();
    _root.reset();
    _persistentRoot.reset();
    // Cleared after the roots, so that anything buried while the trees came down goes too.
    _buriedNodes.clear();
    _buriedComponents.clear();
}

// An inner scope only counts down, say from 3 to 2. The outermost keeps the depth at 1 while it
// frees, so a scope opened by a destructor goes to 2 and back without starting a second loop. Each
// round swaps the lists into locals, since a destructor may add to the members while these are
// being cleared.
World::HookScope::~HookScope() {
    if (_world._hookDepth > 1) {
        --_world._hookDepth;
        return;
    }
    // Destructors may bury more; what they bury waits for this loop rather than freeing under it.
    while (!_world._buriedNodes.empty() || !_world._buriedComponents.empty()) {
        std::vector<std::unique_ptr<Node>> nodes;
        std::vector<std::unique_ptr<Component>> components;
        nodes.swap(_world._buriedNodes);
        components.swap(_world._buriedComponents);
        components.clear();
        nodes.clear();
    }
    --_world._hookDepth;
}

void World::KeepAcrossScenes(Node& node) {
    node.SetParent(*_persistentRoot, Keep::WorldPose);
}

Node* World::Find(std::string_view name) const {
    const auto search = [&](const auto& self, Node& node) -> Node* {
        if (!node._activeInTree) return nullptr;
        // A search for "Scene" passes over the root of that name but still finds an ordinary node
        // called so.
        if (node._name == name && !node._isWorldRoot) return &node;
        for (const auto& child : node._children) {
            if (Node* found = self(self, *child)) return found;
        }
        return nullptr;
    };
    Node* found = search(search, *_persistentRoot);
    return found != nullptr ? found : search(search, *_root);
}

void World::UnloadScene() {
    // Counting upwards relies on `Destroy` leaving the children in place until the frame ends, so
    // that no index shifts.
    for (int index = 0; index < _root->ChildCount(); ++index) _root->Child(index).Destroy();
}

template <class Hook>
void World::Run(Component& component, std::string_view where, Hook hook) {
    // Each hook call passes through here, with `where` naming the hook for `Guarded`.
    Guarded(where, [&] { hook(component); });
}

// Dying counts as not live, which is how destruction brings about `Disabled`. Being marked does
// not: a marked component stays live until the frame's end, and the phases skip it by a check of
// their own.
bool World::ShouldBeLive(const Component& component) {
    const Node& node = *component._node;
    return component._created && component._enabledSelf && !component._dying && node._activeInTree &&
           !node._dying;
}

// Appends without clearing, and takes inactive nodes too, unlike `CollectLive`. For a panel that
// holds a button, `preOrder` lists the panel's components first; without it the button's come
// first.
void World::Collect(Node& node, bool preOrder, std::vector<Ref<Component>>& into) const {
    if (preOrder) {
        for (const auto& component : node._components) into.emplace_back(component.get());
    }
    for (const auto& child : node._children) Collect(*child, preOrder, into);
    if (!preOrder) {
        for (const auto& component : node._components) into.emplace_back(component.get());
    }
}

/// The components that take part, persistent ones first, parents before children.
void World::CollectLive(std::vector<Ref<Component>>& into) {
    into.clear();
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node._activeInTree) return;
        for (const auto& component : node._components) {
            if (component->_live) into.emplace_back(component.get());
        }
        for (const auto& child : node._children) self(self, *child);
    };
    visit(visit, *_persistentRoot);
    visit(visit, *_root);
}

// Two passes, so that each active component of the subtree has had `Created` before the first
// `Enabled` runs and may look for its neighbours there.
void World::Refresh(Node& subtree) {
    HookScope scope(*this);
    std::vector<Ref<Component>> components;
    Collect(subtree, false, components);
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) CreateWhenDue(*component);
    }
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) RefreshComponent(*component);
    }
}

// True also when there was nothing to do: the result says that the component is still there, not
// that it was created. The flag is set before the hook, so a hook that leads back here does not
// run `Created` twice.
bool World::CreateWhenDue(Component& component) {
    const Node& node = *component._node;
    if (component._created || component._dying || !node._activeInTree || node._dying) return true;
    const Ref<Component> ref = &component;
    component._created = true;
    Run(component, "Created", [](Component& c) { c.Created(); });
    return static_cast<bool>(ref);
}

void World::RefreshComponent(Component& component) {
    HookScope scope(*this);
    if (!CreateWhenDue(component)) return;
    const bool live = ShouldBeLive(component);
    if (live == component._live) return;
    // Stored before the hook runs. If `Enabled` leads back here with the component switched off,
    // the inner call sees the change and runs `Disabled`.
    component._live = live;
    if (live) {
        // Only a component that has never started is queued. One disabled before its turn drops
        // out below and is queued again when it is next enabled.
        if (!component._started) component._startQueued = _startsQueued = true;
        Run(component, "Enabled", [](Component& c) { c.Enabled(); });
    } else {
        component._startQueued = false;
        Run(component, "Disabled", [](Component& c) { c.Disabled(); });
    }
}

void World::RunStarts() {
    HookScope scope(*this);
    auto list = std::exchange(_phaseList, {});
    while (_startsQueued) {
        // Lowered before the pass, so that a `Start` which brings in new components raises it
        // again and they start in this same call.
        _startsQueued = false;
        CollectLive(list);
        for (const Ref<Component>& ref : list) {
            Component* component = ref.Get();
            if (component == nullptr || !component->_startQueued) continue;
            component->_startQueued = false;
            if (!component->_live || component->IsMarkedForDestruction()) continue;
            // Set before the hook, so a component that is disabled and enabled again inside its
            // own `Start` is not queued a second time.
            component->_started = true;
            Run(*component, "Start", [](Component& c) { c.Start(); });
        }
    }
    list.clear();
    _phaseList = std::move(list);
}

template <class Hook>
void World::RunStarted(std::string_view where, Hook hook) {
    // Taken, not shared, in case a hook runs a phase of its own.
    auto list = std::exchange(_phaseList, {});
    // The list is settled before the first hook, so components made during the phase are not
    // reached by it. Those listed are checked again below, since an earlier hook may have disabled
    // or marked them.
    CollectLive(list);
    for (const Ref<Component>& ref : list) {
        Component* component = ref.Get();
        if (component == nullptr || !component->_live || !component->_started) continue;
        if (!component->IsMarkedForDestruction()) Run(*component, where, hook);
    }
    list.clear();
    _phaseList = std::move(list);
}

void World::RunFixedUpdates(int steps) {
    HookScope scope(*this);
    // Each step finishes before the next begins: two steps give hooks, event, hooks, event. Zero
    // steps run nothing.
    for (int step = 0; step < steps; ++step) {
        RunStarted("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        afterFixedStep();
    }
}

void World::RunUpdates() {
    HookScope scope(*this);
    RunStarted("Update", [](Component& c) { c.Update(); });
}

void World::RunLatePhase() {
    HookScope scope(*this);
    RunStarts();
    latePhase();
}

// Wider than `RunStarted`: it also reaches live components that have not started yet or are marked
// for destruction.
template <class Hook>
void World::Broadcast(std::string_view where, Hook hook) {
    HookScope scope(*this);
    std::vector<Ref<Component>> list;
    CollectLive(list);
    for (const Ref<Component>& ref : list) {
        if (Component* component = ref.Get(); component != nullptr && component->_live) {
            Run(*component, where, hook);
        }
    }
}

void World::SendBackground() {
    Broadcast("Background", [](Component& c) { c.Background(); });
}

void World::SendForeground() {
    Broadcast("Foreground", [](Component& c) { c.Foreground(); });
}

void World::SendFocus(bool focused) {
    Broadcast("FocusChanged", [focused](Component& c) { c.FocusChanged(focused); });
}

// A second request for the same target is dropped here, as is one for a target already being
// destroyed. When both references are set, the node counts.
void World::Mark(Doomed doomed) {
    if (Node* node = doomed.node.Get()) {
        if (node->_isWorldRoot) throw Error("the world's roots cannot be destroyed");
        if (node->_marked || node->_dying) return;
        node->_marked = true;
    } else if (Component* component = doomed.component.Get()) {
        if (component->_marked || component->_dying) return;
        component->_marked = true;
    }
    _doomed.push_back(doomed);
}

void World::EndFrame() {
    {
        HookScope scope(*this);
        // Hooks that run here may destroy more, which goes in this same frame.
        for (size_t index = 0; index < _doomed.size(); ++index) {
            // A copy, because a hook that destroys something appends to `_doomed` and may move its
            // storage.
            const Doomed doomed = _doomed[index];
            if (Node* node = doomed.node.Get()) {
                DestroyNode(*node);
            } else if (Component* component = doomed.component.Get()) {
                DestroyComponent(*component);
            }
        }
        _doomed.clear();
    }
    // The first scope has closed by now, which frees the destroyed before `commit` unless a caller
    // holds a scope of its own.
    HookScope scope(*this);
    commit();
}

void World::Quit() {
    {
        HookScope scope(*this);
        for (int round = 0; round < kQuitRounds; ++round) {
            // The queue is taken whole, so what hooks mark meanwhile lands in a fresh one and
            // waits for the next round.
            for (const Doomed& doomed : std::exchange(_doomed, {})) {
                if (Node* node = doomed.node.Get()) DestroyNode(*node);
                if (Component* component = doomed.component.Get()) DestroyComponent(*component);
            }
            for (Node* root : {_root.get(), _persistentRoot.get()}) {
                for (int index = root->ChildCount() - 1; index >= 0; --index) {
                    // Backwards, as each destroyed child leaves the list, and checked again
                    // because a hook may take siblings along. With three children, if destroying
                    // index 2 also removes another, index 1 is skipped and index 0 follows.
                    if (index < root->ChildCount()) DestroyNode(root->Child(index));
                }
            }
            if (_doomed.empty() && _root->ChildCount() == 0 && _persistentRoot->ChildCount() == 0) break;
        }
    }
    commit();
}

// Works in full passes over the subtree: every `Disabled`, then every `Destroyed`, then the events
// for components and for nodes, and only then expiry. A hook or listener can thus still reach the
// rest of the subtree.
void World::DestroyNode(Node& node) {
    if (node._isWorldRoot) throw Error("the world's roots cannot be destroyed");
    if (node._dying) return;
    HookScope scope(*this);
    const Ref<Node> self = &node;
    std::vector<Ref<Node>> nodes;
    const auto doom = [&](const auto& visit, Node& below) -> void {
        for (const auto& child : below._children) visit(visit, *child);
        // The whole subtree is dying before the first hook runs, so nothing in it can be created
        // or enabled any more, and a nested call for a node inside it returns at once.
        below._dying = true;
        nodes.emplace_back(&below);
    };
    doom(doom, node);
    std::vector<Ref<Component>> components;
    Collect(node, false, components);
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) RefreshComponent(*component);
    }
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        // A component that was never created gets no `Destroyed`, though its event is still
        // raised. `_destroyedRan` keeps the hook to one run when a hook destroys an ancestor and
        // that call covers the same components.
        if (component == nullptr || !component->_created || component->_destroyedRan) continue;
        component->_destroyedRan = true;
        Run(*component, "Destroyed", [](Component& c) { c.Destroyed(); });
    }
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) componentDestroyed(*component);
    }
    for (const Ref<Node>& ref : nodes) {
        if (Node* dying = ref.Get()) nodeDestroyed(*dying);
    }
    // A hook may already have freed the node with something above it.
    if (!self) return;
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) component->Expire();
    }
    for (const Ref<Node>& ref : nodes) {
        if (Node* dying = ref.Get()) dying->Expire();
    }
    // Ownership moves to the buried list, since a hook of this very node may still be on the call
    // stack.
    if (node._parent != nullptr) _buriedNodes.push_back(node.Detach());
}

void World::DestroyComponent(Component& component) {
    // On a dying node, `DestroyNode` already takes care of its components.
    if (component._dying || component._node->_dying) return;
    HookScope scope(*this);
    const Ref<Component> self = &component;
    component._dying = true;
    RefreshComponent(component);
    // `self` is asked again after each hook and after the event, as any of them may have destroyed
    // the component by another way.
    if (self && component._created && !component._destroyedRan) {
        component._destroyedRan = true;
        Run(component, "Destroyed", [](Component& c) { c.Destroyed(); });
    }
    if (self) componentDestroyed(component);
    if (!self) return;
    auto& list = component._node->_components;
    // Looked up only now, because the hooks and listeners above may have changed the list.
    const auto place =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    component.Expire();
    // Moved out before the erase, which would otherwise free the component at once.
    _buriedComponents.push_back(std::move(*place));
    list.erase(place);
}

}  // namespace zindora
