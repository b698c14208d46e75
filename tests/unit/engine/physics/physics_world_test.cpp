/*
 * Runs whole simulations in PhysicsWorld and checks what must hold afterwards: one seed gives one
 * result to the bit, resting bodies sleep and wake when a neighbour goes or arrives, damping
 * follows the sleep rule, and removed or refused bodies leave nothing behind. Pile is the large
 * scene, driven by step number; the other tests build a few bodies of their own. Wake checks
 * follow a change without a Step between, so the change itself must do the waking. Sixty steps
 * make a second.
 */
#include "engine/physics/physics_world.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "unit/engine/physics/physics_shapes.h"

namespace zindora {
namespace {

constexpr int kPileSize = 150;

/// The board of the pile: a table walled in on four sides, and 150 toys of three shapes dropped from
/// seeded places and angles. On the way every tenth toy is taken away, a few others are held and let
/// go, the board is shaken and a stray toy is put back.
struct Pile {
    // Chance comes from one stream, first for the shapes, then for each toy's place and angles, so
    // one more draw anywhere changes the pile that follows. The braced lists matter: they fix the
    // order of their draws from left to right, which the arguments of a call in parentheses do
    // not.
    explicit Pile(std::uint64_t seed) : random(seed) {
        world.Add(Table(6.0f));
        for (const Vec3 wall : {Vec3(4.5f, 0, 0), Vec3(-4.5f, 0, 0), Vec3(0, 0, 4.5f), Vec3(0, 0, -4.5f)}) {
            // For the wall at x = 4.5 this gives a slab from 4 to 5 in x, 0 to 20 in height and -5
            // to 5 in z, so the inner face is at 4 and the walls overlap at the corners.
            const Vec3 half = wall.x != 0.0f ? Vec3(0.5f, 10.0f, 5.0f) : Vec3(5.0f, 10.0f, 0.5f);
            world.Add(
                {.collider = BoxCollider{half}, .kind = BodyKind::Static, .pose = {wall + Vec3(0, 10, 0)}});
        }
        const std::vector<Collider> shapes{HullCollider{Blob(random)},
                                           HullCollider{CubeCorners(Vec3(-0.4f), Vec3(0.4f, 0.3f, 0.4f))},
                                           HullCollider{Blob(random, 12)}};
        for (int i = 0; i < kPileSize; ++i) {
            const Vec3 place{random.Range(-3.5f, 3.5f), random.Range(1.0f, 12.0f), random.Range(-3.5f, 3.5f)};
            const Vec3 angles{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f),
                              random.Range(0.0f, 360.0f)};
            toys.push_back(world.Add({.collider = shapes[i % shapes.size()],
                                      .pose = {place, RotationFromAngles(angles)},
                                      .layer = 10}));
        }
    }

    void Run(int steps) {
        for (int step = 0; step < steps; ++step) Advance(step);
    }

    // The events hang on the step number, so steps have to be passed in order from 0. They act
    // before the world steps, and the shaking draws from the same stream as the setup.
    void Advance(int step) {
        if (step == 90) {
            // Removes 15 toys, 0 to 140 in tens, and then holds five, 5 to 125 in thirties. The
            // toys held, shaken or put back later are never among those removed, so Get finds them
            // all.
            for (size_t i = 0; i < toys.size(); i += 10) world.Remove(toys[i]);
            for (size_t i = 5; i < toys.size(); i += 30) world.Get(toys[i]).SetFrozen(Freeze::All);
        }
        if (step == 150) {
            for (size_t i = 5; i < toys.size(); i += 30) world.Get(toys[i]).SetFrozen(Freeze::None);
            for (size_t i = 1; i < toys.size(); i += 10) {
                world.Get(toys[i]).AddForce({10.0f * random.Range(-0.8f, 0.8f), 10.0f, 0.0f},
                                            ForceMode::Impulse);
            }
        }
        if (step == 200) world.Get(toys[3]).SetPose({{0.0f, 6.0f, 0.0f}});
        world.Step();
    }

    // Seven words for each toy still there, in the order of adding. Comparing bits and not floats
    // makes even 0.0 and -0.0 differ, so the slightest drift between two runs shows.
    [[nodiscard]] std::vector<std::uint32_t> Bits() const {
        std::vector<std::uint32_t> bits;
        for (const BodyId toy : toys) {
            const RigidBody* body = world.Find(toy);
            if (body == nullptr) continue;
            const BodyPose pose = body->Pose();
            for (const float value : {pose.position.x, pose.position.y, pose.position.z, pose.rotation.w,
                                      pose.rotation.x, pose.rotation.y, pose.rotation.z}) {
                bits.push_back(std::bit_cast<std::uint32_t>(value));
            }
        }
        return bits;
    }

