/*
 * Drives a real engine from a device clock that moves only when a test asks. Frame and Run advance
 * the clock and the engine together, Sleep moves the clock without a frame, and Restart replaces
 * the engine while the clock and folders stay. Services that outlive an engine are released after
 * it ends, unless a restart keeps them.
 */
#include "unit/framework/engine_fixture.h"

#include <cmath>
#include <fstream>
#include <string>

#include <unistd.h>

#include "framework/singletons/g_singleton.h"
#include "framework/timing/g_time_cycle.h"
#include "framework/timing/g_timer.h"

namespace zindora::test {

EngineTest::EngineTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Named by the process too: two runs of the suite on one machine must not share a folder.
    _folder = std::filesystem::temp_directory_path() /
              (std::string("zindora-framework-") + test->test_suite_name() + "-" + test->name() + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(AssetFolder());
    // The clock is set before Start, which copies it into the engine's setup.
    device.uptime = 1000.0;
    device.wall = WallTime(std::chrono::seconds(1'798'761'600));  // 2027-01-01 00:00:00 UTC
    Start();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the services its world may use still exist.
    _engine.reset();
    // Services of the process that belonged to this engine's world.
    GTimeCycle::Release();
    GTimer::Release();
    std::filesystem::remove_all(_folder);
}

void EngineTest::Start() {
    EngineSetup setup;
    setup.dataDir = DataFolder();
    setup.assetFolders = {AssetFolder().string()};
    setup.start = device;
    setup.audio = AudioOutput::Silent;
    _engine = std::make_unique<Engine>(setup);
}

void EngineTest::WriteAsset(const std::string& path, const std::string& text) const {
    const auto file = AssetFolder() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void EngineTest::Frame() {
    // Uptime and wall clock move by the same step before the engine sees them, so a frame reads
    // the time at its end.
    device.uptime += kFrame;
    device.wall += std::chrono::microseconds(static_cast<std::int64_t>(kFrame * 1e6));
    _engine->Frame(device);
}

void EngineTest::Run(double seconds) {
    // Rounded, not cut: 0.3 / 0.1 is slightly under 3 in doubles and would lose a frame. Times
    // between frames go to the nearest one, so 0.04 s runs none.
    const auto frames = std::lround(seconds / kFrame);
    for (long frame = 0; frame < frames; ++frame) Frame();
}

void EngineTest::Sleep(double seconds) {
    device.uptime += seconds;
    device.wall += std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6));
    // The engine is told the new time directly, as no frame runs here to pass it on.
    _engine->Time().SetDeviceTime(device);
}

void EngineTest::Restart(bool keepServices) {
    // The old engine is ended before the new one opens the same folders. `device` is left alone,
    // so the new engine starts at the time already reached.
    _engine.reset();
    if (!keepServices) {
        GTimeCycle::Release();
        GTimer::Release();
    }
    Start();
}

}  // namespace zindora::test
