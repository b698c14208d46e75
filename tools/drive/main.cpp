/*
 * Plays a script of commands, from a file or standard input, through a driver set up from the
 * command line. The options fill one setup; then the data folder is settled, and only then is the
 * driver built from it and run. The exit code is the result of the run, or 1 when an exception
 * ends it.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <stdlib.h>

#include "app/drive/driver.h"
#include "app/options.h"
#include "app/size_option.h"

namespace {

/// A data folder of its own for a run that names none, gone when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zindora-drive-XXXXXX").string();
        // `mkdtemp` writes the name it chose over the six X's in place, so the path is taken from
        // `pattern` only afterwards.
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary data folder");
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a file that cannot be removed, which
        // matters in a destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace zindora::app;
    DriveSetup setup;
    std::string assets;
    std::string script;

    CLI::App cli(
        "Plays Zindora 3D offscreen on a virtual clock, a command a line from SCRIPT or standard input",
        "zindora-drive");
    cli.add_option("--data-dir", setup.dataDir,
                   "Where the saved game lives; a fresh folder, removed at the end, when left out");
    cli.add_option("--seed", setup.seed, "The random seed")->capture_default_str();
    AddSizeOption(cli, [&](zindora::Vec2 size) {
        setup.width = static_cast<int>(size.x);
        setup.height = static_cast<int>(size.y);
    });
    cli.add_option("--assets", assets, "A folder laid over the shipped assets")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--settings", setup.settingsFile,
                   "The servers' addresses and keys; a local service starts when left out")
        ->check(CLI::ExistingFile);
    cli.add_option("SCRIPT", script, "The script; standard input when left out")->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; `exit` prints the fitting text and returns zero
        // for help.
        return cli.exit(error);
    }
    if (!assets.empty()) setup.assets = assets;
    // Declared outside the `try` so that it outlives the driver: the driver is destroyed first,
    // and only then is its folder removed.
    std::optional<TemporaryFolder> scratch;

    try {
        // The scratch folder exists only when no folder was named, so a folder given by
        // `--data-dir` is not removed here.
        if (setup.dataDir.empty()) setup.dataDir = scratch.emplace().Path();
        Driver driver(setup, std::cout);
        if (script.empty()) return driver.Run(std::cin, std::cerr);
        std::ifstream file(script);
        return driver.Run(file, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "zindora-drive: " << error.what() << '\n';
        return 1;
    }
}
