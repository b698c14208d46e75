/*
 * Checks the birth, ageing and drawing of particles on a clock that the tests drive by hand.
 * System makes an effect that neither starts by itself nor emits; a test sets its fields, calls
 * Play and moves time on with Simulate, so the number of living particles is known for every step.
 * Other tests ask how long an effect says it lasts, where its quads are drawn and which random
 * stream it uses.
 */
#include "engine/world3d/particle_system.h"

#include <memory>
#include <vector>

#include "engine/render/ui_draw_list.h"
#include "engine/render/world_draw_list.h"
#include "unit/engine/world3d/world3d_fixture.h"

namespace zindora::testing {
namespace {

class Particles : public World3DTest {
protected:
    /// A system that waits to be played, on a node made outside the tree so its fields come first.
    ParticleSystem& System(Node& parent, const char* name = "Effect") {
        auto node = std::make_unique<Node>(name);
        auto& system = node->AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        // With no rate, bursts are the only source of particles until a test sets one. The equal
        // pair on the next line leaves no spread, so each particle lives exactly half a second.
        system.rate = 0.0f;
        system.startLifetime = {0.5f, 0.5f};
        parent.AddChild(std::move(node));
        return system;
    }

    /// Counts after each of `steps` eighths of a second, which add up without rounding.
    static std::vector<int> Counts(ParticleSystem& system, int steps) {
        std::vector<int> counts;
        for (int i = 0; i < steps; ++i) {
            system.Simulate(0.125f);
            counts.push_back(system.ParticleCount());
        }
        return counts;
    }
};

TEST_F(Particles, RateBurstsAndLifetimesOnAFixedClock) {
    struct Case {
        const char* what;
        float rate;
        // Each pair is a time in seconds and a number of particles.
        std::vector<Vec2> bursts;
        bool looping;
        std::vector<int> counts;
    };
    // Half a second is four steps. In the bursts case 6 are born in step 1 and 3 in step 3, which
    // begins at 0.25 s: 9 live through steps 3 and 4, 3 are left when the first 6 go, and none
    // from step 7.
    const Case cases[] = {
        // Eight a second, each living half a second, for one second: four alive, then the last die.
        {"rate", 8.0f, {}, false, {1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0}},
        {"bursts", 0.0f, {{0.0f, 6.0f}, {0.25f, 3.0f}}, false, {6, 6, 9, 9, 3, 3, 0, 0, 0, 0, 0, 0}},
        // A looping system bursts again at the start of each one-second cycle.
        {"loop", 0.0f, {{0.0f, 4.0f}}, true, {4, 4, 4, 4, 0, 0, 0, 0, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = System(*scene, c.what);
        system.rate = c.rate;
        system.bursts = c.bursts;
        system.looping = c.looping;
        system.Play();
        EXPECT_EQ(Counts(system, 12), c.counts) << c.what;
        // After 1.5 s the systems that don't loop have neither births to come nor particles left;
        // the looping one stays alive.
        EXPECT_EQ(system.IsAlive(), c.looping) << c.what;
    }
}

TEST_F(Particles, StopPauseAndClear) {
    ParticleSystem& system = System(*scene);
    system.rate = 8.0f;
    system.looping = true;
    system.Play();
    EXPECT_EQ(Counts(system, 3), (std::vector<int>{1, 2, 3}));
    system.Pause();
    // A pause stops births and ageing alike: left running, the next step would have shown a fourth
    // particle.
    EXPECT_EQ(Counts(system, 3), (std::vector<int>{3, 3, 3}));
    // Play after a pause goes on with the three living particles rather than starting afresh. Stop
    // then ends the births while they remain, so the system is alive but not playing.
    system.Play();
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // The living finish their half second; nothing new is born.
    EXPECT_EQ(Counts(system, 5), (std::vector<int>{3, 2, 1, 0, 0}));
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    Counts(system, 3);
    // The second flag removes the living at once, unlike the plain Stop above; the first extends
    // the call to child systems, which the next test relies on.
    system.Stop(true, true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(Particles, ChildrenPlayAndStopTogether) {
    ParticleSystem& parent = System(*scene, "Parent");
    ParticleSystem& child = System(parent.GetNode(), "Child");
    for (ParticleSystem* system : {&parent, &child}) system->bursts = {{0.0f, 2.0f}};
    // False leaves the child stopped, so simulating it makes nothing. Play without an argument
    // reaches the child through the tree, and its burst of 2 appears.
    parent.Play(false);
    parent.Simulate(0.1f);
    child.Simulate(0.1f);
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Play();
    parent.Simulate(0.1f);
    child.Simulate(0.1f);
    EXPECT_EQ(child.ParticleCount(), 2);
    parent.Stop(true, true);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(Particles, DurationsAsTheEffectsWaitForThem) {
    struct Case {
        bool emission;
        bool looping;
        float rate;
        Vec2 delay;
        Vec2 life;
        float duration;
        bool allowLoop;
        float expected;
    };
    // With a rate, the answer is the longest delay plus the longer of duration and longest life:
    // 0.5 + 2 = 2.5 in the fifth case, and 3 rather than 2 + 3 in the last. Without a rate the
    // duration drops out, so the fourth gives 0.3 + 1.5 = 1.8 despite its 5. No emission gives 0,
    // and -1 marks a loop that may not be counted.
    const Case cases[] = {
        {false, false, 10, {0, 0}, {1, 1}, 2, false, 0.0f},
        {true, true, 10, {0, 0}, {1, 1}, 2, false, -1.0f},
        {true, true, 10, {0, 0}, {1, 1}, 2, true, 2.0f},
        {true, false, 0, {0.1f, 0.3f}, {0.5f, 1.5f}, 5, false, 1.8f},
        {true, false, 10, {0, 0.5f}, {0.5f, 1.0f}, 2, false, 2.5f},
        {true, false, 10, {0, 0}, {1, 3}, 2, false, 3.0f},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = System(*scene);
        system.emission = c.emission;
        system.looping = c.looping;
        system.rate = c.rate;
        system.startDelay = c.delay;
        system.startLifetime = c.life;
        system.duration = c.duration;
        EXPECT_FLOAT_EQ(system.Duration(c.allowLoop), c.expected);
        system.GetNode().Destroy();
    }
}

TEST_F(Particles, TheParticleDurationOfANodeTakesItsLongestActiveSystem) {
    Node& effect = scene->AddChild("Effect");
    // With no system on or under the node the answer is -1, the same value a loop gives.
    EXPECT_EQ(ParticleSystem::ParticleDuration(effect), -1.0f);
    ParticleSystem& flash = System(effect, "Flash");
    flash.duration = 0.5f;
    ParticleSystem& smoke = System(effect, "Smoke");
    smoke.duration = 2.0f;
    ParticleSystem& glow = System(effect, "Glow");
    // A loop counts as -1 here, so it never wins over the finite systems beside it.
    glow.looping = true;
    EXPECT_FLOAT_EQ(ParticleSystem::ParticleDuration(effect), 0.5f) << "bursts alone: delay and life";
    flash.rate = smoke.rate = 5.0f;
    // With a rate the duration counts again: Flash gives the larger of 0.5 and 0.5, Smoke the
    // larger of 2.0 and 0.5.
    EXPECT_FLOAT_EQ(ParticleSystem::ParticleDuration(effect), 2.0f);
    EXPECT_FLOAT_EQ(ParticleSystem::ParticleDuration(flash.GetNode(), false), 0.5f);
    smoke.GetNode().SetActive(false);
    EXPECT_FLOAT_EQ(ParticleSystem::ParticleDuration(effect), 0.5f);
    // The second argument takes in the children and the third the inactive nodes, which brings
    // back Smoke's 2.0. With the children left out, Effect has no system of its own and the answer
    // is -1.
    EXPECT_FLOAT_EQ(ParticleSystem::ParticleDuration(effect, true, true), 2.0f);
    EXPECT_FLOAT_EQ(ParticleSystem::ParticleDuration(effect, false), -1.0f);
}

TEST_F(Particles, WorldParticlesGoToTheCamerasAndInterfaceOnesToTheInterface) {
    ParticleSystem& world = System(*scene, "World");
    ParticleSystem& ui = System(*scene, "Ui");
    ui.space = ParticleSpace::Interface;
    ui.GetNode().SetLocalPosition({1.0f, 0.0f, 2.0f});
    for (ParticleSystem* system : {&world, &ui}) {
        system->bursts = {{0.0f, 5.0f}};
        // Below the burst of 5, so the cap decides the count. The zero speed on the next line
        // keeps the particles at their node, which the exact positions at the end need.
        system->maxParticles = 3;
        system->startSpeed = {0.0f, 0.0f};
        system->Play();
        system->Simulate(0.1f);
        EXPECT_EQ(system->ParticleCount(), 3);
    }
    world3d.Collect();
    ASSERT_EQ(world3d.Draw().CameraCount(), 1);
    // Each particle is two triangles, six indices. Had the interface system been collected too,
    // there would be 36.
    EXPECT_EQ(world3d.Draw().ListAt(0).Indices().size(), 3u * 6u) << "the world system alone, as quads";
    UiDrawList list;
    // The interface system writes into the list it is handed, with no camera in between.
    ui.AddTo(list);
    EXPECT_EQ(list.Indices().size(), 3u * 6u);
    // On the interface the node's world x and z are interface units a hundred times larger.
    EXPECT_FLOAT_EQ(ui.Particles()[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(ui.Particles()[0].position.y, 200.0f);
}

TEST_F(Particles, ParticlesDrawChanceFromTheOrnamentStreamOnly) {
    ParticleSystem& system = System(*scene);
    system.bursts = {{0.0f, 8.0f}};
    system.startSpeed = {1.0f, 3.0f};
    system.startSize = {0.1f, 0.4f};
    system.Play();
    system.Simulate(0.1f);
    // The second step gives particles born in the first one time to travel, so that their
    // positions can differ.
    system.Simulate(0.1f);
    const std::vector<Particle> first(system.Particles().begin(), system.Particles().end());
    EXPECT_NE(first[0].position, first[1].position);
    EXPECT_NE(first[0].size, first[1].size);
    // Ornaments never draw from the game's stream, which stays where the seed put it.
    RandomStream fresh(7);
    // This needs a game stream seeded with 7 from which nothing has drawn yet: a single draw by
    // the particles would put it one value ahead of the fresh stream.
    EXPECT_EQ(Random::Game().NextBits(), fresh.NextBits());
}

}  // namespace
}  // namespace zindora::testing
