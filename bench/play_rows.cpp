/*
 * Measures a level's board as its pile falls, rests and is drawn, and how long a pile takes to
 * sleep under two sleep rules. `PlayRows` takes its figures from a single game, in an order that
 * matters: the fall is timed first, the pile settles, and only then are resting frames,
 * allocations, drawing and heap measured. `SleepRows` plays two games for each seed, one for each
 * rule. Both rely on `TimedFrame` or `Settle` to advance the game and hand back finished rows once
 * the games are gone.
 */
#include "bench/play_rows.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>
#include <malloc.h>

#include "bench/allocation_count.h"
#include "bench/bench_game.h"
#include "engine/core/error.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/world3d/body.h"

namespace zindora::bench {
namespace {

/// A level with several kinds and no lesson.
constexpr int kLevel = 3;
constexpr int kFallingPile = 300;
constexpr int kSleepingPile = 200;
/// The first second after the drop, when everything moves and collides.
constexpr int kFallingFrames = 60;
constexpr int kRestingFrames = 120;
constexpr int kDrawnFrames = 30;
constexpr double kFrame = 1.0 / 60.0;
// Game seconds, not wall time: 1800 frames of a sixtieth.
constexpr double kSettleSeconds = 30.0;
/// How far a piece may sink once woken before it counts as having slept in the air.
constexpr float kUnsupportedDrop = 0.2f;

double Milliseconds(double seconds) {
    return seconds * 1000.0;
}

/// One frame up to the finished draw list, no GL call made.
double TimedFrame(PlayBench& play) {
    // Processor time of this thread alone, so waiting and other programs do not blur the figure.
    const double start = ThreadSeconds();
    play.Frame();
    static_cast<void>(play.Game().Collect());
    return ThreadSeconds() - start;
}

/// Runs frames until the pile sleeps; the game seconds it took.
double Settle(PlayBench& play) {
    double waited = 0;
    // The pile is tested before the first frame, so one already asleep, or an empty board, gives
    // 0. Ninety frames give 1.5 seconds.
    for (; !play.PileAsleep(); waited += kFrame) {
        if (waited > kSettleSeconds) throw Error("the pile was still awake after {} seconds", kSettleSeconds);
        play.Frame();
    }
    return waited;
}

/// The pieces that sink once woken: they slept with nothing under them.
int Unsupported(PlayBench& play) {
    const std::vector<Body*> bodies = play.PieceBodies();
    std::vector<float> heights;
    heights.reserve(bodies.size());
    // All heights are noted and all bodies woken before any step is made, so each height is that
    // of the sleeping pile. The pile is left awake, so this must follow any timing of its sleep.
    for (Body* body : bodies) {
        heights.push_back(body->Rigid()->Pose().position.y);
        body->Rigid()->WakeUp();
    }
    PhysicsWorld& physics = play.Game().GetEngine().Physics();
    // Steps physics directly, half a second's worth at 60 steps a second, so that no game logic
    // moves or removes a piece meanwhile.
    for (int step = 0; step < 30; ++step) physics.Step();
    int sank = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // A fall from 1.50 to 1.25 counts, one from 1.50 to 1.35 does not: woken pieces may shift
        // a little without having hung in the air.
        if (heights[i] - bodies[i]->Rigid()->Pose().position.y > kUnsupportedDrop) ++sank;
    }
    return sank;
}

}  // namespace

