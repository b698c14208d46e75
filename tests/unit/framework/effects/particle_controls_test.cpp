/*
 * Checks when effect helpers finish, on an engine whose clock moves a tenth of a second a frame.
 * Each particle test builds a short burst through the fixture, starts it, then runs frames to just
 * before and just after the expected end. The outcome is read from the status, the completion
 * count and whether the node still lives. The last test covers the line renderer's list of points
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/world3d/particle_system.h"
#include "framework/effects/line_renderer_3d.h"
#include "framework/effects/particle_system_control.h"
#include "framework/effects/particle_system_info.h"
#include "unit/framework/effects/effects_fixture.h"

namespace zindora::test {
namespace {

class ParticleControls : public EngineTest {
public:
    /// A burst whose particles live half a second, and a control of the kind asked for.
    template <class Control>
    Control& MakeBurst() {
        // The system emits nothing by itself: awake play is off and the rate is zero, so particles
        // come only from the burst once a control plays it.
        Node& node = GetEngine().Tree().Root().AddChild("Burst");
        auto& system = node.AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.rate = 0.0f;
        system.duration = 0.1f;
        system.bursts = {Vec2(0.0f, 5.0f)};
        system.startLifetime = Vec2(0.5f);
        return node.AddComponent<Control>();
    }

    // Registered with each completion callback as the object it belongs to.
    Object owner;
    int completed = 0;
};

TEST_F(ParticleControls, OnlyTheNewestPlayCountsAndAPauseHoldsIt) {
    auto& info = MakeBurst<ParticleSystemInfo>();
    Frame();
    EXPECT_EQ(info.status, ParticleSystemStatus::Stop);
    info.AddPlayCompletedCallback({&owner, [this] { ++completed; }});
    info.PlayOnce(false, 0.0f);
    Run(0.3);
    // The second play comes 0.3 s after the first. Then 0.4 s more makes 0.7 s from the first,
    // past its 0.5 s end, but only 0.4 s from the second, so the status must still be Playing.
    // Another 0.2 s passes the second end, and one completion is told, not two.
    info.PlayOnce(false, 0.0f);
    Run(0.4);
    EXPECT_EQ(info.status, ParticleSystemStatus::Playing);
    EXPECT_EQ(completed, 0);
    Run(0.2);
    EXPECT_EQ(info.status, ParticleSystemStatus::Stop);
    EXPECT_EQ(completed, 1);

    info.Play();
    info.AddDuration(0.3f, false);
    info.Pause();
    // Runs past the 0.3 s duration added above, whose end must not turn Pause into Stop.
    Run(0.5);
    EXPECT_EQ(info.status, ParticleSystemStatus::Pause);
    EXPECT_TRUE(info.GetNode().GetComponent<ParticleSystem>()->IsPaused());
}

TEST_F(ParticleControls, AStopThatDestroysWaitsForTheLivingParticles) {
    auto& info = MakeBurst<ParticleSystemInfo>();
    info.status = ParticleSystemStatus::Playing;
    // A Ref tests false once its node is destroyed, so it can be asked after the node has gone,
    // when `info` can no longer be used.
    const Ref<Node> node = &info.GetNode();
    Frame();
    info.AddPlayCompletedCallback({&owner, [this] { ++completed; }});
    info.Play();
    info.Stop(true);
    // The node outlasts the stop by 1.9 s and is gone by 2.1 s; the completion callback is still
    // told, once.
    Run(1.9);
    EXPECT_TRUE(node);
    Run(0.2);
    EXPECT_FALSE(node);
    EXPECT_EQ(completed, 1);
}

TEST_F(ParticleControls, ASelfCleaningEffectHidesOrGoesAfterItsWait) {
    struct Case {
        ParticleSystemOperateType operate;
        float delay;
        double before;
        double after;
    };
    // With no delay the wait is the burst's own length: 0.5 s for its particles to die.
    const Case cases[] = {
        {ParticleSystemOperateType::Hide, 0.0f, 0.4, 0.2},
        {ParticleSystemOperateType::Destroy, 0.0f, 0.4, 0.2},
        {ParticleSystemOperateType::Destroy, 1.0f, 0.9, 0.2},
    };
    for (const Case& each : cases) {
        auto& control = MakeBurst<ParticleSystemControl>();
        control._kOperateType = each.operate;
        control._fDelay = each.delay;
        control._funcComplete = {&owner, [this] { ++completed; }};
        const Ref<Node> node = &control.GetNode();
        completed = 0;
        // No Play call is needed: the control starts by itself as frames run. The two runs bracket
        // the wait, 0.4 and 0.6 s around 0.5, or 0.9 and 1.1 s around a delay of 1.
        Run(each.before);
        EXPECT_EQ(completed, 0);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->IsActiveSelf());
        Run(each.after);
        EXPECT_EQ(completed, 1);
        if (each.operate == ParticleSystemOperateType::Hide) {
            ASSERT_TRUE(node);
            EXPECT_FALSE(node->IsActiveSelf());
            // Hiding leaves the node in the tree, so it is destroyed by hand before the next case
            // adds another "Burst".
            node->Destroy();
        } else {
            EXPECT_FALSE(node);
        }
        Frame();
    }
}

TEST_F(ParticleControls, AnEmptyLineHasNoPoints) {
    Node& node = GetEngine().Tree().Root().AddChild("Line");
    node.AddComponent<Line3D>();
    auto& line = node.AddComponent<LineRenderer3D>();
    Frame();
    EXPECT_EQ(line.Count(), 0);
    EXPECT_EQ(line.Last(0), Vec3(0.0f));
    line.Add(Vec3(1.0f, 0.0f, 0.0f));
    line.Add(Vec3(2.0f, 0.0f, 0.0f));
    // Last counts back from the newest point: 0 is the one at x = 2, 1 the one before it.
    EXPECT_EQ(line.Last(1), Vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace zindora::test
