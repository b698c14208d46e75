// A frame in which nothing new happens must not allocate: a phone's game runs for hours, and
// allocation in every frame shows as stutter. This binary replaces the allocation operators to count
// them, so it stands apart from the other tests. The frames run on this thread, and only this
// thread's allocations count: the software renderer's own workers are not the game's.

#include <gtest/gtest.h>

#include "app/game.h"
#include "bench/allocation_count.h"
#include "engine/engine.h"
#include "engine/platform/offscreen_context.h"
#include "engine/scene/component_type.h"
#include "unit/scratch_folder.h"

namespace zindora {
namespace {

/// Turns a little every frame, as a spinning ray or a waiting hand would.
class Spinner : public Component {
public:
    static void Declare(Declaration<Spinner>&) {}
    float angle = 0.0f;

protected:
    void Update() override {
        angle += Clock::Get().Delta();
        GetNode().SetLocalRotation(RotationFromAngles({0.0f, angle, 0.0f}));
    }
};
ZINDORA_COMPONENT(Spinner);

Routine Blink(Node& node) {
    for (;;) {
        co_await Seconds(0.25f);
        node.SetLocalScale(node.LocalScale() * 1.0001f);
    }
}

}  // namespace

DeviceTime At(double seconds) {
    DeviceTime time;
    time.uptime = seconds;
    return time;
}

namespace {

TEST(IdleFrame, AllocatesNothing) {
    const test::ScratchFolder folder("idle-frame");
    EngineSetup setup;
    setup.dataDir = folder.Path();
    setup.start = At(0.0);
    setup.audio = AudioOutput::Silent;
    Engine engine(setup);

    Node& scene = engine.Tree().Root().AddChild("Scene");
    for (int i = 0; i < 100; ++i) {
        Node& node = scene.AddChild("Piece");
        node.AddComponent<Spinner>();
        Tweens::Get()
            .To(
                node.Id(), [&node] { return node.LocalPosition(); },
                [&node](Vec3 value) { node.SetLocalPosition(value); }, Vec3{1.0f, 0.0f, 2.0f}, 1.5f)
            .SetLoops(kForever, LoopType::Yoyo);
        Routines::Get().Start(node, Blink(node));
    }

    double now = 0.0;
    for (int frame = 0; frame < 120; ++frame) engine.Frame(At(now += 1.0 / 60.0));
    const std::uint64_t before = bench::ThreadAllocations();
    for (int frame = 0; frame < 240; ++frame) engine.Frame(At(now += 1.0 / 60.0));
    EXPECT_EQ(bench::ThreadAllocations() - before, 0U);
}

}  // namespace
}  // namespace zindora

namespace zindora::app {
namespace {

// The whole game at rest: a first start's level with its pile asleep and the tutorial's hand
// waiting, every frame drawn. Named with the drawing tests, which run without the leak check that
// Mesa's drivers trip.
TEST(RendererIdleFrame, TheFirstLevelAllocatesNothingOnceThePileSleeps) {
    const test::ScratchFolder folder("idle-game");
    OffscreenContext context;
    Game::Setup setup;
    setup.width = 180;
    setup.height = 320;
    setup.engine.dataDir = folder.Path();
    setup.engine.assetFolders = BuiltInAssetFolders();
    setup.engine.seed = 3;
    setup.engine.httpTiming = HttpTiming::EngineClock;
    setup.engine.audio = AudioOutput::Silent;
    Game game(setup);

    double now = 0.0;
    const auto frame = [&](bool draw) {
        now += 1.0 / 60.0;
        game.Frame(At(now));
        if (draw) game.Draw();
    };
    for (int i = 0; i < 60 * 12; ++i) frame(i % 60 == 0);
    const std::uint64_t beforeFrames = bench::ThreadAllocations();
    for (int i = 0; i < 60; ++i) frame(false);
    EXPECT_EQ(bench::ThreadAllocations() - beforeFrames, 0U) << "in frames";
    // The software driver compiles a shader variant the first time a pass meets a new state, which
    // allocates inside the driver; a second of drawn frames lets it meet them all.
    for (int i = 0; i < 60; ++i) frame(true);
    const std::uint64_t beforeDrawing = bench::ThreadAllocations();
    for (int i = 0; i < 30; ++i) frame(true);
    EXPECT_EQ(bench::ThreadAllocations() - beforeDrawing, 0U) << "in drawn frames";
}

}  // namespace
}  // namespace zindora::app
