#include "bench/start_row.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench_game.h"
#include "engine/core/error.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/renderer.h"

extern char** environ;

namespace zindora::bench {
namespace {

constexpr int kRuns = 5;

/// The wall time from the spawn of `program MODE` to its end, the least of a few runs.
double Seconds(const char* program, const char* mode) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        char* const arguments[] = {const_cast<char*>(program), const_cast<char*>(mode), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
            throw Error("cannot start {}", program);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Error("{} {} failed", program, mode);
        runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return *std::ranges::min_element(runs);
}

}  // namespace

void BareFrame() {
    const OffscreenContext context;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    _exit(0);
}

void FirstGameFrame() {
    try {
        PlayBench play(1);
        play.Frame();
        play.Game().Draw();
        std::vector<std::uint8_t> pixels;
        // Reading the picture back waits for the renderer to finish it, as a swap would.
        play.Game().GetRenderer().ReadPixels(pixels);
        // Out at once, as the bare frame goes, leaving nothing behind but the data folder's files.
        std::filesystem::remove_all(play.Folder());
        _exit(0);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(1);
    }
}

Row StartRow(const char* program) {
    const double bare = Seconds(program, "--bare-frame");
    const double game = Seconds(program, "--first-game-frame");
    return {.what = "process start to the loading screen's first frame",
            .figure = fmt::format("{:.0f} ms", game * 1000),
            .yardstick = fmt::format("{:.0f} ms bare GL context", bare * 1000),
            .ratio = game / bare,
            .bar = "<= 3",
            .met = game <= 3 * bare,
            .note =
                "wall time, the least of five runs; offscreen on both sides, with the game's local "
                "service started as the game starts it"};
}

}  // namespace zindora::bench
