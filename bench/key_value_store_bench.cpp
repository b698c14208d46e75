#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/storage/key_value_store.h"

namespace zindora {
namespace {

namespace fs = std::filesystem;

// A busy frame: a level ends and twenty saved fields change at once, all on the disk before it ends.
void CommitTwentyFields(benchmark::State& state) {
    const auto folder = fs::temp_directory_path() / fmt::format("zindora-bench-{}", getpid());
    fs::create_directories(folder);
    {
        KeyValueStore store(folder / "saved.db");
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int field = 0; field < 20; ++field) {
                if (field % 2 == 0)
                    store.SetInt(fmt::format("User.field{}", field), round);
                else
                    store.SetString(fmt::format("User.field{}", field),
                                    fmt::format("{{\"round\":{}}}", round));
            }
            store.Commit();
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(CommitTwentyFields)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zindora
