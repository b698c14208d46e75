#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "unit/scratch_folder.h"

namespace zindora::test {

/// An engine on a made-up device clock in a data folder of its own, for the framework's services
/// that live in the tree or read the clock. Frames are a tenth of a second, the longest the clock
/// counts, so that seconds stay round.
class EngineTest : public testing::Test {
public:
    static constexpr double kFrame = 0.1;

    EngineTest();
    ~EngineTest() override;

    /// The folder's own asset folder, laid over nothing else.
    [[nodiscard]] std::filesystem::path AssetFolder() const { return _folder / "assets"; }
    [[nodiscard]] std::filesystem::path DataFolder() const { return _folder / "data"; }
    void WriteAsset(const std::string& path, const std::string& text) const;

    void Frame();
    /// Frames of `kFrame` until `seconds` have passed.
    void Run(double seconds);
    /// Moves the device's uptime and wall clock between frames, as a suspension does.
    void Sleep(double seconds);
    /// Ends the engine as a quit does and starts another on the same folders; the process's services
    /// are let go unless `keepServices`, as the drive tool's restart keeps them.
    void Restart(bool keepServices = false);

    [[nodiscard]] Engine& GetEngine() { return *_engine; }

    DeviceTime device;

private:
    void Start();

    ScratchFolder _scratch{"framework"};
    const std::filesystem::path& _folder = _scratch.Path();
    std::unique_ptr<Engine> _engine;
};

}  // namespace zindora::test
