// zindora-bench: each figure of the game's speed beside its yardstick, both measured in this run, with
// their ratio and whether the bar is met. Run from the project's root:
//
//     build/release/bin/zindora-bench [--seeds N] [--micro [benchmark flags]]
//
// `--micro` runs the small benchmarks of single parts (text layout, the bare pile) instead.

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

#include "bench/play_rows.h"
#include "bench/report.h"
#include "bench/save_row.h"

namespace {

using zindora::bench::Row;

/// Runs one group of rows; a group that fails prints why and leaves the others to run.
void Measure(const std::string& what, const std::function<std::vector<Row>()>& rows) {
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
    int seeds = 5;
    if (argc == 3 && std::strcmp(argv[1], "--seeds") == 0) {
        seeds = std::atoi(argv[2]);
    } else if (argc != 1) {
        std::cerr << "usage: zindora-bench [--seeds N] | --micro [benchmark flags]\n";
        return 2;
    }
    // The offscreen context needs no display.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    zindora::bench::PrintHeading(std::cout);
    Measure("the play frame", [] { return zindora::bench::PlayRows(1); });
    Measure("the sleeping pile", [seeds] {
        std::vector<std::uint64_t> list(static_cast<size_t>(seeds));
        std::iota(list.begin(), list.end(), 1);
        return zindora::bench::SleepRows(list);
    });
    Measure("the save", [] { return std::vector<Row>{zindora::bench::SaveRow()}; });
    return 0;
}
