#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace zindora {

class TemplateLibrary;

/// The tree of everything on screen and the order in which its components hear about time. The
/// engine calls the phases of a frame in this order:
///
///     world.RunStarts();
///     world.RunFixedUpdates(steps);   // as many physics steps as the clock owes
///     world.RunUpdates();
///     world.RunLatePhase();           // tweens, animation, layout and the like
///     // draw
///     world.EndFrame();               // the destroyed go, then the save commits
///
/// and `Quit` once at the end, after `SendBackground`. Systems that keep data per node listen to
/// `nodeDestroyed` and `componentDestroyed` and need no other knowledge of the tree.
class World : public Current<World> {
public:
    World();
    ~World();

    /// Where scenes hang; `UnloadScene` clears it.
    [[nodiscard]] Node& Root() const { return *_root; }
    /// Where nodes that outlive scenes hang: managers, the timer pump.
    [[nodiscard]] Node& PersistentRoot() const { return *_persistentRoot; }
    /// Moves the node under the persistent root, where it stands in the world as before.
    void KeepAcrossScenes(Node& node);
    /// The first node of that name that is active in the tree, persistent ones first, each root's
    /// subtree depth first in drawing order; null when there is none.
    [[nodiscard]] Node* Find(std::string_view name) const;
    /// Destroys everything under `Root`, at the end of the frame.
    void UnloadScene();

    [[nodiscard]] TemplateLibrary& Templates() const { return *_templates; }

    /// Runs `Start` for components that have not started, parents before children.
    void RunStarts();
    void RunFixedUpdates(int steps);
    void RunUpdates();
    /// Starts what the update made first, since nothing is drawn before it has started.
    void RunLatePhase();
    /// Frees what was destroyed during the frame, then raises `commit`.
    void EndFrame();
    /// Destroys every node, with the hooks a frame's end would run, then raises `commit`.
    void Quit();

    void SendBackground();
    void SendForeground();
    void SendFocus(bool focused);

    /// After the components' `FixedUpdate` of each physics step: the physics itself, routines.
    Event<> afterFixedStep;
    Event<> latePhase;
    /// Where the saved values reach the disk, after the frame's destroyed are gone.
    Event<> commit;
    /// Raised after the hooks of a destroyed node or component have run, before it is freed.
    Event<Node&> nodeDestroyed;
    Event<Component&> componentDestroyed;

    /// Holds freeing back while game code runs, so that code which destroyed its own node at once
    /// returns into memory that is still there; the last scope to close frees. Every phase holds
    /// one; so must whatever runs game code between them, such as taps.
    class HookScope {
    public:
        explicit HookScope(World& world) : _world(world) { ++_world._hookDepth; }
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        World& _world;
    };

private:
    friend class Node;
    friend class Component;
    friend class TemplateBuilder;

    struct Doomed {
        Ref<Node> node;
        Ref<Component> component;
    };

    /// Brings each component of the subtree in line with its node: created at the first
    /// activation, then enabled or disabled. Children before parents.
    void Refresh(Node& subtree);
    void RefreshComponent(Component& component);
    /// Runs `Created` once the node is active in the tree; false when the hook destroyed it.
    bool CreateWhenDue(Component& component);
    [[nodiscard]] static bool ShouldBeLive(const Component& component);
    void Mark(Doomed doomed);
    void DestroyNode(Node& node);
    void DestroyComponent(Component& component);
    void Collect(Node& node, bool preOrder, std::vector<Ref<Component>>& into) const;
    void CollectLive(std::vector<Ref<Component>>& into);

    template <class Hook>
    void Run(Component& component, std::string_view where, Hook hook);
    /// Runs the hook for every started component that takes part and is not marked.
    template <class Hook>
    void RunStarted(std::string_view where, Hook hook);
    template <class Hook>
    void Broadcast(std::string_view where, Hook hook);

    std::unique_ptr<Node> _root;
    std::unique_ptr<Node> _persistentRoot;
    std::unique_ptr<TemplateLibrary> _templates;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Node>> _buriedNodes;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    /// Kept between frames so that a frame with nothing new allocates nothing.
    std::vector<Ref<Component>> _phaseList;
    int _hookDepth = 0;
    bool _startsQueued = false;
};

}  // namespace zindora
