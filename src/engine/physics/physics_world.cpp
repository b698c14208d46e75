/*
 * Keeps the bodies in numbered slots around a Bullet world and steps that world. An id pairs a
 * slot with a generation, and `Find` checks both, so an old id can't reach a newer body in the
 * same slot. `Step` runs Bullet first, then each body's own follow-up, then refreshes the bounding
 * boxes that rays search. Ray hits come back from Bullet with a slot number, which `MakeHit` turns
 * into the body's id and owner.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <ctime>

#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/touching_pairs.h"

namespace zindora {
namespace {

// A layer indexes a table of 32 masks and shifts a 32-bit one, so -1 or 32 would reach outside
// both.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {}", layer);
}

// Processor time of the calling thread, so time spent waiting for the processor doesn't count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Rays look at the layer of a body alone, not at what the body itself collides with.
template <class Base>
struct LayerRay : Base {
    LayerRay(const btVector3& from, const btVector3& to, LayerMask layers) : Base(from, to) {
        // Bullet keeps filters as signed numbers; the casts here and in `needsCollision` carry the
        // bits across unchanged, layer 31 in the sign bit included.
        this->m_collisionFilterMask = static_cast<int>(layers);
    }
    [[nodiscard]] bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<LayerMask>(proxy->m_collisionFilterGroup) &
                static_cast<LayerMask>(this->m_collisionFilterMask)) != 0;
    }
};

}  // namespace

// Bullet's objects hold plain pointers to one another, so the order of the members matters: each
// is made after the parts it is given and destroyed before them.
PhysicsWorld::PhysicsWorld(Vec3 gravity)
    : _gravity(gravity),
      _touching(std::make_unique<TouchingPairs>()),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    _world->setGravity(ToBullet(gravity));
    _world->getPairCache()->setInternalGhostPairCallback(_touching.get());
    _layerMasks.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies leave the world before it goes.
    _slots.clear();
}

BodyId PhysicsWorld::Add(const BodySettings& settings) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const std::uint32_t index = _freeSlots.back();
    Slot& slot = _slots[index];
    // The first body in slot 0 is 0:1, and after its removal the next one there is 0:2. Counting
    // from 1 keeps generation 0 for ids that are not set.
    const BodyId id{index, slot.generation + 1};
    // May throw for bad settings. The slot is still on the free list then and its generation
    // unchanged, so the next `Add` simply uses it.
    slot.body = std::make_unique<RigidBody>(*_world, _layerMasks, *_touching, id, settings);
    if (_sleepRule != SleepRule::Game) slot.body->UseSleepRule(_sleepRule);
    slot.generation = id.generation;
    _freeSlots.pop_back();
    ++_bodyCount;
    return id;
}

void PhysicsWorld::Remove(BodyId id) {
    if (Find(id) == nullptr) return;
    // The generation stays in the emptied slot, for the next `Add` to count on from.
    _slots[id.slot].body.reset();
    _freeSlots.push_back(id.slot);
    --_bodyCount;
}

RigidBody* PhysicsWorld::Find(BodyId id) {
    return const_cast<RigidBody*>(static_cast<const PhysicsWorld&>(*this).Find(id));
}

const RigidBody* PhysicsWorld::Find(BodyId id) const {
    if (!id.IsSet() || id.slot >= _slots.size()) return nullptr;
    const Slot& slot = _slots[id.slot];
    // Just after a removal the generations still match and the empty pointer gives null; once the
    // slot is reused, the generations differ.
    return slot.generation == id.generation ? slot.body.get() : nullptr;
}

RigidBody& PhysicsWorld::Get(BodyId id) {
    RigidBody* body = Find(id);
    if (body == nullptr) throw Error("the body {}:{} is gone", id.slot, id.generation);
    return *body;
}

void PhysicsWorld::Step() {
    const double start = ThreadSeconds();
    // With 0 substeps Bullet takes the whole time as one step, with no remainder carried over and
    // no interpolation of poses.
    _world->stepSimulation(Clock::kFixedStep, 0);
    const double stepped = ThreadSeconds();
    for (const Slot& slot : _slots) {
        if (slot.body != nullptr) slot.body->AfterStep();
    }
    const double corrected = ThreadSeconds();
    // Rays between steps must see every body where it now stands.
    _world->updateAabbs();
    // Leaves out the `AfterStep` loop: with readings of 0, 3, 4 and 5 ms, the sum grows by 3 + 1 =
    // 4 ms.
    _steppingSeconds += stepped - start + ThreadSeconds() - corrected;
    ++_stepCount;
}

void PhysicsWorld::SetSleepRule(SleepRule rule) {
    // Setting the same rule again must not wake a resting pile.
    if (rule == _sleepRule) return;
    _sleepRule = rule;
    for (const Slot& slot : _slots) {
        if (slot.body != nullptr) slot.body->UseSleepRule(rule);
    }
}

void PhysicsWorld::SetLayersCollide(int layer, int other, bool collide) {
    CheckLayer(layer);
    CheckLayer(other);
    // Looking one way is enough, since both directions are changed together. An unchanged pair
    // also spares the bodies the round trip below.
    if (LayersCollide(layer, other) == collide) return;
    const auto flip = [&](int one, int two) {
        _layerMasks[one] = collide ? _layerMasks[one] | LayerBit(two) : _layerMasks[one] & ~LayerBit(two);
    };
    // Parting layers 2 and 5 clears bit 5 in mask 2 and bit 2 in mask 5.
    flip(layer, other);
    flip(other, layer);
    for (const Slot& slot : _slots) {
        RigidBody* body = slot.body.get();
        if (body == nullptr || !body->InWorld() || (body->Layer() != layer && body->Layer() != other))
            continue;
        // Bullet takes a body's filter when the body is added to the world, so a changed mask
        // counts only after it has left and come back.
        body->Detach();
        body->Attach();
    }
}

bool PhysicsWorld::LayersCollide(int layer, int other) const {
    CheckLayer(layer);
    CheckLayer(other);
    return (_layerMasks[layer] & LayerBit(other)) != 0;
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, LayerMask layers) const {
    const float length = glm::length(ray.direction);
    // Written as negations so that NaN is turned away too, along with the zero direction that
    // would be divided by below.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const btVector3 from = ToBullet(ray.origin);
    // The direction need not have length 1: (0, -2, 0) with a distance of 10 is scaled by 5 and
    // ends 10 below the origin.
    const btVector3 to = ToBullet(ray.origin + ray.direction * (maxDistance / length));
    LayerRay<btCollisionWorld::ClosestRayResultCallback> result(from, to, layers);
    _world->rayTest(from, to, result);
    if (!result.hasHit()) return std::nullopt;
    return MakeHit(result.m_collisionObject->getUserIndex(), result.m_closestHitFraction, maxDistance,
                   FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld));
}

std::vector<RayHit> PhysicsWorld::CastRayAll(const Ray& ray, float maxDistance, LayerMask layers) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return {};
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + ray.direction * (maxDistance / length));
    LayerRay<btCollisionWorld::AllHitsRayResultCallback> result(from, to, layers);
    _world->rayTest(from, to, result);
    std::vector<RayHit> hits;
    hits.reserve(static_cast<size_t>(result.m_collisionObjects.size()));
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        hits.push_back(MakeHit(result.m_collisionObjects[i]->getUserIndex(), result.m_hitFractions[i],
                               maxDistance, FromBullet(result.m_hitPointWorld[i]),
                               FromBullet(result.m_hitNormalWorld[i])));
    }
    // Bullet gives the hits in the order its search meets them. The slot settles equal distances,
    // so the list doesn't depend on that order.
    std::ranges::sort(hits, [](const RayHit& one, const RayHit& other) {
        return one.distance != other.distance ? one.distance < other.distance
                                              : one.body.slot < other.body.slot;
    });
    return hits;
}

// Bullet measures a hit as a share of the ray, so 0.25 of a ray 10 long is a distance of 2.5.
RayHit PhysicsWorld::MakeHit(int slot, float fraction, float length, Vec3 point, Vec3 normal) const {
    const RigidBody& body = *_slots.at(static_cast<size_t>(slot)).body;
    return {body.Id(), body.Owner(), point, glm::normalize(normal), fraction * length};
}

}  // namespace zindora
