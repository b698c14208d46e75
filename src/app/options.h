#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zindora::app {

/// What the game was started with. The programs share these; each adds its own on top.
struct Options {
    /// Where the saved values, logs and downloaded files live. One game at a time may use it.
    std::filesystem::path dataDir;
    /// The canvas in pixels. Its shape is fixed for the run; the window scales it to fit.
    std::optional<Vec2> size;
    /// The servers' addresses and keys; without it a local game service starts inside the process.
    std::optional<std::filesystem::path> settingsFile;
    bool showVersion = false;
    /// Opens the play scene at this level once the game has started, for trying a level.
    std::optional<int> level;
};

/// The XDG data folder of the game: $XDG_DATA_HOME/zindora3d, else ~/.local/share/zindora3d.
[[nodiscard]] std::filesystem::path DefaultDataDir();

/// Reads "WxH" with both sides between 64 and 8192 pixels.
[[nodiscard]] std::optional<Vec2> ParseSize(std::string_view text);

[[nodiscard]] std::string VersionText();

}  // namespace zindora::app
