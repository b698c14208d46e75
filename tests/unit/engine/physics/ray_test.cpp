/*
 * Casts rays into small worlds and checks which body they meet, where and in what order. Most rays
 * come from DownAt, straight down from a height of 10, so expected distances follow from the
 * height of a body's top. Casts right after a change of pose, layer, scale or enabled state, with
 * no Step between, show that the change counts at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"
#include "unit/engine/physics/physics_shapes.h"

namespace zindora {
namespace {

constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};

// kDown has length 1, so a hit at height y lies at distance 10 - y.
Ray DownAt(float x, float z = 0.0f) {
    return {{x, 10.0f, z}, kDown};
}

TEST(PhysicsRay, FindsAMovedBodyAtItsNewPlaceBeforeAnyStep) {
    struct Case {
        std::string name;
        BodyKind kind;
        Freeze frozen;
    };
    const std::vector<Case> cases{
        {"kinematic", BodyKind::Kinematic, Freeze::None},
        {"frozen", BodyKind::Dynamic, Freeze::All},
        {"static", BodyKind::Static, Freeze::None},
    };
    for (const auto& [name, kind, frozen] : cases) {
        SCOPED_TRACE(name);
        PhysicsWorld world;
        const Object owner;
        const BodyId id = world.Add(
            {.kind = kind, .pose = {{0.0f, 0.0f, 0.0f}}, .frozen = frozen, .layer = 3, .owner = owner.Id()});
        // Turning about the vertical leaves the top where it was, at 1.0 + 0.5 = 1.5, hence the
        // distance of 8.5 below.
        world.Get(id).SetPose({{5.0f, 1.0f, 0.0f}, RotationFromAngles({0.0f, 45.0f, 0.0f})});

        EXPECT_FALSE(world.CastRay(DownAt(0.0f), 20.0f, LayerBit(3)).has_value());
        const auto hit = world.CastRay(DownAt(5.0f), 20.0f, LayerBit(3));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, id);
        EXPECT_EQ(hit->owner, owner.Id());
        EXPECT_NEAR(hit->distance, 8.5f, 0.02f);
        EXPECT_NEAR(hit->point.y, 1.5f, 0.02f);
        EXPECT_NEAR(glm::distance(hit->normal, -kDown), 0.0f, 1e-3f);

        // A step must not carry the body back to where it was added.
        world.Step();
        EXPECT_TRUE(world.CastRay(DownAt(5.0f), 20.0f, LayerBit(3)).has_value());
    }
}

TEST(PhysicsRay, SeesOnlyTheLayersOfItsMask) {
    PhysicsWorld world;
    // Three bodies share one column: hidden at 4, board at 2, tray at 0. Were disabling it not
    // enough, hidden would be met first.
    const BodyId board = world.Add({.kind = BodyKind::Static, .pose = {{0.0f, 2.0f, 0.0f}}, .layer = 10});
    const BodyId tray = world.Add({.kind = BodyKind::Static, .pose = {{0.0f, 0.0f, 0.0f}}, .layer = 12});
    const BodyId hidden = world.Add({.kind = BodyKind::Static, .pose = {{0.0f, 4.0f, 0.0f}}, .layer = 10});
    world.Get(hidden).SetEnabled(false);
    const auto first = [&](LayerMask layers) {
        const auto hit = world.CastRay(DownAt(0.0f), 20.0f, layers);
        return hit ? hit->body : BodyId{};
    };

    EXPECT_EQ(first(LayerBit(10) | LayerBit(12)), board);
    EXPECT_EQ(first(LayerBit(12)), tray);
    EXPECT_EQ(first(LayerBit(14)), BodyId{});
    const auto all = world.CastRayAll(DownAt(0.0f), 20.0f, kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    // Hits come nearest first: the board's top at 2.5 lies 7.5 away, the tray's at 0.5 lies 9.5
    // away.
    EXPECT_EQ(all[0].body, board);
    EXPECT_EQ(all[1].body, tray);
    EXPECT_LT(all[0].distance, all[1].distance);

    // The guided piece alone answers while the guide runs.
    world.Get(tray).SetLayer(14);
    EXPECT_EQ(first(LayerBit(14)), tray);
    EXPECT_EQ(first(LayerBit(12)), BodyId{});
    world.Get(hidden).SetEnabled(true);
    EXPECT_EQ(first(LayerBit(10)), hidden);
}

TEST(PhysicsRay, FindsACollidersNewSizeAfterScaling) {
    const std::vector<std::pair<std::string, Collider>> colliders{
        {"hull", HullCollider{CubeCorners(Vec3(-0.5f), Vec3(0.5f))}},
        {"box", BoxCollider{}},
        {"sphere", SphereCollider{}},
    };
    for (const auto& [name, collider] : colliders) {
        SCOPED_TRACE(name);
        PhysicsWorld world;
        RigidBody& body = world.Get(world.Add({.collider = collider, .kind = BodyKind::Kinematic}));
        // 0.8 lies outside the half size of 0.5 but inside the doubled one of 1.0, which also
        // lifts the top by 0.5.
        EXPECT_FALSE(world.CastRay(DownAt(0.8f), 20.0f, kAllLayers).has_value());
        const float nearTop = world.CastRay(DownAt(0.0f), 20.0f, kAllLayers)->distance;

        body.SetScale(Vec3(2.0f));
        const auto aside = world.CastRay(DownAt(0.8f), 20.0f, kAllLayers);
        ASSERT_TRUE(aside.has_value());
        EXPECT_NEAR(world.CastRay(DownAt(0.0f), 20.0f, kAllLayers)->distance, nearTop - 0.5f, 0.03f);

        // The new scale replaces the old. If it were multiplied with the 2, the body would still
        // reach to 1.0 and this ray would hit.
        body.SetScale({1.0f, 0.5f, 1.0f});
        EXPECT_FALSE(world.CastRay(DownAt(0.8f), 20.0f, kAllLayers).has_value());
    }
}

TEST(PhysicsRay, MissesBeyondItsReachAndWithoutDirection) {
    PhysicsWorld world;
    world.Add(Crate({0.0f, 0.0f, 0.0f}, BodyKind::Static));
    // The crate's top is 9.5 below the start, so a reach of 9 falls short and 10 is enough.
    EXPECT_FALSE(world.CastRay(DownAt(0.0f), 9.0f, kAllLayers).has_value());
    EXPECT_TRUE(world.CastRay(DownAt(0.0f), 10.0f, kAllLayers).has_value());
    // A zero vector points nowhere, so the result must be a miss and not an error.
    EXPECT_FALSE(world.CastRay({{0.0f, 10.0f, 0.0f}, Vec3(0.0f)}, 20.0f, kAllLayers).has_value());
    EXPECT_TRUE(world.CastRayAll(DownAt(0.0f), 0.0f, kAllLayers).empty());
}

}  // namespace
}  // namespace zindora