    RandomStream random;
    PhysicsWorld world;
    std::vector<BodyId> toys;
};

TEST(PhysicsWorld, PilesUpTheSameWayTwiceFromOneSeed) {
    Pile one(7);
    Pile two(7);
    Pile other(8);
    constexpr int kSteps = 300;
    for (int step = 0; step < kSteps; ++step) {
        // Stepping the worlds in turn shows that they share nothing.
        one.Advance(step);
        two.Advance(step);
        other.Advance(step);
    }

    EXPECT_EQ(one.Bits(), two.Bits());
    EXPECT_NE(one.Bits(), other.Bits());
    int onTable = 0;
    for (const BodyId toy : one.toys) {
        const RigidBody* body = one.world.Find(toy);
        if (body == nullptr) continue;
        const Vec3 position = body->Pose().position;
        ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
        // The inner faces of the walls stand at 4.0, so a centre beyond that has gone into or
        // through a wall.
        EXPECT_LT(glm::max(std::abs(position.x), std::abs(position.z)), 4.0f);
        onTable += position.y > -0.1f ? 1 : 0;
    }
    // 150 less the 15 removed leaves 135. A toy that sank through the table top at 0 would drop
    // below -0.1 and be missing from the count.
    EXPECT_EQ(onTable, kPileSize - kPileSize / 10);
}

TEST(PhysicsWorld, WakesWhatRestedOnABodyThatGoes) {
    const std::vector<std::pair<std::string, std::function<void(PhysicsWorld&, BodyId)>>> departures{
        {"removed", [](PhysicsWorld& world, BodyId id) { world.Remove(id); }},
        {"disabled", [](PhysicsWorld& world, BodyId id) { world.Get(id).SetEnabled(false); }},
        {"frozen and moved away",
         [](PhysicsWorld& world, BodyId id) {
             world.Get(id).SetFrozen(Freeze::All);
             // This place is still over the table but 6 to the side, so the lower crate goes on
             // existing while its support is gone.
             world.Get(id).SetPose({{0.0f, 0.5f, 6.0f}});
         }},
        {"moved to a layer it does not collide with",
         [](PhysicsWorld& world, BodyId id) {
             // The upper crate keeps the layer it was added to, which has to be 0 for this to part
             // the two.
             world.SetLayersCollide(0, 3, false);
             world.Get(id).SetLayer(3);
         }},
    };
    for (const auto& [name, depart] : departures) {
        SCOPED_TRACE(name);
        PhysicsWorld world;
        world.Add(Table());
        const BodyId lower = world.Add(Crate({0.0f, 0.5f, 0.0f}));
        const BodyId upper = world.Add(Crate({0.1f, 1.5f, 0.0f}));
        // Four seconds, enough for both crates to settle and fall asleep, without which the wake
        // check would prove nothing.
        for (int step = 0; step < 240; ++step) world.Step();
        ASSERT_TRUE(world.Get(lower).IsSleeping());
        ASSERT_TRUE(world.Get(upper).IsSleeping());
        const float restingHeight = world.Get(upper).Pose().position.y;

        depart(world, lower);
        EXPECT_FALSE(world.Get(upper).IsSleeping());
        for (int step = 0; step < 60; ++step) world.Step();
        // With the lower crate gone, the upper one drops by one crate's height, from about 1.5 to
        // 0.5, and lies on the table.
        EXPECT_NEAR(world.Get(upper).Pose().position.y, restingHeight - 1.0f, 0.05f);
    }
}

TEST(PhysicsWorld, WakesWhatABodyArrivesAmong) {
    const std::vector<std::pair<std::string, std::function<void(PhysicsWorld&)>>> arrivals{
        {"added",
         [](PhysicsWorld& world) {
             // Spans 0.4 to 1.4 in height and so overlaps the sleeping crate, which takes up 0 to
             // 1.
             world.Add(Crate({0.0f, 0.9f, 0.0f}, BodyKind::Static));
         }},
        {"enabled",
         [](PhysicsWorld& world) {
             RigidBody& wall = world.Get(world.Add(Crate({0.0f, 0.9f, 0.0f}, BodyKind::Static)));
             wall.SetEnabled(false);
             wall.SetEnabled(true);
         }},
        {"moved in",
         [](PhysicsWorld& world) {
             // Starts 5 to the side, clear of the crate, so the wake has to come from SetPose and
             // not from Add.
             world.Get(world.Add(Crate({5.0f, 0.9f, 0.0f}, BodyKind::Static))).SetPose({{0.0f, 0.9f, 0.0f}});
         }},
    };
    for (const auto& [name, arrive] : arrivals) {
        SCOPED_TRACE(name);
        PhysicsWorld world;
        world.Add(Table());
        const BodyId crate = world.Add(Crate({0.0f, 0.5f, 0.0f}));
        for (int step = 0; step < 180; ++step) world.Step();
        ASSERT_TRUE(world.Get(crate).IsSleeping());

        arrive(world);
        EXPECT_FALSE(world.Get(crate).IsSleeping());
    }
}

TEST(PhysicsWorld, LetsBodiesSleepBesideFollowersThatStayPut) {
    PhysicsWorld world;
    const BodySettings table = Table();
    // This reference is used after further calls of Add, so a body must keep its place in memory
    // while others join.
    RigidBody& board = world.Get(world.Add(table));
    RigidBody& held = world.Get(world.Add({.pose = {{0.0f, 0.5f, 0.0f}}, .frozen = Freeze::All}));
    const BodyId crate = world.Add(Crate({1.0f, 0.5f, 0.0f}));
    // A follower wakes its neighbours until it sleeps itself, two seconds after it last moved; they
    // need two seconds more.
    for (int step = 0; step < 300; ++step) {
        // The scene hands every follower its node's pose and scale each frame, moved or not.
        board.SetPose(table.pose);
        board.SetScale(table.scale);
        held.SetPose({{0.0f, 0.5f, 0.0f}});
        held.SetScale(Vec3(1.0f));
        world.Step();
    }
    // 300 steps are five seconds, one more than the four needed. If handing over an unchanged pose
    // or scale counted as a move, the crate would still be awake.
    EXPECT_TRUE(world.Get(crate).IsSleeping());

    // A scale that really differs does count as a move and wakes the neighbour at once.
    held.SetScale(Vec3(1.5f));
    EXPECT_FALSE(world.Get(crate).IsSleeping());
}

TEST(PhysicsWorld, BulletsDefaultsDampNothingForBodiesAlreadyThereAndToCome) {
    // A second of drifting in empty space: the game's damping takes 1 - e^-0.2 of the speed away.
    const auto drift = [](SleepRule rule, bool ruleFirst) {
        // Without gravity or contacts, damping alone can change the speed.
        PhysicsWorld world(Vec3(0.0f));
        if (ruleFirst) world.SetSleepRule(rule);
        RigidBody& body = world.Get(world.Add(Crate({0.0f, 0.0f, 0.0f})));
        if (!ruleFirst) world.SetSleepRule(rule);
        body.SetLinearVelocity({2.0f, 0.0f, 0.0f});
        for (int step = 0; step < 60; ++step) world.Step();
        return body.LinearVelocity().x;
    };
    for (const bool ruleFirst : {true, false}) {
        SCOPED_TRACE(ruleFirst ? "rule first" : "body first");
        // 2 * e^-0.2 is about 1.64, so the tolerance of 0.02 clearly tells damped from undamped.
        EXPECT_NEAR(drift(SleepRule::Game, ruleFirst), 2.0f * std::exp(-0.2f), 0.02f);
        EXPECT_NEAR(drift(SleepRule::BulletDefaults, ruleFirst), 2.0f, 1e-4f);
    }
}

TEST(PhysicsWorld, ForgetsRemovedBodiesForGood) {
    PhysicsWorld world;
    const BodyId first = world.Add(Crate({0.0f, 0.0f, 0.0f}, BodyKind::Static));
    world.Remove(first);
    world.Remove(first);
    const BodyId second = world.Add(Crate({0.0f, 0.0f, 0.0f}, BodyKind::Static));

    // The slot is used again, so the ids must differ in something else; otherwise the old id would
    // reach the new body.
    EXPECT_EQ(second.slot, first.slot);
    EXPECT_NE(second, first);
    EXPECT_EQ(world.Find(first), nullptr);
    EXPECT_THROW((void)world.Get(first), Error);
    EXPECT_EQ(world.BodyCount(), 1);
    const auto hit = world.CastRay({{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, second);
}

TEST(PhysicsWorld, RefusesSettingsThatMakeNoBody) {
    // kLayerCount is one past the last layer, and the mass rule is checked for kinematic bodies as
    // well.
    const std::vector<std::pair<std::string, BodySettings>> cases{
        {"no mass", {.mass = 0.0f}},
        {"a kinematic body without mass", {.kind = BodyKind::Kinematic, .mass = -1.0f}},
        {"no such layer", {.layer = kLayerCount}},
        {"a hull without corners", {.collider = HullCollider{}}},
        {"a flat box", {.collider = BoxCollider{{1.0f, 0.0f, 1.0f}}}},
        {"a sphere without radius", {.collider = SphereCollider{0.0f}}},
    };
    PhysicsWorld world;
    for (const auto& [name, settings] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(world.Add(settings), Error);
    }
    // A refused Add must not leave a half-made body in the world.
    EXPECT_EQ(world.BodyCount(), 0);
}

}  // namespace
}  // namespace zindora
