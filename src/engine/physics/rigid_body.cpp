/*
 * Wraps one Bullet rigid body so that callers speak of the node's pose while Bullet works from the
 * centre of mass. The constructor checks the settings, builds a shape around that centre, then
 * places the body and adds it to the world. Kind and freeze together give an effective motion;
 * setters that change it, or the layer, take the body out and add it anew, because Bullet sorts
 * bodies on adding. Moves and removals wake overlapping bodies through the shared pair list, and
 * after a step frozen axes return to their held values.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/error.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/touching_pairs.h"

namespace zindora {
namespace {

// Hulls grow by their margin, so it stays small beside a toy about one unit across; boxes keep theirs
// inside.
constexpr float kHullMargin = 0.02f;
constexpr float kBoxMargin = 0.01f;
constexpr float kSmallestScale = 0.001f;
// Below these speeds, held for two seconds, a body falls asleep. A little rolling friction stops
// round toys from rocking for ever, which would keep the whole pile awake.
constexpr float kSleepingSpeed = 0.5f;
constexpr float kSleepingTurn = 0.8f;
constexpr float kRollingFriction = 0.02f;
// Bullet's own, for comparison.
constexpr float kBulletSleepingSpeed = 0.8f;
constexpr float kBulletSleepingTurn = 1.0f;

// The plain average of the corners serves as the centre of mass, so corners crowded on one side
// pull it: x values 0, 0, 0 and 4 give 1. CheckSettings has already refused an empty list.
Vec3 MeanOf(const std::vector<Vec3>& corners) {
    Vec3 sum{};
    for (const Vec3& corner : corners) sum += corner;
    return sum / static_cast<float>(corners.size());
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, Vec3 centre) {
    if (const auto* hull = std::get_if<HullCollider>(&collider)) {
        auto shape = std::make_unique<btConvexHullShape>();
        // Bullet takes the shape's origin as the centre of mass, hence the shift. The false puts
        // off the bounding box until the last corner is in.
        for (const Vec3& corner : hull->corners) shape->addPoint(ToBullet(corner - centre), false);
        shape->recalcLocalAabb();
        shape->setMargin(kHullMargin);
        return shape;
    }
    if (const auto* box = std::get_if<BoxCollider>(&collider)) {
        auto shape = std::make_unique<btBoxShape>(ToBullet(box->halfExtents));
        // The margin is cut out of the box, so it must stay below the thinnest half extent: 0.5
        // gives 0.01, while 0.008 gives 0.004.
        shape->setMargin(std::min(
            kBoxMargin, 0.5f * std::min({box->halfExtents.x, box->halfExtents.y, box->halfExtents.z})));
        return shape;
    }
    return std::make_unique<btSphereShape>(std::get<SphereCollider>(collider).radius);
}

// Runs before the shape and body exist, so a throw leaves nothing behind in the world. Mass and
// radius are tested as not above zero, which turns away NaN as well.
void CheckSettings(const BodySettings& settings) {
    if (settings.layer < 0 || settings.layer >= kLayerCount) {
        throw Error("there is no layer {}", settings.layer);
    }
    // A kinematic body may be let go, so it needs a mass too.
    if (settings.kind != BodyKind::Static && !(settings.mass > 0.0f)) {
        throw Error("a body that can move needs a mass");
    }
    if (const auto* hull = std::get_if<HullCollider>(&settings.collider)) {
        if (hull->corners.empty() || !std::ranges::all_of(hull->corners, IsFinite)) {
            throw Error("a hull collider needs finite corners");
        }
    } else if (const auto* box = std::get_if<BoxCollider>(&settings.collider)) {
        if (!(glm::min(box->halfExtents.x, glm::min(box->halfExtents.y, box->halfExtents.z)) > 0.0f)) {
            throw Error("a box collider needs a size");
        }
    } else if (!(std::get<SphereCollider>(settings.collider).radius > 0.0f)) {
        throw Error("a sphere collider needs a radius");
    }
}

// Bullet multiplies velocities and pushes by these factors, so 0 stops an axis and 1 leaves it
// free; freezing x alone gives (0, 1, 1).
btVector3 FreeAxes(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {Includes(frozen, x) ? 0.0f : 1.0f, Includes(frozen, y) ? 0.0f : 1.0f,
            Includes(frozen, z) ? 0.0f : 1.0f};
}

// Damping in the sense of `BodySettings`, as the solver takes it per second.
float SolverDamping(float damping) {
    // Bullet scales velocity by (1 - damping) to the power of the step time, so this form leaves
    // exp(-damping * time). A damping of 1 becomes about 0.632, and after a second about 0.368 of
    // the speed remains; negative values count as none.
    return 1.0f - std::exp(-std::max(damping, 0.0f));
}

}  // namespace

RigidBody::RigidBody(btDiscreteDynamicsWorld& world, const std::array<LayerMask, kLayerCount>& layerMasks,
                     const TouchingPairs& touching, BodyId id, const BodySettings& settings)
    : _world(world),
      _layerMasks(layerMasks),
      _touching(touching),
      _id(id),
      _owner(settings.owner),
      _kind(settings.kind),
      _frozen(settings.frozen),
      _useGravity(settings.useGravity),
      _layer(settings.layer),
      _mass(settings.mass),
      _linearDamping(settings.linearDamping),
      _angularDamping(settings.angularDamping) {
    CheckSettings(settings);
    if (const auto* hull = std::get_if<HullCollider>(&settings.collider)) _centre = MeanOf(hull->corners);
    _shape = MakeShape(settings.collider, _centre);
    _body =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, _shape.get()));
    // TouchingPairs finds a body's list by this index, so it has to be set before Attach.
    _body->setUserIndex(static_cast<int>(id.slot));
    _body->setUserIndex2(static_cast<int>(id.generation));
    // Bullet by default multiplies the values of the two bodies that meet, so the roots make equal
    // surfaces come out as set: 0.36 is stored as 0.6, and 0.6 times 0.6 is 0.36 again.
    _body->setFriction(std::sqrt(std::max(settings.friction, 0.0f)));
    _body->setRestitution(std::sqrt(std::max(settings.restitution, 0.0f)));
    UseSleepRule(SleepRule::Game);
    _body->setRollingFriction(kRollingFriction);
    _body->setSpinningFriction(kRollingFriction);
    SetTrigger(settings.isTrigger);
    SetScale(settings.scale);
    // The offset of the centre depends on the scale, so the pose goes in after SetScale, and Hold
    // then records the final place.
    PlaceCentre(settings.pose);
    Hold();
    Attach();
}

RigidBody::~RigidBody() {
    Detach();
}

BodyPose RigidBody::Pose() const {
    const btTransform& transform = _body->getWorldTransform();
    const Quat rotation = FromBullet(transform.getRotation());
    return {FromBullet(transform.getOrigin()) - CentreOffset(rotation), rotation};
}

void RigidBody::SetPose(const BodyPose& pose) {
    // Followers get their node's pose every frame, and a pile must sleep beside a table that stays put.
    if (_placed == pose) return;
    // Neighbours are woken twice: here those it overlaps now, and in Moved those paired with it
    // once its bounding box is updated.
    WakeNeighbours();
    PlaceCentre(pose);
    Hold();
    Moved();
}

void RigidBody::SetScale(Vec3 scale) {
    scale = glm::max(glm::abs(scale), Vec3(kSmallestScale));
    if (_shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) scale = Vec3(std::max({scale.x, scale.y, scale.z}));
    if (scale == _scale) return;
    // Read before the scale changes, since Pose takes off an offset that uses the old one. With
    // the centre at x = 1 and the node at 0, going from scale 1 to 2 moves the centre to 2 and
    // leaves the node in place.
    const BodyPose pose = _placed.value_or(Pose());
    _scale = scale;
    _shape->setLocalScaling(ToBullet(_scale));
    WakeNeighbours();
    PlaceCentre(pose);
    if (EffectiveMotion() == Motion::Dynamic) ApplyMotion();
    Hold();
    Moved();
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (_kind == BodyKind::Static) throw Error("a static body cannot move");
    const BodyKind kind = isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    if (kind == _kind) return;
    Detach();
    _kind = kind;
    _body->setLinearVelocity({0.0f, 0.0f, 0.0f});
    _body->setAngularVelocity({0.0f, 0.0f, 0.0f});
    Hold();
    Attach();
}

void RigidBody::SetFrozen(Freeze frozen) {
    if (frozen == _frozen) return;
    const bool wasAll = _frozen == Freeze::All;
    Hold();
    // Freeze::All makes a dynamic body kinematic to Bullet, so crossing that line needs a fresh
    // add; other masks only change the factors. Hold has run by now, so newly frozen axes keep
    // their present values.
    if (wasAll != (frozen == Freeze::All)) {
        Detach();
        _frozen = frozen;
        Attach();
        return;
    }
    _frozen = frozen;
    if (EffectiveMotion() != Motion::Dynamic) return;
    ApplyMotion();
    KeepFrozenAxes();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (useGravity == _useGravity) return;
    _useGravity = useGravity;
    ApplyGravity();
    WakeUp();
}

void RigidBody::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {}", layer);
    if (layer == _layer) return;
    Detach();
    _layer = layer;
    Attach();
}

bool RigidBody::IsTrigger() const {
    return !_body->hasContactResponse();
}

void RigidBody::SetTrigger(bool isTrigger) {
    const int flags = _body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _body->setCollisionFlags(isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    WakeNeighbours();
    WakeUp();
}

void RigidBody::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    Detach();
    _enabled = enabled;
    Attach();
}

Vec3 RigidBody::LinearVelocity() const {
    return FromBullet(_body->getLinearVelocity());
}
Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(_body->getAngularVelocity());
}

void RigidBody::SetLinearVelocity(Vec3 velocity) {
    if (EffectiveMotion() != Motion::Dynamic) return;
    _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (EffectiveMotion() != Motion::Dynamic) return;
    _body->setAngularVelocity(ToBullet(velocity) * _body->getAngularFactor());
    WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (EffectiveMotion() != Motion::Dynamic) return;
    // Bullet divides by the mass, so these two modes multiply by it first: an acceleration of 3 on
    // a mass of 2 is pushed with 6 and comes out as 3.
    const bool byMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 push = ToBullet(byMass ? force * _mass : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        _body->applyCentralForce(push);
    } else {
        _body->applyCentralImpulse(push);
    }
    WakeUp();
}

bool RigidBody::IsSleeping() const {
    // Bullet marks static bodies as sleeping when they are added, so they are left out here.
    return InWorld() && _kind != BodyKind::Static && _body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    // The true forces the waking, which Bullet otherwise skips for kinematic bodies.
    if (_kind != BodyKind::Static) _body->activate(true);
}

void RigidBody::UseSleepRule(SleepRule rule) {
    if (rule == SleepRule::BulletDefaults) {
        _body->setDamping(0.0f, 0.0f);
        _body->setSleepingThresholds(kBulletSleepingSpeed, kBulletSleepingTurn);
    } else {
        _body->setDamping(SolverDamping(_linearDamping), SolverDamping(_angularDamping));
        _body->setSleepingThresholds(kSleepingSpeed, kSleepingTurn);
    }
    if (InWorld()) WakeUp();
}

RigidBody::Motion RigidBody::EffectiveMotion() const {
    if (_kind == BodyKind::Static) return Motion::Static;
    if (_kind == BodyKind::Kinematic || _frozen == Freeze::All) return Motion::Kinematic;
    return Motion::Dynamic;
}

bool RigidBody::InWorld() const {
    return _body->getBroadphaseHandle() != nullptr;
}

Vec3 RigidBody::CentreOffset(Quat rotation) const {
    return rotation * (_centre * _scale);
}

// Both transforms are set alike, so Bullet sees no movement between them to derive a velocity
// from. _placed keeps the pose as given, not normalized, so that SetPose can compare it with the
// next one.
void RigidBody::PlaceCentre(const BodyPose& pose) {
    const Quat rotation = glm::normalize(pose.rotation);
    const btTransform transform(ToBullet(rotation), ToBullet(pose.position + CentreOffset(rotation)));
    _body->setWorldTransform(transform);
    _body->setInterpolationWorldTransform(transform);
    _placed = pose;
}

void RigidBody::Attach() {
    // Done even for a disabled body, so its state stays up to date, and before the add, because
    // addRigidBody reads the flags.
    ApplyMotion();
    if (!_enabled) return;
    const auto group = static_cast<int>(LayerBit(_layer));
    _world.addRigidBody(_body.get(), group, static_cast<int>(_layerMasks.at(_layer)));
    WakeNeighbours();
    WakeUp();
}

void RigidBody::Detach() {
    if (!InWorld()) return;
    // The removal empties this body's list of overlaps, so its neighbours must be woken first, or
    // whatever sleeps on top of it would hang in the air.
    WakeNeighbours();
    _world.removeRigidBody(_body.get());
}

void RigidBody::ApplyMotion() {
    int flags = _body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    const Motion motion = EffectiveMotion();
    if (motion == Motion::Dynamic) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        _shape->calculateLocalInertia(_mass, inertia);
        _body->setMassProps(_mass, inertia);
        _body->setLinearFactor(FreeAxes(_frozen, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
        _body->setAngularFactor(FreeAxes(_frozen, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
        _body->updateInertiaTensor();
    } else {
        _body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        _body->setLinearVelocity({0.0f, 0.0f, 0.0f});
        _body->setAngularVelocity({0.0f, 0.0f, 0.0f});
        flags |= motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                          : btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // Written after setMassProps, which sets the static flag itself when the mass is zero;
    // otherwise a kinematic body would count as static.
    _body->setCollisionFlags(flags);
    // Gravity comes after the mass, with which Bullet turns the acceleration into a force.
    ApplyGravity();
}

void RigidBody::ApplyGravity() {
    const bool falls = _useGravity && EffectiveMotion() == Motion::Dynamic;
    const int flags = _body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // Without the flag Bullet would give the body the world's gravity again when it is added.
    _body->setFlags(falls ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    _body->setGravity(falls ? _world.getGravity() : btVector3(0.0f, 0.0f, 0.0f));
}

void RigidBody::Hold() {
    const btTransform& transform = _body->getWorldTransform();
    _heldCentre = FromBullet(transform.getOrigin());
    _heldRotation = FromBullet(transform.getRotation());
}

void RigidBody::Moved() {
    if (!InWorld()) return;
    _world.updateSingleAabb(_body.get());
    WakeNeighbours();
    WakeUp();
}

void RigidBody::WakeNeighbours() {
    if (_body->getBroadphaseHandle() != nullptr) _touching.WakeNeighbours(static_cast<int>(_id.slot));
}

void RigidBody::AfterStep() {
    if (EffectiveMotion() != Motion::Dynamic) return;
    // Physics may have moved the body, so a SetPose with the same pose as before has to count as a
    // move again.
    _placed.reset();
    KeepFrozenAxes();
}

void RigidBody::KeepFrozenAxes() {
    if (_frozen == Freeze::None || EffectiveMotion() != Motion::Dynamic) return;
    btTransform transform = _body->getWorldTransform();
    btVector3 centre = transform.getOrigin();
    const btVector3 held = ToBullet(_heldCentre);
    const btVector3 moves = _body->getLinearFactor();
    for (int axis = 0; axis < 3; ++axis) {
        // The factors are exactly 0 or 1, so the comparison holds. With y held at 1 and left by
        // the solver at 1.003, only y is put back.
        if (moves[axis] == 0.0f) centre[axis] = held[axis];
    }
    transform.setOrigin(centre);
    if (Includes(_frozen, Freeze::Rotation)) transform.setRotation(ToBullet(_heldRotation));
    _body->setWorldTransform(transform);
    _body->setInterpolationWorldTransform(transform);
    _body->setLinearVelocity(_body->getLinearVelocity() * moves);
    _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
}

}  // namespace zindora
