/*
 * Ties the tween system, which knows no nodes, to a node's position, scale and rotation. Each
 * factory picks a pair of accessors for one property, hands the getter and setter they make to
 * `Tweens`, and marks the resulting tween with the node's id. The accessors hold a reference that
 * turns empty when the node goes, so a tween may outlast its node. No state is kept here.
 */
#include "engine/tween/node_tweens.h"

#include "engine/tween/tweens.h"

namespace zindora {
namespace {

/// Reads and writes one property of a node for as long as the node lives.
template <class Read, class Write>
struct NodeAccess {
    Ref<Node> node;
    Read read;
    Write write;

    auto Getter() const {
        // A node that has gone reads as a default value, since the tween still needs something of
        // the same type; the setter then drops whatever is worked out from it.
        return [node = node, read = read] { return node ? read(*node) : decltype(read(*node)){}; };
    }
    auto Setter() const {
        // The closure carries its own copies of the reference and the function, because this
        // struct is a local of the factory and is gone when the tween runs.
        return [node = node, write = write](auto value) {
            if (Node* alive = node.Get()) write(*alive, value);
        };
    }
};

template <class Read, class Write>
NodeAccess<Read, Write> Access(Node& node, Read read, Write write) {
    return {Ref<Node>(node), read, write};
}

auto LocalPosition(Node& node) {
    return Access(
        node, [](const Node& n) { return n.LocalPosition(); },
        [](Node& n, Vec3 at) { n.SetLocalPosition(at); });
}

auto Position(Node& node, Space space) {
    return Access(
        node, [space](const Node& n) { return space == Space::World ? n.Position() : n.LocalPosition(); },
        [space](Node& n, Vec3 at) { space == Space::World ? n.SetPosition(at) : n.SetLocalPosition(at); });
}

auto LocalScale(Node& node) {
    return Access(
        node, [](const Node& n) { return n.LocalScale(); },
        [](Node& n, Vec3 scale) { n.SetLocalScale(scale); });
}

// The tween works on three angles in degrees while the node takes a quaternion, so each read and
// each write converts.
auto Angles(Node& node, Space space) {
    return Access(
        node,
        [space](const Node& n) { return AnglesOf(space == Space::World ? n.Rotation() : n.LocalRotation()); },
        [space](Node& n, Vec3 angles) {
            const Quat rotation = RotationFromAngles(angles);
            space == Space::World ? n.SetRotation(rotation) : n.SetLocalRotation(rotation);
        });
}

// Replaces the owner, which a new tween has as its target, with the node's id; without this,
// `Tweens::Kill(node.Id())` would miss the tween.
template <class Access>
Tween Targeted(Tween tween, const Access& access) {
    return tween.SetTarget(access.node.Id());
}

}  // namespace

Tween NodeTweens::Move(const Object& owner, Node& node, Vec3 to, float duration, Space space) {
    const auto access = Position(node, space);
    return Targeted(Tweens::Get().To(owner.Id(), access.Getter(), access.Setter(), to, duration), access);
}

Tween NodeTweens::MoveAxis(const Object& owner, Node& node, Axis axis, float to, float duration,
                           Space space) {
    // The enumerators run X, Y, Z from 0, so they serve as vector indices.
    const auto index = static_cast<int>(axis);
    const auto access = Access(
        node,
        [space, index](const Node& n) {
            return (space == Space::World ? n.Position() : n.LocalPosition())[index];
        },
        [space, index](Node& n, float at) {
            // Read afresh on each write, so the other two axes keep what other tweens gave them:
            // one tween can move X while another moves Y.
            Vec3 position = space == Space::World ? n.Position() : n.LocalPosition();
            position[index] = at;
            space == Space::World ? n.SetPosition(position) : n.SetLocalPosition(position);
        });
    return Targeted(Tweens::Get().To(owner.Id(), access.Getter(), access.Setter(), to, duration), access);
}

Tween NodeTweens::MoveBy(const Object& owner, Node& node, Vec3 change, float duration) {
    const auto access = LocalPosition(node);
    return Targeted(Tweens::Get().By(owner.Id(), access.Getter(), access.Setter(), change, duration), access);
}

Tween NodeTweens::Scale(const Object& owner, Node& node, Vec3 to, float duration) {
    const auto access = LocalScale(node);
    return Targeted(Tweens::Get().To(owner.Id(), access.Getter(), access.Setter(), to, duration), access);
}

Tween NodeTweens::ScaleBy(const Object& owner, Node& node, Vec3 change, float duration) {
    const auto access = LocalScale(node);
    return Targeted(Tweens::Get().By(owner.Id(), access.Getter(), access.Setter(), change, duration), access);
}

Tween NodeTweens::Rotate(const Object& owner, Node& node, Vec3 angles, float duration, RotationMode mode,
                         Space space) {
    const auto access = Angles(node, space);
    return Targeted(
        Tweens::Get().Rotate(owner.Id(), access.Getter(), access.Setter(), angles, duration, mode), access);
}

Tween NodeTweens::ShakePosition(const Object& owner, Node& node, float duration,
                                const ShakeSettings& settings) {
    const auto access = LocalPosition(node);
    return Targeted(Tweens::Get().Shake(owner.Id(), access.Getter(), access.Setter(), duration, settings),
                    access);
}

Tween NodeTweens::ShakeScale(const Object& owner, Node& node, float duration, const ShakeSettings& settings) {
    const auto access = LocalScale(node);
    return Targeted(Tweens::Get().Shake(owner.Id(), access.Getter(), access.Setter(), duration, settings),
                    access);
}

Tween NodeTweens::ShakeRotation(const Object& owner, Node& node, float duration,
                                const ShakeSettings& settings) {
    // Local angles, so the node shakes relative to its parent even while the parent turns.
    const auto access = Angles(node, Space::Local);
    return Targeted(Tweens::Get().Shake(owner.Id(), access.Getter(), access.Setter(), duration, settings),
                    access);
}

}  // namespace zindora