std::vector<Row> PlayRows(std::uint64_t seed) {
    std::vector<Row> rows;
    double falling = 0;
    double bullet = 0;
    std::int64_t fallingSteps = 0;
    double resting = 0;
    std::uint64_t restingAllocations = 0;
    int pieces = 0;
    int kinds = 0;
    int drawCalls = 0;
    double drawnSeconds = 0;
    std::size_t heap = 0;
    // Everything read from the game is copied to the variables above inside this block, since the
    // game ends with it and the rows are made afterwards.
    std::int64_t heldByNew = 0;
    {
        PlayBench play(seed);
        play.StartLevel(kLevel);
        play.FillBoard(kFallingPile);
        pieces = play.Pieces();
        kinds = play.Kinds();
        PhysicsWorld& physics = play.Game().GetEngine().Physics();
        // Steps and stepping time are running totals, so the fall's share is the difference
        // between two readings.
        const std::int64_t firstStep = physics.StepCount();
        // The yardstick: Bullet's own steps of the same pile, in the same frames.
        const double bulletBefore = physics.SteppingSeconds();
        for (int frame = 0; frame < kFallingFrames; ++frame) falling += TimedFrame(play);
        bullet = physics.SteppingSeconds() - bulletBefore;
        fallingSteps = physics.StepCount() - firstStep;
        // Only the rest matters here, not how long it took. Without this wait the next frames
        // would still carry the cost of moving pieces.
        static_cast<void>(Settle(play));
        // The first frames at rest fill what lists and caches still grow.
        for (int frame = 0; frame < 10; ++frame) play.Frame();
        const std::uint64_t allocationsBefore = ThreadAllocations();
        // `TimedFrame` itself runs between the two allocation readings, so anything this thread
        // allocates for a frame or its draw list shows in the difference.
        for (int frame = 0; frame < kRestingFrames; ++frame) resting += TimedFrame(play);
        restingAllocations = ThreadAllocations() - allocationsBefore;

        Renderer& renderer = play.Game().GetRenderer();
        std::vector<std::uint8_t> pixels;
        // Wall time, because rendering may run on other threads, whose work `ThreadSeconds` would
        // leave out.
        const auto drawStart = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            play.Frame();
            play.Game().Draw();
            // Reading the picture back waits for the renderer to finish it, as a swap would.
            renderer.ReadPixels(pixels);
        }
        drawnSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count();
        drawCalls = renderer.DrawCalls();
        // Both heap figures are read while the game is alive; past the block its memory would be
        // gone from them.
        heap = mallinfo2().uordblks;
        heldByNew = HeldByNew();
    }
    // Means over the whole fall. With 0.120 s of frames and 0.100 s of Bullet, they are 2.0 and
    // about 1.67 ms, a ratio of 1.2, which meets the bar.
    const double fallingFrame = falling / kFallingFrames;
    const double bulletFrame = bullet / kFallingFrames;
    rows.push_back({.what = fmt::format("frame to draw list, {} pieces falling", pieces),
                    .figure = fmt::format("{:.3f} ms", Milliseconds(fallingFrame)),
                    .yardstick = fmt::format("{:.3f} ms Bullet alone", Milliseconds(bulletFrame)),
                    .ratio = fallingFrame / bulletFrame,
                    .bar = "<= 1.25",
                    .met = fallingFrame <= 1.25 * bulletFrame,
                    .note = fmt::format("processor time of the first {} frames ({} steps) after the drop",
                                        kFallingFrames, fallingSteps)});
    const double restingFrame = resting / kRestingFrames;
    // The bar has two parts: a single allocation fails the row however short the frame is,
    // although the ratio shows time alone.
    rows.push_back({.what = "the same, pile at rest",
                    .figure = fmt::format("{:.3f} ms", Milliseconds(restingFrame)),
                    .yardstick = fmt::format("{:.3f} ms falling", Milliseconds(fallingFrame)),
                    .ratio = restingFrame / fallingFrame,
                    .bar = "<= 0.05",
                    .met = restingFrame <= 0.05 * fallingFrame && restingAllocations == 0,
                    .note = fmt::format("{} allocations in {} frames at rest (the bar: none)",
                                        restingAllocations, kRestingFrames)});
    // The bar is on the calls themselves; the ratio only tells how many a kind takes, 30 calls for
    // 12 kinds giving 2.5. The cast keeps that fraction.
    rows.push_back({.what = fmt::format("draw calls in play, {} kinds on the board", kinds),
                    .figure = fmt::format("{}", drawCalls),
                    .yardstick = fmt::format("{} kinds", kinds),
                    .ratio = static_cast<double>(drawCalls) / kinds,
                    .bar = "<= 40",
                    .met = drawCalls <= 40});
    // Megabytes are decimal: 65,000,000 bytes print as 65.0 MB and give a ratio of 0.65.
    rows.push_back(
        {.what = "heap in play",
         .figure = fmt::format("{:.1f} MB", static_cast<double>(heap) / 1e6),
         .yardstick = "100 MB",
         .ratio = static_cast<double>(heap) / 100e6,
         .bar = "< 1",
         .met = heap < 100'000'000,
         .note = fmt::format(
             "what malloc holds at rest, the local service and the GL driver included: a software "
             "renderer keeps its textures there; {:.1f} MB of it taken by C libraries (the driver, "
             "SQLite, the decoders)",
             (static_cast<double>(heap) - static_cast<double>(heldByNew)) / 1e6)});
    rows.push_back({.what = "heap in play, the game's own",
                    .figure = fmt::format("{:.1f} MB", static_cast<double>(heldByNew) / 1e6),
                    .yardstick = "100 MB",
                    .ratio = static_cast<double>(heldByNew) / 100e6,
                    .bar = "< 1",
                    .met = heldByNew < 100'000'000,
                    .note = "what new holds at rest, the local service and the standard library included"});
    // 30 frames in 0.6 s are 50 fps, a ratio of 0.83. The row has no bar, as it depends on the
    // machine's own renderer.
    rows.push_back({.what = "frame rate on the software renderer",
                    .figure = fmt::format("{:.1f} fps", kDrawnFrames / drawnSeconds),
                    .yardstick = "60 fps",
                    .ratio = kDrawnFrames / drawnSeconds / 60.0,
                    .note = "wall time of frames drawn and read back, pile at rest"});
    return rows;
}

