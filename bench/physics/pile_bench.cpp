// What a pile of 150 toys costs while it falls, once it sleeps, and what a tap's ray costs on it.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"

namespace zindora {
namespace {

constexpr int kToys = 150;
constexpr int kStepsToSleep = 900;

std::vector<Vec3> Lump(RandomStream& random) {
    std::vector<Vec3> corners(32);
    for (Vec3& corner : corners) {
        const Vec3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        corner = glm::normalize(direction + Vec3(0.0f, 0.0f, 1e-3f)) * Vec3(0.6f, 0.45f, 0.4f);
    }
    return corners;
}

std::unique_ptr<PhysicsWorld> MakePile(std::uint64_t seed) {
    RandomStream random(seed);
    auto world = std::make_unique<PhysicsWorld>();
    world->Add(
        {.collider = BoxCollider{{6.0f, 0.5f, 6.0f}}, .kind = BodyKind::Static, .pose = {{0, -0.5f, 0}}});
    for (const Vec3 wall : {Vec3(4.5f, 10, 0), Vec3(-4.5f, 10, 0), Vec3(0, 10, 4.5f), Vec3(0, 10, -4.5f)}) {
        const Vec3 half = wall.x != 0.0f ? Vec3(0.5f, 10.0f, 5.0f) : Vec3(5.0f, 10.0f, 0.5f);
        world->Add({.collider = BoxCollider{half}, .kind = BodyKind::Static, .pose = {wall}});
    }
    const std::vector<Vec3> shapes[] = {Lump(random), Lump(random), Lump(random)};
    for (int i = 0; i < kToys; ++i) {
        const Vec3 place{random.Range(-3.5f, 3.5f), random.Range(1.0f, 12.0f), random.Range(-3.5f, 3.5f)};
        const Vec3 angles{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)};
        world->Add({.collider = HullCollider{shapes[i % 3]},
                    .pose = {place, RotationFromAngles(angles)},
                    .layer = 10});
    }
    return world;
}

/// The first second after the drop, when everything moves and collides.
void PileFalling(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakePile(1);
        state.ResumeTiming();
        for (int step = 0; step < 60; ++step) world->Step();
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(PileFalling)->Unit(benchmark::kMillisecond);

/// Steps of the same pile once it has gone to sleep, as it waits for the next tap.
void PileAsleep(benchmark::State& state) {
    auto world = MakePile(1);
    for (int step = 0; step < kStepsToSleep; ++step) world->Step();
    for (auto _ : state) world->Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PileAsleep)->Unit(benchmark::kMillisecond);

/// The nine rays of one tap into the settled pile.
void TapRays(benchmark::State& state) {
    auto world = MakePile(1);
    for (int step = 0; step < kStepsToSleep; ++step) world->Step();
    for (auto _ : state) {
        for (int ray = 0; ray < 9; ++ray) {
            const Vec3 origin{-2.0f + 0.5f * static_cast<float>(ray), 20.0f, 0.3f};
            benchmark::DoNotOptimize(world->CastRay({origin, {0.0f, -1.0f, 0.0f}}, 100.0f, LayerBit(10)));
        }
    }
}
BENCHMARK(TapRays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zindora
