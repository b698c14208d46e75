/*
 * Drops, pushes and spins bodies in small physics worlds and compares where they end up with
 * values worked out by hand. Each case builds its own PhysicsWorld, so nothing carries over
 * between cases. The usual path is to Add a description, Get the body by the id that comes back,
 * act on it, step the world and read its pose or velocity. References from Get are still used
 * after further Adds, so the tests rely on bodies staying where they are in memory. Box colliders
 * are given by half extents, which is where most of the expected resting heights come from.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/physics/physics_world.h"
#include "unit/engine/physics/physics_shapes.h"

namespace zindora {
namespace {

// One step is a sixtieth of a second, as the Force case further down shows: 120 on a mass of 2
// gives a speed of 1 after one step. So 120 steps are two seconds and 30 are half a second.
void StepFor(PhysicsWorld& world, int steps) {
    for (int step = 0; step < steps; ++step) world.Step();
}

/// The angle between two rotations, in radians.
float Turned(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Without that, two equal rotations could read as a full turn apart.
    const float cosine = std::abs(from.w * to.w + from.x * to.x + from.y * to.y + from.z * to.z);
    // The dot product is the cosine of half the angle, hence the doubling. Rounding can lift it
    // just above 1, where acos gives NaN, so it is capped first.
    return 2.0f * std::acos(std::min(cosine, 1.0f));
}

// Launches a tilted body over a ramp and checks each axis in both directions: frozen ones must not
// move and free ones must. The second half keeps a case from passing merely because nothing
// happened.
TEST(RigidBody, KeepsFrozenAxesWhateverPushesIt) {
    struct Case {
        std::string name;
        Freeze frozen;
    };
    const std::vector<Case> cases{
        {"one position axis", Freeze::PositionX},
        {"height", Freeze::PositionY},
        {"no horizontal drift", Freeze::PositionX | Freeze::PositionZ},
        {"rotation", Freeze::Rotation},
        {"vertical only", Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation},
        {"everything", Freeze::All},
    };
    for (const auto& [name, frozen] : cases) {
        SCOPED_TRACE(name);
        PhysicsWorld world;
        // A ramp under the body, so that landing pushes it sideways and turns it.
        world.Add({.collider = BoxCollider{{4.0f, 0.5f, 4.0f}},
                   .kind = BodyKind::Static,
                   .pose = {{0.0f, -1.0f, 0.0f}, RotationFromAngles({20.0f, 0.0f, 30.0f})}});
        // Off centre and already turned, so a body that snapped back to zero on a frozen axis
        // would be noticed.
        const BodyPose start{{0.3f, 2.0f, -0.2f}, RotationFromAngles({10.0f, 40.0f, 0.0f})};
        RigidBody& body = world.Get(world.Add({.pose = start, .frozen = frozen}));
        // The push has a part along each axis and the spin one about each, so free axes have a
        // reason to move even before the landing.
        body.AddForce({3.0f, 2.0f, -3.0f}, ForceMode::VelocityChange);
        body.SetAngularVelocity({2.0f, 3.0f, 1.0f});
        StepFor(world, 120);

        const BodyPose end = body.Pose();
        // Listed in the order x, y, z, because the loop uses one index for both the flag and the
        // component of the position.
        const Freeze axes[] = {Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ};
        for (int axis = 0; axis < 3; ++axis) {
            if (Includes(frozen, axes[axis])) {
                // Compared exactly, since a frozen coordinate may not drift even by rounding.
                EXPECT_EQ(end.position[axis], start.position[axis]) << "axis " << axis;
            } else {
                EXPECT_NE(end.position[axis], start.position[axis]) << "axis " << axis;
            }
        }
        if (Includes(frozen, Freeze::Rotation)) {
            // The largest float below 1 already gives about 7e-4 radians in Turned, so this limit
            // holds only when the cosine rounds to 1 or more.
            EXPECT_LT(Turned(start.rotation, end.rotation), 1e-4f);
        } else {
            EXPECT_GT(Turned(start.rotation, end.rotation), 0.1f);
        }
    }
}

// Shelf and crate are both half a unit from centre to face, so a crate at rest on a shelf at 3 has
// its centre at 3 + 0.5 + 0.5 = 4.
TEST(RigidBody, FrozenBodyHoldsUpWhatFallsOnIt) {
    PhysicsWorld world;
    RigidBody& shelf = world.Get(world.Add({.pose = {{0.0f, 3.0f, 0.0f}}, .frozen = Freeze::All}));
    RigidBody& crate = world.Get(world.Add(Crate({0.0f, 5.0f, 0.0f})));
    StepFor(world, 120);
    EXPECT_EQ(shelf.Pose().position, Vec3(0.0f, 3.0f, 0.0f));
    EXPECT_NEAR(crate.Pose().position.y, 4.0f, 0.05f);
    // Frozen on all axes the body follows its node; leaving even some axes free ends that, as the
    // check after the release shows.
    EXPECT_TRUE(shelf.FollowsItsNode());

    // Released, both fall together.
    shelf.SetFrozen(Freeze::PositionX);
    EXPECT_FALSE(shelf.FollowsItsNode());
    // Half a second of free fall at 9.81 covers about 1.2 units, enough for both to drop the one
    // unit asked for.
    StepFor(world, 30);
    EXPECT_LT(shelf.Pose().position.y, 2.0f);
    EXPECT_LT(crate.Pose().position.y, 3.0f);
}

// Runs the same hold and release through two different switches. Each entry turns "held" into its
// own setter, and gravity has to negate it because holding means switching gravity off.
TEST(RigidBody, SwitchesOfGravityAndKinematicHoldItUpAndLetItFall) {
    const std::vector<std::pair<std::string, std::function<void(RigidBody&, bool)>>> switches{
        {"gravity", [](RigidBody& body, bool held) { body.SetUseGravity(!held); }},
        {"kinematic", [](RigidBody& body, bool held) { body.SetKinematic(held); }},
    };
    for (const auto& [name, hold] : switches) {
        SCOPED_TRACE(name);
        PhysicsWorld world;
        RigidBody& body = world.Get(world.Add(Crate({0.0f, 5.0f, 0.0f})));
        hold(body, true);
        StepFor(world, 30);
        // Exact on purpose: a held body gains no speed at all, not just a little.
        EXPECT_EQ(body.Pose().position.y, 5.0f);
        EXPECT_EQ(body.LinearVelocity(), Vec3(0.0f));

        // The body has been at rest for 30 steps by now, so the switch must also set a resting
        // body moving again.
        hold(body, false);
        StepFor(world, 30);
        EXPECT_LT(body.Pose().position.y, 4.0f);
    }
}

// Impulse and Force are divided by the mass, while VelocityChange and Acceleration ignore it;
// Force and Acceleration are also multiplied by the step time. For the mass of 2 that gives 4 / 2
// = 2, 4, 120 / 2 / 60 = 1 and 60 / 60 = 1.
TEST(RigidBody, TakesEachKindOfPushAsItsModeSays) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        float speed;
    };
    // A body of mass 2 in a world without gravity, over one step.
    const std::vector<Case> cases{
        {ForceMode::Impulse, {4.0f, 0.0f, 0.0f}, 2.0f},
        {ForceMode::VelocityChange, {4.0f, 0.0f, 0.0f}, 4.0f},
        {ForceMode::Force, {120.0f, 0.0f, 0.0f}, 1.0f},
        {ForceMode::Acceleration, {60.0f, 0.0f, 0.0f}, 1.0f},
    };
    for (const auto& [mode, push, speed] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        PhysicsWorld world(Vec3(0.0f));
        // Damping is switched off so that the speed after the push is exactly what the mode gives
        // it and stays so.
        RigidBody& body = world.Get(world.Add({.mass = 2.0f, .linearDamping = 0.0f}));
        body.AddForce(push, mode);
        world.Step();
        EXPECT_NEAR(body.LinearVelocity().x, speed, 1e-4f);
        // A push lasts for one step. If a Force were kept for the next one, the speed would read 2
        // here instead of 1.
        world.Step();
        EXPECT_NEAR(body.LinearVelocity().x, speed, 1e-4f);
    }
}

// The tangents are 0.577 for 30 degrees, below the friction of 0.7, then 0.839 for 40 degrees
// against 0.7 and 0.364 for 20 degrees against 0.3, so the first crate stays and the other two
// slide.
TEST(RigidBody, SlidesOnlyDownSlopesSteeperThanItsFriction) {
    struct Case {
        float slope;
        float friction;
        bool slides;
    };
    // Both surfaces share one friction, so they slide where the slope's tangent passes it.
    const std::vector<Case> cases{{30.0f, 0.7f, false}, {40.0f, 0.7f, true}, {20.0f, 0.3f, true}};
    for (const auto& [slope, friction, slides] : cases) {
        SCOPED_TRACE(slope);
        PhysicsWorld world;
        const Quat tilt = RotationFromAngles({0.0f, 0.0f, slope});
        world.Add({.collider = BoxCollider{{10.0f, 0.5f, 10.0f}},
                   .kind = BodyKind::Static,
                   .pose = {{0.0f, -0.5f, 0.0f}, tilt},
                   .friction = friction});
        // From the ramp's centre, half its thickness along the tilted normal reaches the surface
        // and another half unit reaches the crate's centre. The crate starts flush, so no drop or
        // bounce is mistaken for sliding.
        const BodyPose start{
            tilt * Vec3(0.0f, 0.5f, 0.0f) + Vec3(0.0f, -0.5f, 0.0f) + tilt * Vec3(0.0f, 0.5f, 0.0f), tilt};
        RigidBody& crate = world.Get(world.Add({.pose = start, .friction = friction}));
        StepFor(world, 60);
        EXPECT_EQ(glm::distance(crate.Pose().position, start.position) > 0.3f, slides);
    }
}

TEST(RigidBody, LetsBodiesThroughATriggerThatStillStopsRays) {
    PhysicsWorld world;
    world.Add(Table());
    RigidBody& gate = world.Get(world.Add({.collider = BoxCollider{{2.0f, 0.1f, 2.0f}},
                                           .kind = BodyKind::Static,
                                           .pose = {{0.0f, 2.0f, 0.0f}},
                                           .isTrigger = true}));
    // It starts above the gate, whose top is at 2.1, and comes to rest on the table at 0.5, which
    // it can reach only by passing through.
    RigidBody& crate = world.Get(world.Add(Crate({0.0f, 4.0f, 0.0f})));
    StepFor(world, 90);
    EXPECT_NEAR(crate.Pose().position.y, 0.5f, 0.05f);
    // Cast from above everything, so the gate is the first thing in its way, ahead of the crate
    // and the table.
    const auto hit = world.CastRay({{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 20.0f, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, gate.Id());

    // Made solid, it lifts nothing that is already through, but catches what comes next.
    gate.SetTrigger(false);
    // With the gate solid, the second crate rests at 2.0 + 0.1 + 0.5 = 2.6.
    RigidBody& next = world.Get(world.Add(Crate({0.0f, 4.0f, 0.0f})));
    StepFor(world, 90);
    EXPECT_NEAR(next.Pose().position.y, 2.6f, 0.05f);
    EXPECT_NEAR(crate.Pose().position.y, 0.5f, 0.05f);
}

// Neither an impulse nor a set velocity moves a kinematic or a static body, and both calls are
// accepted quietly. Turning a static body kinematic is an error instead.
TEST(RigidBody, IgnoresPushesUnlessDynamic) {
    PhysicsWorld world;
    RigidBody& kinematic = world.Get(world.Add(Crate({0.0f, 2.0f, 0.0f}, BodyKind::Kinematic)));
    RigidBody& wall = world.Get(world.Add(Crate({3.0f, 2.0f, 0.0f}, BodyKind::Static)));
    for (RigidBody* body : {&kinematic, &wall}) {
        body->AddForce({0.0f, 50.0f, 0.0f}, ForceMode::Impulse);
        body->SetLinearVelocity({1.0f, 0.0f, 0.0f});
    }
    StepFor(world, 10);
    EXPECT_EQ(kinematic.Pose().position, Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(wall.Pose().position, Vec3(3.0f, 2.0f, 0.0f));
    EXPECT_THROW(wall.SetKinematic(true), Error);
}

// Pose speaks of the node's origin although the body turns about its centre of mass. The hull's
// centre is (2, 0.5, 0.5) from the origin, so mixing up the two points would show at once.
TEST(RigidBody, SpeaksOfItsNodeWhileTurningAboutItsCentreOfMass) {
    PhysicsWorld world(Vec3(0.0f));
    // All of the hull lies to one side of the node's origin.
    const BodyPose start{{1.0f, 2.0f, 3.0f}, RotationFromAngles({0.0f, 90.0f, 0.0f})};
    RigidBody& body = world.Get(
        world.Add({.collider = HullCollider{CubeCorners(Vec3(1.0f, 0.0f, 0.0f), Vec3(3.0f, 1.0f, 1.0f))},
                   .pose = start}));
    EXPECT_NEAR(glm::distance(body.Pose().position, start.position), 0.0f, 1e-5f);

    // Scaling moves the centre of mass to (4, 1, 1) in the node's own axes, yet the reported
    // origin has to stay put.
    body.SetScale(Vec3(2.0f));
    EXPECT_NEAR(glm::distance(body.Pose().position, start.position), 0.0f, 1e-5f);

    // Spinning on the spot about its centre carries the node's origin round it.
    body.SetAngularVelocity({0.0f, 3.0f, 0.0f});
    StepFor(world, 30);
    // Worked out from the starting pose. Without gravity the spin leaves the centre in place, so
    // the origin must keep its distance of about 4.24 from it while moving along a circle.
    const Vec3 centre = start.position + start.rotation * Vec3(4.0f, 1.0f, 1.0f);
    EXPECT_NEAR(glm::distance(body.Pose().position, centre), glm::length(Vec3(4.0f, 1.0f, 1.0f)), 1e-3f);
    EXPECT_GT(glm::distance(body.Pose().position, start.position), 1.0f);
}

}  // namespace
}  // namespace zindora