std::vector<Row> SleepRows(const std::vector<std::uint64_t>& seeds) {
    struct Settled {
        int pieces = 0;
        double asleep = 0;
        int unsupported = 0;
    };
    // Plays one seed under one rule. The level's own pieces settle first, so that the time
    // measured is that of the added pieces' fall and sleep; `Unsupported` comes last because it
    // wakes the pile.
    const auto settle = [](std::uint64_t seed, SleepRule rule) {
        PlayBench play(seed);
        play.StartLevel(kLevel, rule);
        Settle(play);
        play.FillBoard(kSleepingPile);
        // Counted after the fill, so the title gives the true number, which may be above the 200
        // asked for.
        Settled settled{.pieces = play.Pieces()};
        settled.asleep = Settle(play);
        settled.unsupported = Unsupported(play);
        return settled;
    };
    std::vector<Row> rows;
    for (const std::uint64_t seed : seeds) {
        // Both games share the seed, so that the rule is the difference set between them. A pile
        // that never sleeps makes `Settle` throw, and no row of this function is then returned.
        const Settled game = settle(seed, SleepRule::Game);
        const Settled bullet = settle(seed, SleepRule::BulletDefaults);
        // A quick sleep is not enough: one piece that slept unsupported fails the row, even at 3 s
        // and a ratio of 0.75.
        rows.push_back({.what = fmt::format("a pile of {} asleep, seed {}", game.pieces, seed),
                        .figure = fmt::format("{:.2f} s", game.asleep),
                        .yardstick = "4 s",
                        .ratio = game.asleep / 4.0,
                        .bar = "<= 1",
                        .met = game.asleep <= 4.0 && game.unsupported == 0,
                        .note = fmt::format("{} pieces slept in the air", game.unsupported)});
        // Here the ratio is Bullet's time over the game's: 6 s against 3 s gives 2, so above 1 the
        // game's rule is the faster. It is shown for comparison and has no bar.
        rows.push_back(
            {.what = fmt::format("the same under Bullet's defaults, seed {}", seed),
             .figure = fmt::format("{:.2f} s", bullet.asleep),
             .yardstick = fmt::format("{:.2f} s the game's", game.asleep),
             .ratio = bullet.asleep / game.asleep,
             .note = fmt::format("Bullet's sleeping thresholds and no damping; {} pieces slept in the air",
                                 bullet.unsupported)});
    }
    return rows;
}

}  // namespace zindora::bench
