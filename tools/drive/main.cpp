#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/drive/driver.h"
#include "app/options.h"

int main(int argc, char** argv) {
    using namespace zindora::app;
    DriveSetup setup;
    std::string size;
    std::string assets;
    std::string script;

    CLI::App cli(
        "Plays Zindora 3D offscreen on a virtual clock, a command a line from SCRIPT or standard input",
        "zindora-drive");
    cli.add_option("--data-dir", setup.dataDir, "Where the saved game lives")->required();
    cli.add_option("--seed", setup.seed, "The random seed")->capture_default_str();
    cli.add_option("--size", size, "The canvas in pixels, as WxH");
    cli.add_option("--assets", assets, "A folder laid over the shipped assets")
        ->check(CLI::ExistingDirectory);
    cli.add_option("SCRIPT", script, "The script; standard input when left out")->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
        if (!size.empty()) {
            const auto canvas = ParseSize(size);
            if (!canvas) throw CLI::ValidationError("--size", "takes WxH, each side from 64 to 8192");
            setup.width = static_cast<int>(canvas->x);
            setup.height = static_cast<int>(canvas->y);
        }
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!assets.empty()) setup.assets = assets;

    try {
        Driver driver(setup, std::cout);
        if (script.empty()) return driver.Run(std::cin, std::cerr);
        std::ifstream file(script);
        return driver.Run(file, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "zindora-drive: " << error.what() << '\n';
        return 1;
    }
}
