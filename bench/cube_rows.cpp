/*
 * Compares the cube game at its largest block with an ordinary level at rest. Two games are played
 * one after the other from the same seed, each brought to a still state by script and then given
 * to the same `Measure`. The figures outlive the games and become two rows: processor time, which
 * has no bar, and draw calls, which has one.
 */
#include "bench/cube_rows.h"

#include <fmt/core.h>

#include "bench/bench_game.h"
#include "engine/core/error.h"
#include "engine/render/renderer.h"
#include "game/park/magic_cube/cube_control.h"
#include "game/park/magic_cube/cube_manager.h"
#include "game/park/magic_cube/data_mgr.h"

namespace zindora::bench {
namespace {

/// A level with several kinds and no lesson, as the play frame's rows take.
constexpr int kLevel = 3;
// 5 * 5 * 9 = 225 cubes.
constexpr magic_cube::Cell kLargestBlock{5, 5, 9};
constexpr int kTimedFrames = 120;
constexpr int kDrawnFrames = 10;

struct Measured {
    double frame = 0;
    int drawCalls = 0;
};

/// Processor time of a frame up to its draw list, and the draw calls of a frame drawn.
Measured Measure(PlayBench& play) {
    Measured measured;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const double start = ThreadSeconds();
        play.Frame();
        // The draw list is thrown away, but making it is part of the cost measured.
        static_cast<void>(play.Game().Collect());
        measured.frame += ThreadSeconds() - start;
    }
    measured.frame /= kTimedFrames;
    // Drawing is kept out of the timed loop, so its cost does not enter the frame's figure. The
    // count is read after the last of these frames, when the earlier ones have had time to load
    // what they show.
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        play.Frame();
        play.Game().Draw();
    }
    measured.drawCalls = play.Game().GetRenderer().DrawCalls();
    return measured;
}

}  // namespace

std::vector<Row> CubeRows(std::uint64_t seed) {
    Measured level;
    {
        // The scope ends this game before the next one starts, so the two never run side by side.
        PlayBench play(seed);
        play.StartLevel(kLevel);
        play.Run("wait 3\n");
        level = Measure(play);
    }
    Measured cube;
    int cubes = 0;
    {
        PlayBench play(seed);
        // The saved fields are set before `restart`, so that the game comes up again with them,
        // and the cube scene is entered from the home page.
        play.Run(
            "set Mail.mailIds \"[\\\"1\\\"]\"\nset Mail.mails.1 \"{\\\"Id\\\":\\\"1\\\",\\\"Status\\\":1}\"\n"
            "set User.maxlv 2\nrestart\nuntil HomePage 10\nwait 1\nscene GameMagicCubeScene\nwait 1\n");
        magic_cube::CubeControl* control = magic_cube::DataMgr::pCubeCtrl.Get();
        if (control == nullptr || magic_cube::DataMgr::pCubeMgr == nullptr)
            throw Error("no cube game came up");
        const Vec2 area = control->AreaSize();
        // The configuration must be in place before `RestartData`, which starts the cube game's
        // data again.
        magic_cube::DataMgr::pCfg = magic_cube::CfgData::Sized(kLargestBlock, area.x, area.y);
        control->RestartData();
        // The intro, and the three loaders' pictures, one a frame each.
        play.Run("wait 3\n");
        // Counted from the block in play, not from the constant, so the row's title shows what was
        // really measured.
        cubes = magic_cube::DataMgr::pCubeMgr->Block().Count();
        cube = Measure(play);
    }
    const auto ms = [](double seconds) { return fmt::format("{:.3f} ms", seconds * 1000.0); };
    return {
        {.what = fmt::format("cube game frame to draw list, {} cubes", cubes),
         .figure = ms(cube.frame),
         .yardstick = fmt::format("{} a level at rest", ms(level.frame)),
         .ratio = cube.frame / level.frame,
         .note = fmt::format("processor time of {} frames, the block still; the level's pile sleeps, "
                             "while the block's 225 boxes follow their nodes at every step",
                             kTimedFrames)},
        {.what = fmt::format("draw calls in the cube game, {} cubes", cubes),
         .figure = fmt::format("{}", cube.drawCalls),
         .yardstick = fmt::format("{} a level at rest", level.drawCalls),
         .ratio = static_cast<double>(cube.drawCalls) / level.drawCalls,
         .bar = "<= 20",
         .met = cube.drawCalls <= 20,
         .note = "the pictures share the atlas's pages, so a page's cubes draw in one call"},
    };
}

}  // namespace zindora::bench
