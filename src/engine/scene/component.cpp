/*
 * Switches a component on or off and hands its refresh and destruction to the world, which hears
 * of a switch only while the node is active in the tree.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace zindora {

void Component::SetEnabled(bool enabled) {
    if (_enabledSelf == enabled) return;
    _enabledSelf = enabled;
    if (_node != nullptr && _node->IsActiveInTree()) World::Get().RefreshComponent(*this);
}

void Component::Destroy() {
    World::Get().Mark({nullptr, this});
}

void Component::DestroyNow() {
    World::Get().DestroyComponent(*this);
}

bool Component::IsMarkedForDestruction() const {
    return _marked || _dying || (_node != nullptr && _node->IsMarkedForDestruction());
}

// Looks up the object's dynamic class, so a call through the base still finds the derived one.
const ComponentType* Component::Type() const {
    return ComponentTypes::Find(typeid(*this));
}

}  // namespace zindora
