/*
 * Maps each property name to one kind of value and to the setters of the classes that registered
 * it. Add fills the map, Find tells a clip reader the kind, and Bind picks the setter that fits a
 * node.
 */
#include "engine/animation/animatable.h"

#include <map>
#include <vector>

#include "engine/core/error.h"

namespace zindora {
namespace {

struct Setter {
    std::function<Component*(const Node&)> find;
    std::function<void(Component&, const TrackValue&)> set;
};

struct Property {
    TrackKind kind = TrackKind::Float;
    std::vector<Setter> setters;
};

/// Filled while static objects are made, before `main`.
std::map<std::string, Property, std::less<>>& Properties() {
    // Built at first use, so registrations from other source files work whatever order their
    // static objects are made in.
    static std::map<std::string, Property, std::less<>> properties;
    return properties;
}

}  // namespace

void AnimatableProperties::Add(std::string property, TrackKind kind,
                               std::function<Component*(const Node&)> find,
                               std::function<void(Component&, const TrackValue&)> set) {
    auto [entry, added] = Properties().try_emplace(std::move(property), Property{kind, {}});
    // The first registration fixes the kind, because a track is read once with a single kind for
    // all classes.
    if (!added && entry->second.kind != kind) {
        throw Error("two classes animate the property {} with different kinds of value", entry->first);
    }
    entry->second.setters.push_back({std::move(find), std::move(set)});
}

const TrackKind* AnimatableProperties::Find(std::string_view property) {
    const auto found = Properties().find(property);
    return found != Properties().end() ? &found->second.kind : nullptr;
}

AnimatableProperties::Binding AnimatableProperties::Bind(const Node& node, std::string_view property) {
    const auto found = Properties().find(property);
    if (found == Properties().end()) return {};
    for (const Setter& setter : found->second.setters) {
        // The binding points into the setter list, so it holds only until another class registers
        // the same property.
        if (Component* component = setter.find(node)) return {component, &setter.set};
    }
    return {};
}

}  // namespace zindora
