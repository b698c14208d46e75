#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/options.h"

namespace zindora::app {

/// The canvas option that the game and its tools all take: "--size WxH".
inline CLI::Option* AddSizeOption(CLI::App& cli, std::function<void(Vec2)> take) {
    return cli.add_option_function<std::string>(
        "--size",
        [take = std::move(take)](const std::string& text) {
            const auto size = ParseSize(text);
            if (!size) throw CLI::ValidationError("--size", "takes WxH, each side from 64 to 8192");
            take(*size);
        },
        "The canvas in pixels, as WxH (for example 720x1280)");
}

}  // namespace zindora::app
