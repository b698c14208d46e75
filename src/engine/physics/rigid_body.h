#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/body_settings.h"

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace zindora {

class PhysicsWorld;
class TouchingPairs;

/// How the bodies of a world damp and fall asleep.
enum class SleepRule {
    /// The game's: its own thresholds, and each body's damping as its settings give it.
    Game,
    /// Bullet's defaults, for comparison: its own thresholds and no damping.
    BulletDefaults,
};

/// One solid thing of a `PhysicsWorld`: a piece on the board, the table, a wall. The world owns it and
/// makes it in `PhysicsWorld::Add`; hold its `BodyId` rather than a reference, since a body may go at
/// any time.
///
/// Poses are those of the node: a hull whose corners lie off centre turns about its centre of mass,
/// and `Pose` and `SetPose` still speak of the node's origin. A body whose node is moved by other means
/// (kinematic, static, or dynamic with every axis frozen) takes its node's pose and scale through
/// `SetPose` and `SetScale`; a dynamic one gives its pose back after each step.
class RigidBody {
public:
    RigidBody(btDiscreteDynamicsWorld& world, const std::array<LayerMask, kLayerCount>& layerMasks,
              const TouchingPairs& touching, BodyId id, const BodySettings& settings);
    ~RigidBody();
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    [[nodiscard]] BodyId Id() const { return _id; }
    [[nodiscard]] ObjectId Owner() const { return _owner; }

    [[nodiscard]] BodyPose Pose() const;
    /// Moves the body there at once, keeping its velocity, and wakes whatever it leaves or meets.
    void SetPose(const BodyPose& pose);
    [[nodiscard]] Vec3 Scale() const { return _scale; }
    /// Resizes the collider about the node's origin. No factor goes below a thousandth.
    void SetScale(Vec3 scale);

    /// True while physics leaves the body where its node puts it: kinematic, static, or every axis
    /// frozen. The scene then hands the node's pose and scale over; otherwise it reads `Pose` back.
    [[nodiscard]] bool FollowsItsNode() const { return EffectiveMotion() != Motion::Dynamic; }

    [[nodiscard]] BodyKind Kind() const { return _kind; }
    /// Turns a dynamic body kinematic and back; it stops dead either way. A static body stays static.
    void SetKinematic(bool isKinematic);
    [[nodiscard]] Freeze Frozen() const { return _frozen; }
    /// A frozen axis keeps the value it has now; its velocity drops to zero.
    void SetFrozen(Freeze frozen);
    [[nodiscard]] bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// A trigger stops rays, but bodies pass through it.
    [[nodiscard]] bool IsTrigger() const;
    void SetTrigger(bool isTrigger);
    /// A disabled body keeps its state but neither collides nor stops rays.
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    [[nodiscard]] Vec3 LinearVelocity() const;
    [[nodiscard]] Vec3 AngularVelocity() const;
    /// Only a dynamic body takes velocities and forces, and none along a frozen axis.
    void SetLinearVelocity(Vec3 velocity);
    /// In radians per second about each world axis.
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// A body that has lain still for two seconds sleeps until something touches or pushes it.
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;

    enum class Motion { Dynamic, Kinematic, Static };

    [[nodiscard]] Motion EffectiveMotion() const;
    [[nodiscard]] bool InWorld() const;
    [[nodiscard]] Vec3 CentreOffset(Quat rotation) const;
    void PlaceCentre(const BodyPose& pose);
    void Attach();
    void Detach();
    void ApplyMotion();
    void ApplyGravity();
    void Hold();
    void Moved();
    void WakeNeighbours();
    /// The world calls it after each step.
    void AfterStep();
    /// Undoes what the solver let slip along frozen axes.
    void KeepFrozenAxes();
    /// Takes a rule's sleeping thresholds and damping, and wakes.
    void UseSleepRule(SleepRule rule);

    btDiscreteDynamicsWorld& _world;
    const std::array<LayerMask, kLayerCount>& _layerMasks;
    const TouchingPairs& _touching;
    BodyId _id;
    ObjectId _owner;
    BodyKind _kind;
    Freeze _frozen;
    bool _useGravity;
    bool _enabled = true;
    int _layer;
    float _mass;
    float _linearDamping;
    float _angularDamping;
    Vec3 _scale{1.0f};
    /// The centre of mass in the node's unscaled space.
    Vec3 _centre{};
    /// The pose last given, as long as physics has not moved the body since.
    std::optional<BodyPose> _placed;
    Vec3 _heldCentre{};
    Quat _heldRotation = kNoRotation;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btRigidBody> _body;
};

}  // namespace zindora
