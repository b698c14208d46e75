// zindora-bench: each figure of the game's speed beside its yardstick, both measured in this run, with
// their ratio and whether the bar is met. Run from the project's root:
//
//     build/release/bin/zindora-bench [--seeds N] [--only play|sleep|cube|dialog|save|service|start]
//     build/release/bin/zindora-bench --micro [benchmark flags]
//
// `--only` measures one group of rows, for a profiler; `--micro` runs the small benchmarks of
// single parts (text layout, the bare pile) instead.

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "bench/cube_rows.h"
#include "bench/dialog_rows.h"
#include "bench/play_rows.h"
#include "bench/report.h"
#include "bench/save_row.h"
#include "bench/service_row.h"
#include "bench/start_row.h"

namespace {

using zindora::bench::Row;

/// Runs one group of rows; a group that fails prints why and leaves the others to run.
void Measure(const std::string& what, const std::string& only,
             const std::function<std::vector<Row>()>& rows) {
    if (!only.empty() && what.find(only) == std::string::npos) return;
    try {
        for (const Row& row : rows()) zindora::bench::Print(row, std::cout);
    } catch (const std::exception& error) {
        std::cout << what << ": not measured: " << error.what() << '\n';
    }
}

int RunMicro(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--micro") == 0) return RunMicro(argc - 1, argv + 1);
    // The offscreen context needs no display.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    if (argc == 2 && std::strcmp(argv[1], "--bare-frame") == 0) zindora::bench::BareFrame();
    if (argc == 2 && std::strcmp(argv[1], "--first-game-frame") == 0) zindora::bench::FirstGameFrame();
    int seeds = 5;
    std::string only;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 < argc && std::strcmp(argv[i], "--seeds") == 0 && std::atoi(argv[i + 1]) > 0) {
            seeds = std::atoi(argv[i + 1]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        } else {
            std::cerr << "usage: zindora-bench [--seeds N] [--only "
                         "play|sleep|cube|dialog|save|service|start] | --micro "
                         "[benchmark flags]\n";
            return 2;
        }
    }
    zindora::bench::PrintHeading(std::cout);
    Measure("the play frame", only, [] { return zindora::bench::PlayRows(1); });
    Measure("the sleeping pile", only, [seeds] {
        std::vector<std::uint64_t> list(static_cast<size_t>(seeds));
        std::iota(list.begin(), list.end(), 1);
        return zindora::bench::SleepRows(list);
    });
    Measure("the cube game", only, [] { return zindora::bench::CubeRows(1); });
    Measure("the dialogs", only, [] { return zindora::bench::DialogRows(); });
    Measure("the save", only, [] { return std::vector<Row>{zindora::bench::SaveRow()}; });
    Measure("the service", only, [] { return std::vector<Row>{zindora::bench::ServiceRow()}; });
    Measure("the start", only, [] { return std::vector<Row>{zindora::bench::StartRow("/proc/self/exe")}; });
    return 0;
}
