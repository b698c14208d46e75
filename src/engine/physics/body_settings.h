#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zindora {

/// Names one body of a `PhysicsWorld` for good: a slot is reused, but never with the same generation.
struct BodyId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsSet() const { return generation != 0; }
    bool operator==(const BodyId&) const = default;
};

/// One bit per collision layer; rays and the layer table take these.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
[[nodiscard]] constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Dynamic bodies fall, collide and can be pushed; kinematic ones stay where they are put and push the
/// others out of their way; static ones are the table, the walls and the tray.
enum class BodyKind { Dynamic, Kinematic, Static };

/// The degrees of freedom of a dynamic body that physics may not change, along the world's axes. A
/// piece held under a finger freezes them all and then follows its node like a kinematic body; a
/// piece that must land straight below where it appeared keeps only its height free.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

[[nodiscard]] constexpr Freeze operator|(Freeze one, Freeze other) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(one) | static_cast<std::uint8_t>(other));
}

/// True when every axis of `axes` is frozen in `frozen`.
[[nodiscard]] constexpr bool Includes(Freeze frozen, Freeze axes) {
    return (static_cast<std::uint8_t>(frozen) & static_cast<std::uint8_t>(axes)) ==
           static_cast<std::uint8_t>(axes);
}

/// How a push changes a body: a force or an acceleration acts over the next step, an impulse or a
/// change of velocity at once. The first of each pair is divided by the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Where a body's node stands in the world. The scale travels apart, since only some changes of it
/// matter to physics.
struct BodyPose {
    Vec3 position{};
    Quat rotation = kNoRotation;

    bool operator==(const BodyPose&) const = default;
};

/// The corners of a convex hull, in the node's own space; a model's `MeshData::hull`.
struct HullCollider {
    std::vector<Vec3> corners;
};

/// A box centred on the node.
struct BoxCollider {
    Vec3 halfExtents{0.5f};
};

/// A ball centred on the node. An uneven scale makes it no egg: its largest factor counts.
struct SphereCollider {
    float radius = 0.5f;
};

using Collider = std::variant<HullCollider, BoxCollider, SphereCollider>;

// The feel of the pile: heavy toys that settle quickly, and stop spinning sooner than sliding.
inline constexpr float kDefaultFriction = 0.7f;
inline constexpr float kDefaultLinearDamping = 0.2f;
inline constexpr float kDefaultAngularDamping = 0.6f;

/// Everything a body is made with. Two surfaces in contact take the geometric mean of their friction
/// and of their restitution. A damping of d takes a share of 1 - e^-d of the speed away each second.
struct BodySettings {
    Collider collider = BoxCollider{};
    BodyKind kind = BodyKind::Dynamic;
    BodyPose pose;
    Vec3 scale{1.0f};
    /// Above zero unless the body is static.
    float mass = 1.0f;
    float friction = kDefaultFriction;
    float restitution = 0.0f;
    float linearDamping = kDefaultLinearDamping;
    float angularDamping = kDefaultAngularDamping;
    Freeze frozen = Freeze::None;
    bool useGravity = true;
    /// Rays find it, but nothing bumps into it.
    bool isTrigger = false;
    int layer = 0;
    /// Whoever answers for the body, usually its component; rays hand it back.
    ObjectId owner;
};

}  // namespace zindora
