/*
 * Checks play, pause, stop and self-cleaning on an effect drawn in interface space. Effect builds
 * the node and DurationOf measures it, so most waits follow the measured length instead of a fixed
 * number. Each test starts the effect, runs frames to either side of the expected end and compares
 * status, callbacks and the node's life.
 */
#include <gtest/gtest.h>

#include "engine/world3d/particle_system.h"
#include "framework/effects/particle_system_control.h"
#include "framework/effects/particle_system_info.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// An effect of the interface of two seconds: one of emission and one of the last particles' life.
class ParticleEffectsTest : public EngineTest {
public:
    // The node is inactive while the system is added and set up, so playOnAwake is already off
    // when the node becomes active.
    Node& Effect(const char* name) {
        Node& node = GetEngine().Tree().Root().AddChild(name);
        node.SetActive(false);
        auto& particle = node.AddComponent<ParticleSystem>();
        particle.space = ParticleSpace::Interface;
        particle.duration = 1.0f;
        particle.playOnAwake = false;
        node.SetActive(true);
        return node;
    }
    // Shared by the tests so that they all measure with the same flags.
    static float DurationOf(const Node& node) {
        return ParticleSystem::ParticleDuration(node, true, false, false);
    }
};

TEST_F(ParticleEffectsTest, PlayingTwiceStopsOnceAfterTheSecondDuration) {
    Node& node = Effect("Stars");
    auto& info = node.AddComponent<ParticleSystemInfo>();
    int completed = 0;
    // An Unowned callback captures locals by reference, so they must outlive every frame that
    // could still call it.
    info.AddPlayCompletedCallback(Unowned([&] { ++completed; }));
    const float duration = DurationOf(node);
    ASSERT_GT(duration, 0.0f);
    info.PlayOnce(false, 0.0f, true);
    Run(duration / 2);
    info.PlayOnce(false, 0.0f, true);
    // With a duration of 2 s, this ends 2.8 s after the first play but 1.8 s after the second, so
    // only a forgotten first timer leaves the status at Playing. The next 0.4 s reaches 2.2 s and
    // stops it.
    Run(duration - 0.2);
    EXPECT_EQ(info.status, ParticleSystemStatus::Playing) << "the first timer was forgotten";
    EXPECT_EQ(completed, 0);
    Run(0.4);
    EXPECT_EQ(info.status, ParticleSystemStatus::Stop);
    EXPECT_EQ(completed, 1);
    // Two more durations give a leftover timer time to fire; the count must stay at one.
    Run(duration * 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(ParticleEffectsTest, APauseBeforeTheTimerKeepsTheEffectPausedAndADestroyComesLater) {
    Node& paused = Effect("Paused");
    auto& info = paused.AddComponent<ParticleSystemInfo>();
    // The duration is added before Play and Pause, and the 1 s run passes its 0.5 s end while the
    // effect is paused.
    info.AddDuration(0.5f, false, true);
    info.Play(true);
    info.Pause(true);
    Run(1.0);
    EXPECT_EQ(info.status, ParticleSystemStatus::Pause);
    EXPECT_TRUE(paused.GetComponent<ParticleSystem>()->IsPaused());

    Node& going = Effect("Going");
    auto& goingInfo = going.AddComponent<ParticleSystemInfo>();
    bool told = false;
    goingInfo.AddPlayCompletedCallback(Unowned([&] { told = true; }));
    // The id can be asked after the node is destroyed, while `going` and `goingInfo` must not be
    // touched from then on.
    const ObjectId id = going.Id();
    goingInfo.Play(true);
    goingInfo.Stop(true, true);
    // After 1.5 s the stop has neither told the callback nor changed the status, so `goingInfo`
    // can still be read. By 2.5 s the callback has run and the node is gone.
    Run(1.5);
    EXPECT_FALSE(told);
    EXPECT_EQ(goingInfo.status, ParticleSystemStatus::Playing);
    Run(1.0);
    EXPECT_TRUE(told);
    EXPECT_FALSE(id.IsAlive());
}

TEST_F(ParticleEffectsTest, AControlHidesOrDestroysItsObjectAfterItsWait) {
    struct Case {
        ParticleSystemControl::ParticleSystemOperateType type;
        float delay;
    };
    using Type = ParticleSystemControl::ParticleSystemOperateType;
    for (const Case c : {Case{Type::Hide, 0.5f}, Case{Type::Destroy, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Node& node = Effect("Burst");
        auto& control = node.AddComponent<ParticleSystemControl>();
        control._kOperateType = c.type;
        control._fDelay = c.delay;
        int completed = 0;
        control.Play(Unowned([&] { ++completed; }));
        const ObjectId id = node.Id();
        // A delay of zero means the effect's own duration. Hide waits 0.5 s and is looked at after
        // 0.3 and 0.7 s; Destroy waits the measured length and is looked at 0.2 s to either side.
        const double wait = c.delay != 0.0f ? c.delay : DurationOf(node);
        Run(wait - 0.2);
        EXPECT_EQ(completed, 0);
        Run(0.4);
        EXPECT_EQ(completed, 1);
        if (c.type == Type::Hide) {
            EXPECT_FALSE(node.IsActiveSelf());
            // Only the hidden node is still there to destroy; in the other case `node` refers to a
            // destroyed object and only `id` is read.
            node.Destroy();
        } else {
            EXPECT_FALSE(id.IsAlive());
        }
        Frame();
    }
}

}  // namespace
}  // namespace zindora::test
