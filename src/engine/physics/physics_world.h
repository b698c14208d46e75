#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/body_settings.h"
#include "engine/physics/rigid_body.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace zindora {

/// What a ray met first, or one of the things it met.
struct RayHit {
    BodyId body;
    ObjectId owner;
    Vec3 point{};
    /// Out of the surface that was hit.
    Vec3 normal{};
    float distance = 0.0f;
};

// Toys fall faster than in life, so that a dropped or shaken pile settles quickly.
inline constexpr Vec3 kDefaultGravity{0.0f, -20.0f, 0.0f};

/// The rigid bodies of one scene: the pieces on the board, the table, the walls and the tray, and the
/// rays that find what a finger points at.
///
/// It moves only when stepped, one `Clock::kFixedStep` at a time, and is deterministic: the same bodies
/// added, changed and removed in the same order between the same steps give bit-identical poses on
/// every run. Hence one thread, a fixed solver order, and ids in place of addresses. Nothing calls back
/// during a step, so a body can be removed whenever the game likes. Main thread only.
///
/// The scene drives it. Before each step, and again once the frame's tweens have run so that rays
/// find things where they are drawn, it hands `SetPose` and `SetScale` the node poses of bodies that
/// `FollowsItsNode` (unchanged ones cost nothing); after each step it reads `Pose` back into the
/// nodes of the others.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Vec3 gravity = kDefaultGravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Throws `Error` for settings that make no body: no mass, no size, no such layer.
    BodyId Add(const BodySettings& settings);
    /// Wakes whatever rested on the body. Removing a body that is gone already does nothing.
    void Remove(BodyId id);
    /// Null once the body is gone.
    [[nodiscard]] RigidBody* Find(BodyId id);
    [[nodiscard]] const RigidBody* Find(BodyId id) const;
    /// Throws `Error` once the body is gone.
    [[nodiscard]] RigidBody& Get(BodyId id);
    [[nodiscard]] int BodyCount() const { return _bodyCount; }

    /// One fixed step of `Clock::kFixedStep`.
    void Step();
    [[nodiscard]] std::int64_t StepCount() const { return _stepCount; }
    /// The processor time spent inside Bullet's own steps so far, in seconds: what the pile itself
    /// costs a frame, apart from the game's work around it.
    [[nodiscard]] double SteppingSeconds() const { return _steppingSeconds; }
    [[nodiscard]] Vec3 Gravity() const { return _gravity; }

    /// `SleepRule::Game` unless told otherwise; it holds for the bodies there and those to come, and
    /// a change wakes every body.
    void SetSleepRule(SleepRule rule);
    [[nodiscard]] SleepRule GetSleepRule() const { return _sleepRule; }

    /// Every layer collides with every other until told otherwise. Rays ignore this table.
    void SetLayersCollide(int layer, int other, bool collide);
    [[nodiscard]] bool LayersCollide(int layer, int other) const;

    /// The nearest body on one of the `layers` within `maxDistance` along the ray, triggers included.
    [[nodiscard]] std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) const;
    /// Every such body, nearest first.
    [[nodiscard]] std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance, LayerMask layers) const;

private:
    struct Slot {
        std::unique_ptr<RigidBody> body;
        std::uint32_t generation = 0;
    };

    [[nodiscard]] RayHit MakeHit(int slot, float fraction, float length, Vec3 point, Vec3 normal) const;

    Vec3 _gravity;
    /// Made before the world and gone after it: the world tells it of every pair it drops, to its end.
    std::unique_ptr<TouchingPairs> _touching;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::array<LayerMask, kLayerCount> _layerMasks{};
    SleepRule _sleepRule = SleepRule::Game;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    int _bodyCount = 0;
    std::int64_t _stepCount = 0;
    double _steppingSeconds = 0.0;
};

}  // namespace zindora
