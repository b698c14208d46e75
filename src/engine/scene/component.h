#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace zindora {

class Node;
class World;
class ComponentType;
struct FieldDeclaration;
struct HandlerDeclaration;

/// Whether a search through the tree looks into nodes that are not active in the tree.
enum class Inactive { Skip, Include };

/// A piece of behaviour or data on a node: a dialog, a button, a body. The node owns it, and the
/// world calls its hooks in an order that the game relies on (docs/templates.md states it):
/// `Created` once, when its node is first active in the tree; `Enabled` and `Disabled` on each
/// change of whether it takes part; `Start` once, before its first `Update`; `Destroyed` once, at
/// the end of the frame in which it or its node was destroyed, with every handle still live.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] Node& GetNode() const { return *_node; }

    /// Its own switch; it takes part only while it is on and its node is active in the tree.
    [[nodiscard]] bool IsEnabledSelf() const { return _enabledSelf; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const { return _live; }
    [[nodiscard]] bool HasStarted() const { return _started; }

    /// Takes effect at the end of the frame; until then the component works as before.
    void Destroy();
    /// Takes effect at once: the hooks run now and every reference empties. The memory stays until
    /// the hook that asked for it returns, so the caller may finish its own statement.
    void DestroyNow();
    [[nodiscard]] bool IsMarkedForDestruction() const;

    /// The first component of the node that is a `T`, or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const;

    /// The class's declaration for templates, or null for a class that templates cannot name.
    [[nodiscard]] const ComponentType* Type() const;

protected:
    /// Runs once, when the node is first active in the tree, after every template field is linked.
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Disabled() {}
    /// Runs once, after whoever made the component has had the rest of the frame to fill it in.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    /// Runs once, before anything of the subtree is freed.
    virtual void Destroyed() {}
    /// The game went to the background; a level's record is saved now, because it may not return.
    virtual void Background() {}
    virtual void Foreground() {}
    virtual void FocusChanged([[maybe_unused]] bool focused) {}

private:
    friend class Node;
    friend class World;
    friend class TemplateBuilder;
    friend class Cloner;

    /// A handler that a template bound to one of this component's fields, for clones to repeat.
    struct Binding {
        const FieldDeclaration* field = nullptr;
        const HandlerDeclaration* handler = nullptr;
        Ref<Component> target;
    };

    Node* _node = nullptr;
    std::vector<Binding> _bindings;
    bool _enabledSelf = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _marked = false;
    bool _dying = false;
    bool _destroyedRan = false;
};

}  // namespace zindora
